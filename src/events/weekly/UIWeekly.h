#pragma once

#include "events/screens/EventScreens.h"
#include "events/weekly/Activity_Weekly.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Picture;
class ScrollView;
class Sprite;
class Widget;
struct Record_WeeklyLevel;

/// One row of the weekly ranking: rank, avatar, name, gems, and for the first five a chest that shows its prize.
class WeeklyRankItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void ShowInfo(const RobotWeeklyItem& entry, int index, SceneObject* scrollView);
    /// Gives the pinned row at the top its own look.
    void ShowAsPinned();
    /// Shows the chest effect only while the row is within the band.
    void CheckEffect();

private:
    void OnChest();

    Ref<Sprite> mBack;
    Ref<Label> mRankNum;
    Ref<Label> mName;
    Ref<Label> mGemText;
    Ref<Sprite> mIcon;
    Ref<SceneObject> mIcon_bg_self;
    Ref<Picture> mChestIcon;
    Ref<SceneObject> mScorllView;
    Ref<SceneObject> mEffect;
    int mIndex = 0;
    bool effect_state = true;
    /// The row shows its chest effect only inside this band of the list's height.
    float mEffectTop = 0;
    float mEffectBottom = 0;
};

/// The weekly contest: the ranking against the computer rivals, the gems toward the next chest, energy and time left.
class UIWeekly final : public EventScreen {
public:
    static constexpr const char* kIconPath = "DragPart/Main/UIHomePanel/TopLeft/TableLeft/weekly";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void ShowPanel() override;
    void OnAfterFrame() override;

private:
    void BuildRanking();
    void AddRow(const RobotWeeklyItem& entry, int index);
    void ShowChest();
    void OnChest();
    void ShowTime();
    void ShowVit();

    Ref<SceneObject> mScroll;
    Ref<ScrollView> mScrollView;
    Ref<SceneObject> mScrollTrans;
    std::array<Ref<Label>, 3> mPodiumName;
    std::array<Ref<Sprite>, 3> mPodiumIcon;
    Ref<SceneObject> mAddVit;
    Ref<SceneObject> mHelpBtn;
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mStartBtn;
    Ref<SceneObject> mChestBtn;
    Ref<Label> mVitText;
    Ref<Label> mTime;
    Ref<Label> mAllGemCount;
    Ref<Widget> mProgressSprite;
    Ref<Picture> mChestTexture;
    /// Where the chest of each number sits, and its size.
    std::vector<Ref<Widget>> mChestPlaces;
    int progress_max_width = 118;
    Ref<SceneObject> mGrid;
    Ref<SceneObject> mItem;
    bool m_move = false;
    float m_min_y = 0;
    /// The podium follows the list's scrolling at this rate, down to its limit.
    float mPodiumFollow = 0;
    float mPodiumFollowLimit = 0;
    std::vector<Ref<WeeklyRankItem>> item_list;
};

/// The level dealt for the next try, with its gems, difficulty and the streak's bonus; a reroll deals another.
class UIWeeklySelectLevel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    void ShowLevel();
    void ShowCoins();
    void Reroll();
    void StartLevel();

    Ref<Label> m_Coin;
    Ref<SceneObject> m_AddButton;
    Ref<SceneObject> mEffect_parent;
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mStartBtn;
    Ref<SceneObject> mRerollBtn;
    Ref<SceneObject> mNoComboObj;
    Ref<SceneObject> mComboObj;
    Ref<Label> mComboCount;
    Ref<Label> mAddDes;
    Ref<Label> mTitle;
    std::vector<Ref<SceneObject>> mGemArray;
    std::vector<Ref<SceneObject>> mDifficultyArray;
    const Record_WeeklyLevel* m_level = nullptr;
};

/// One gem chest of the weekly chest overview.
class UIWeeklyChestItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void ShowInfo(int chest, bool taken, int gems);

private:
    Ref<SceneObject> mOpen;
    Ref<Widget> mWidget;
    float mTakenAlpha = 1;
    Ref<Label> mGem;
    Ref<SceneObject> mGrid;
    Ref<SceneObject> mReward;
    Ref<Widget> mProgressSprite;
    int progress_max_width = 198;
};

class UIWeeklyCollectReward final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<SceneObject> mCloseBtn;
    std::vector<Ref<UIWeeklyChestItem>> mChest;
};

/// What one of the first five ranks wins. Opened with the rank's index from 0.
class UIWeeklyRankReward final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;

private:
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mReward;
    Ref<Label> mContent;
    Ref<Picture> mChest;
};

/// Hands out the prize of the final rank of a finished contest. Opened with its `WeeklyInfo`; the prize is credited as
/// it shows.
class UIWeeklyGetReward final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowPanel() override;

private:
    Ref<SceneObject> mSureBtn;
    Ref<Label> mDescribe;
    Ref<Label> mNum;
    Ref<Sprite> mIcon;
    std::optional<WeeklyInfo> mInfo;
};

/// Warns that leaving a contest level now breaks the streak.
class UIWeeklyHalfWay final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    void Leave();

    Ref<SceneObject> mSureBtn;
    Ref<SceneObject> mCancelBtn;
    Ref<Label> mCombo;
};

/// The rules of the contest.
class UIWeeklyHelp final : public UIView {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    Ref<SceneObject> mClose;
    Ref<Label> mDescribe;
};

class UIWeeklyBuy final : public EnergyBuyPanel {
protected:
    EnergyActivity* Event() const override;
    ConsumeWay Way() const override { return ConsumeWay::WeeklyVit; }
};

class UIWeeklyIcon final : public EventHomeIcon {
protected:
    const char* EventId() const override { return Activity_Weekly::kId; }
    ActivityEvt ChangeNotice() const override { return ActivityEvt::WeeklyDataChange; }
    void OnTap() override;
    bool WantsRedDot() const override;
};

} // namespace vexa
