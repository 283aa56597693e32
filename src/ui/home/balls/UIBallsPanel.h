#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class Label;
class ScrollView;
class Toggle;
class UIBallItem_View1;
class UIBallItem_View3;
class UIEffectItem_View2;
struct Record_Ball;

/// The balls page of the main screen, in three tabs: the ball shop, the brick-break effects with their looping
/// previews, and the collection with the ball in use marked. The pop-up that a game opens from its pause screen holds
/// the same body with `popup` set: it starts on the collection and marks what the running game uses.
class UIBallsPanel final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    /// Draws the tab that is on; the main screen calls it whenever it shows the page.
    void Refresh() override;

    /// The lines of the collection from which a locked ball is picked for the hint, while fewer than this many balls
    /// are owned.
    static constexpr int kHintLines = 4;
    static constexpr int kHintAnyBallFrom = 20;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnToggleClick(bool on);
    void ShowTabs();
    void OnBallDateChange();

    void InitView1();
    void InitView2();
    void InitView3();
    void InitView(Grid& grid, size_t rows);
    void RefreshView1(bool focus);
    void RefreshView2(bool focus);
    void RefreshView3();
    void FreshView1Item(UIBallItem_View1& item, bool showEff);
    void FreshView2Item(UIEffectItem_View2& item, bool showEff);
    void RefreshView3Item(UIBallItem_View3& item);

    /// Previews the visible effects one after another, round and round.
    Routine PlayEffects();
    void OnDragEnd();
    void CollectShownEffects();

    void RandomBallLable();
    void SetBallLable(UIBallItem_View3& item);
    void ShowNewBallsPoint();
    void Focus(ScrollView& list, const Grid& grid, int position, int rows, int threshold) const;

    Ref<Toggle> toggle1;
    Ref<Toggle> toggle2;
    Ref<Toggle> toggle3;
    Ref<SceneObject> btnLeft;
    Ref<SceneObject> btnMid;
    Ref<SceneObject> btnRight;
    Ref<SceneObject> view1;
    Ref<SceneObject> view2;
    Ref<SceneObject> view3;
    Ref<Grid> grid_V1;
    Ref<Grid> grid_V2;
    Ref<Grid> grid_V3;
    Ref<ScrollView> sv_v1;
    Ref<ScrollView> sv_v2;
    Ref<ScrollView> sv_v3;
    Ref<Label> m_BallNum_V3;
    Ref<Label> m_OwnedNum_V3;
    Ref<Label> descriptionLable;

    Ref<UIBallItem_View1> currentBallItem_v1;
    Ref<UIEffectItem_View2> currentEffectItem;
    Ref<UIBallItem_View3> currentBallItem_V3;
    std::vector<Ref<UIEffectItem_View2>> showedItemList;
    /// Balls gained since the collection was last shown; the items read it.
    std::vector<std::string> mNewBalls;

    /// Seconds between the starts of two previews.
    float repeatTime = 1.6f;
    bool mPopup = false;
    /// The hint of a locked ball: its bubble's room round the text, and how it keeps inside the collection.
    Vec2 mHintPadding;
    float mHintWidth = 0;
    float mHintMargin = 0;
};

} // namespace vexa
