#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class UIBattlePropItem;
struct Record_BeginGuide;

/// The tutorial of one prop. For a band of the player's progress it replaces the battle screen's prop bar with one
/// of its own, on which props not yet unlocked show as locked slots. On its first level, in the campaign, the taught
/// prop is free and pointed out over a dark backdrop; the rollback waits until there is a shot to take back.
class UIBeginGuidePanel final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    /// Written by the container before the tutorial starts.
    int currentLevel = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void UpdateProp();
    void ClickPropCallBack(const std::string& propId);
    void UseGuideProp(const std::string& propId, SceneEvt evt);
    void ShowItems(bool shown);
    void ShowRecycle();
    void OnBackRoundGuide(const EventValues<UIEvt::RoundBeg>& values);
    void RollBackClick();
    void PropUseResult(const EventValues<UIEvt::PropUseResult>& values);

    /// Whether this is the level that the tutorial is for, played in the campaign.
    bool IsFirstLevel() const;
    /// Draws the item just above the backdrop, or just below it.
    void Raise(UIBattlePropItem& item, bool above) const;
    void ShowTip(bool shown);

    Ref<SceneObject> m_Bg;
    Ref<UIBattlePropItem> m_Prop;
    Ref<Grid> m_Grid;
    Ref<SceneObject> m_Tips;
    Ref<SceneObject> m_AnyWhere;
    std::string PropID;

    std::vector<Ref<UIBattlePropItem>> m_PropList;
    const Record_BeginGuide* record_BeginGuide = nullptr;
    std::vector<std::string> m_PropIds;
    bool Unlimited = false;
};

} // namespace vexa
