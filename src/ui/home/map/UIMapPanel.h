#pragma once

#include <optional>

#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class ScrollView;
class UIMapGroupItem;
class UIMapLevelItem;

/// The main screen's map of the campaign: a row for each group of fifteen levels, stacked upward, and under one row
/// the buttons of its levels. It scrolls over every group on twelve rows, which it hands on as they leave the window.
class UIMapPanel final : public UIViewSon {
public:
    void Refresh() override;
    /// Scrolls back to the player's group, and opens it.
    void BackCurrentLevel();

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetDetailState(bool show, UIMapGroupItem& row);
    /// Gives the rows this group and those above it, with the levels of `detail` open, and lays them out.
    void FillRows(int firstGroup, std::optional<int> detail);
    bool GiveGroup(UIMapGroupItem& row, int group);
    void PlaceDetail();
    /// Where a group's row lies in the content, with the open levels pushing the groups above them up.
    float RowY(int group) const;
    void LayOut();
    /// Moves the content so that the row lies at that height of the world.
    void ScrollRowTo(const UIMapGroupItem& row, float worldY);
    void RevealDetail();
    /// Hands one row from the end that has left the window to the end the player is scrolling towards.
    bool Recycle();
    int GroupCount() const;
    UIMapGroupItem* RowOf(int group) const;

    Ref<UIMapGroupItem> m_GroupItem;
    Ref<SceneObject> m_Table;
    Ref<SceneObject> m_Detail;
    Ref<Grid> m_Grid;
    Ref<UIMapLevelItem> m_LevelItem;
    Ref<ScrollView> mScrollView;
    /// The height at which the player's group is shown on returning to it.
    Ref<SceneObject> mBasePosBack;
    /// All twelve, in no order.
    std::vector<Ref<UIMapGroupItem>> mRows;
    /// Bottom first: the rows that hold a group.
    std::vector<Ref<UIMapGroupItem>> m_MapGroupList;
    std::vector<Ref<UIMapLevelItem>> m_MapLevelList;
    /// The group whose levels are open, whether or not a row holds it now.
    std::optional<int> mDetailId;
    float mRowHeight = 0;
    float mRowSpacing = 0;
    float detailOffset = 0;
    /// How far below its row's middle the open levels reach.
    float mDetailReach = 0;
    /// Kept clear of the window's edges when the open levels are brought into view.
    float mWindowPadding = 0;
    /// Where the open levels hang below their row: Detail's place in the template.
    Vec2 mDetailPosition;
    bool hasScrolled = false;
    /// The player's progress changed since the rows were last given their groups.
    bool mLevelChanged = false;
};

} // namespace vexa
