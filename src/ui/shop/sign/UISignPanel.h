#pragma once

#include "ui/core/UIDockedView.h"

namespace vexa {

class Label;
class UISignItem;

/// The daily sign-in: a week of the 91-day calendar, each day in its place, a button that claims today's award while
/// it is pending, and a video that adds the day's extra award once a day. The backend keeps the calendar; the screen
/// only reads it from the user data.
class UISignPanel final : public UIDockedView {
public:
    static constexpr int mMaxSignDay = 91;

    void Describe(Fields& fields) override;
    void ShowPanel() override;

    /// Credits the award of that day and shows it.
    static void GetSignReward(int day);
    /// The reply to "doSign". It is no member of a screen, so a reply that comes after the screen has closed still
    /// pays.
    static void SignSuccesCallback(bool success, const std::string& body, std::int64_t serverTime);
    /// The backend refused the claim: the day is offered again, unless the backend had signed it already.
    static void SignRefused(int code);
    /// The day that a reply's count of signed days has just signed.
    static int SignedDayOfCount(int signTimes);
    /// Pays the video extra of that day, once a day as the user data allows. It holds nothing of the screen, which may
    /// have closed under its own video, at midnight.
    static void PayVideoAward(int day);
    /// Today's day of the calendar: the pending one, else the one the count signed last (0 before the first).
    static int TodayOfStrip(int signTimes, int canSignDay);

    int CanSignDay() const { return canSignDay; }
    int CurSignDay() const { return curSignDay; }

private:
    void OnCreate() override;
    std::optional<Vec2> DockPosition() const override { return RightHomeIcon("SignButton"); }
    float DockScale() const override { return 0.3f; }

    void UpdatePanel();
    void AnalysisSignData();
    void FillStrip();
    void ClickClaimButton();
    Routine SignToday();
    void UpdateButtons();
    void UpdateVideoButton();
    void ShowCloseButton();
    void CountDown();
    void ClickCloseButton();
    void OnVideoTapped();
    void OnVideoRewarded();
    void OnRewardPanelClose(const EventValues<UIEvt::PanelClose>& values);
    void SetVideoLive(bool live);
    /// Puts the video button's glow on it once it has loaded.
    void LoadEffectFin(const Template* effect);

    Ref<Label> m_describe;
    Ref<SceneObject> mTimeObj;
    Ref<Label> mTime;
    Ref<SceneObject> m_CloseButton;
    Ref<class VideoButton> m_SignButton;
    float mSpentAlpha = 1;
    Ref<Label> mCoinNum;
    Ref<SceneObject> mUnLook;
    Ref<SceneObject> mLook;
    Ref<SceneObject> m_Claim;
    /// The spinner that stands in the claim button's place while the claim is on its way.
    Ref<SceneObject> mWaiting;
    std::vector<Ref<UISignItem>> m_SignDays;

    int curSignDay = 0;
    /// The backend's count of days signed, as it came.
    int mSignTimes = 0;
    int canSignDay = 0;
    std::int64_t lastSignTime = 0;
    std::int64_t currentTime = 0;
    int mVideoDay = 0;
    std::int64_t mRemainTime = 0;
    bool bOpen = false;
    bool playVideoEffect = false;
    int signVideoType = 1;
    /// Today's claim is under way; a read meanwhile shows neither button.
    bool mSigning = false;
};

} // namespace vexa
