#pragma once

#include "ui/core/UIView.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Grid;
class Label;
class Picture;
class ProgressBar;
class Sprite;
struct Record_Achi;
struct Record_AchiGoal;

using AchiCallback = Delegate<void(const Record_Achi&, bool claimed)>;

/// An achievement on the achievements page: its name, how far the player is in the current goal, and the goal's award
/// to claim once it is reached. A marker lights for each goal claimed.
class UIAchiItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void SetData(const Record_Achi* achievement, AchiCallback callBack);
    void SetStepState(int stage);
    const Record_AchiGoal* ShownGoal() const { return achiGoal_Record; }

private:
    void OnCreate() override;
    void ClickAchiItem();
    void ClickAchiClaim();

    Ref<SceneObject> m_IconBg;
    Ref<Picture> m_Icon;
    Ref<ProgressBar> m_PressBar;
    Ref<Label> m_Press;
    Ref<SceneObject> m_Comp;
    Ref<Label> m_Flag;
    Ref<SceneObject> m_Button;
    std::vector<Ref<SceneObject>> mSteps;
    Ref<class Widget> mBgEff;
    /// The name of an achievement with no goal reached yet is dimmed to this.
    float mUnstartedNameAlpha = 1;
    const Record_Achi* achi_Record = nullptr;
    const Record_AchiGoal* achiGoal_Record = nullptr;
    AchiCallback callBack;
};

/// The achievements, one row each, for a page to include. It builds itself when it is made and at every refresh.
class UIAchiPanel final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void Refresh() override { UpdateAchiPanel(); }
    void UpdateAchiPanel();
    std::size_t RowCount() const { return m_AchiList.size(); }

private:
    void OnCreate() override;
    void ClickAchiItemCallBack(const Record_Achi& achievement, bool claimed);

    Ref<Grid> m_Grid;
    Ref<UIAchiItem> m_AchiItemDemo;
    std::vector<Ref<UIAchiItem>> m_AchiList;
};

/// An achievement in full: its picture, what it asks, the current goal and that goal's award.
class UIAchiDetailPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;
    void UpdatePanel();
    static std::string FlagBgName(std::string_view achievementId);

private:
    void OnCreate() override;

    Ref<Grid> m_Grid;
    Ref<SceneObject> m_AwardItemDemo;
    Ref<SceneObject> m_Button;
    Ref<Picture> m_Icon;
    Ref<Label> m_Title;
    Ref<Label> m_Flag;
    Ref<Label> m_Progress;
    Ref<Label> m_Info;
    Ref<SceneObject> m_Com;
    Ref<Sprite> mFlagBg;
    std::vector<Ref<Sprite>> m_AwardList;
    std::vector<Ref<Label>> m_NumList;
    const Record_Achi* record_Achi = nullptr;
};

} // namespace vexa
