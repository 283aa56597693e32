#pragma once

#include "sdk/pay/PayData.h"
#include "ui/core/UIDockedView.h"

namespace vexa {

class Label;
class ScrollView;
class Sprite;
class Widget;

/// Both subscription screens fly back into the title bar's VIP button when they close.
class UISubScriptionBase : public UIDockedView {
public:
    static constexpr int max_award_count = 3;

protected:
    std::optional<Vec2> DockPosition() const override { return IconOn("UIMainPanel", "TopPart/UITitle/VIP"); }
    /// Fills the award slots from the subscriber's daily award, and answers what they show.
    std::vector<AwardItem> ShowAward();

    std::vector<Ref<SceneObject>> mAwardObj;
    std::vector<Ref<Sprite>> mAwardIcon;
    std::vector<Ref<Label>> mAwardCount;
};

/// Offers the week, month and year subscriptions, with what a subscriber gets each day.
class UISubScription final : public UISubScriptionBase {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;
    void Destory() override;

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void ShowText();
    void BuySubScription(SubScriptionType type);
    void BuySuccessed();
    void RestoreCallBack();
    void OpenPage(const std::string& url);
    void OnPanelClose(const EventValues<UIEvt::PanelClose>& values);
    void WeekClick();
    void MonthClick();
    void YearClick();
    void CloseClick();
    void PrivacyPolicyClick();
    void TearmsClick();
    void ServiceClick();
    void RestoreClick();
    void ScrollStart();
    void StopMove();

    Ref<ScrollView> mScrollView;
    Ref<SceneObject> mSlide;
    Ref<SceneObject> mScrollBar; // the knob and its track
    Ref<SceneObject> mRestoreBtn;
    Ref<SceneObject> mPrivacyPolicyBtn;
    Ref<SceneObject> mTearmsBtn;
    Ref<SceneObject> mServiceBtn;
    Ref<Label> mDescribe;
    Ref<Label> mWeeklyPrice;
    Ref<Label> mMonthPrice;
    Ref<Label> mYearPrice;
    Ref<SceneObject> mChineseIcon;
    Ref<SceneObject> mEnglishIcon;
    Ref<SceneObject> mOtherObj;
    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mWeekBtn;
    Ref<SceneObject> mMonthBtn;
    Ref<SceneObject> mYearBtn;
    /// The game's own pages (privacy, terms), shown over the offer.
    Ref<SceneObject> mReader;
    Ref<Label> mReaderTitle;
    Ref<Label> mReaderBody;
    Ref<SceneObject> mReaderClose;
    float scroll_rate = 0;
    /// Where the description starts: its window's place in the template.
    int m_min_y = 0;
    Ref<Widget> mTrack;
    float mKnobTravel = 0;
    int mFullHeight = 0;
    bool m_move = false;
    /// A subscription has been asked for in this showing; a second tap asks for none until the store has refused it.
    bool mAsked = false;
    bool mPaid = false;
};

/// The subscriber's daily award, or the time until the next one.
class UISubScriptionGetAward final : public UISubScriptionBase {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FlushButtonState();
    void GetClick();
    void CloseClick();

    Ref<SceneObject> mCloseBtn;
    Ref<SceneObject> mCountDownBtn;
    Ref<SceneObject> mManageBtn; // the store's sheet of the subscription
    Ref<Label> mCountDownText;
    Ref<SceneObject> mGetBtn;
    std::vector<AwardItem> award_list;
    bool count_down = false;
};

/// Makes two groups of lights blink in turn.
class SubscriptionLight final : public Component {
public:
    enum class LightState { None, One, Two };

    void Describe(Fields& fields) override;

private:
    void OnStart() override { light_state = LightState::One; }
    void OnUpdate() override;

    int max_frame = 1;
    std::vector<Ref<Sprite>> mArray1;
    std::vector<Ref<Sprite>> mArray2;
    LightState light_state = LightState::None;
    int frame = 0;
};

} // namespace vexa
