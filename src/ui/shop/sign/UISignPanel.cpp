/*
 * Runs the daily sign-in: shows the week that holds today, claims the day from the backend and
 * offers a further award for a video. AnalysisSignData is the centre: it reads the stored user
 * data and the shared SignRequests, then redraws text, strip and buttons, also on each SignState
 * message and when the award screen closes. A claim goes from ClickClaimButton to SignToday and
 * comes back through SignSuccesCallback or SignRefused. Because SignRequests lives outside the
 * screen, a panel opened again still knows of a claim in flight. The video's award is paid
 * separately, by PayVideoAward.
 */
#include "ui/shop/sign/UISignPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "net/HttpRequests.h"
#include "net/HttpResponses.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Widget.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/shop/rewards/UINormalRewardPanel.h"
#include "ui/shop/sign/UISignItem.h"

namespace vexa {
namespace {

constexpr std::int64_t kMillisPerDay = 86'400'000;
constexpr double kCloseHiddenSeconds = 3;
constexpr const char* kPending = "0";
/// The backend's refusal of a day that it has signed already.
constexpr int kAlreadySigned = 2;

/// What outlives the screen: a sign-in request that has not been answered.
struct SignRequests {
    // Set just before the request is sent and cleared by SignSuccesCallback and SignRefused;
    // ClickClaimButton takes no new claim while it is set.
    bool pending = false;
    /// The day that the unanswered request claims.
    int day = 0;
};

std::optional<std::string> SignValue(std::string_view key) {
    return GlobalData::GetUserData(UserMainKey::Sign, key);
}

std::vector<AwardItem> AwardOf(int day, std::string Record_Sign::*column) {
    const auto* row = TableManager::GetRecord<Record_Sign>(std::to_string(day));
    return CommonTools::AnalysisAward(row ? row->*column : "");
}

} // namespace

VEXA_COMPONENT(UISignPanel);

void UISignPanel::Describe(Fields& fields) {
    UIDockedView::Describe(fields);
    fields.Part("describe", m_describe).Part("timer", mTimeObj).Part("time", mTime).Part("close", m_CloseButton);
    fields.Part("video", m_SignButton).Part("videoCoins", mCoinNum).Part("unLook", mUnLook).Part("look", mLook);
    fields.Part("claim", m_Claim).Parts("day", m_SignDays).Attribute("spentAlpha", mSpentAlpha);
    fields.Part("waiting", mWaiting);
}

void UISignPanel::OnCreate() {
    AddButtonEvent(m_CloseButton, &UISignPanel::ClickCloseButton);
    m_SignButton->Tapped = {this, &UISignPanel::OnVideoTapped};
    // The day is copied when the grant is made, so a later redraw that changes mVideoDay does not
    // change which day is paid. The returned action holds nothing of the screen.
    m_SignButton->Grant = [this]() -> Action { return [day = mVideoDay] { PayVideoAward(day); }; };
    m_SignButton->Rewarded = {this, &UISignPanel::OnVideoRewarded};
    AddButtonEvent(m_Claim, &UISignPanel::ClickClaimButton);
    AddMessageListener(DataEvt::SignState, &UISignPanel::AnalysisSignData);
    AddMessageListener(UIEvt::PanelClose, &UISignPanel::OnRewardPanelClose);
    RegistCountDown(&UISignPanel::CountDown);
    m_SignButton->Object().SetActive(false);
    m_Claim->SetActive(false);
}

void UISignPanel::ShowPanel() {
    UIDockedView::ShowPanel();
    if (std::exchange(bOpen, true))
        return;
    DelayCall(0.3, &UISignPanel::UpdatePanel);
}

void UISignPanel::UpdatePanel() {
    // A stamp that is absent or empty counts as data still to come; the SignState listener from
    // OnCreate draws the strip once it is announced.
    const std::optional<std::string> last = SignValue(UserDataKey::LastSignTime);
    if (last && !last->empty())
        return AnalysisSignData();
    // The user data has not come yet: each cell shows the award of its day of the week.
    for (const Ref<UISignItem>& cell : m_SignDays)
        cell->SetData(cell->DayOfWeek(), 0, 0);
}

void UISignPanel::AnalysisSignData() {
    canSignDay = 0;
    if (const auto times = SignValue(UserDataKey::SignTimes))
        curSignDay = text::ParseInt(*times).value_or(curSignDay);
    // Kept before the wrap below, since TodayOfStrip needs the full count.
    mSignTimes = curSignDay;
    // At the end of the calendar the last week repeats: were mMaxSignDay 28, a count of 28 would
    // become 21 and the next day to sign 22.
    if (curSignDay >= mMaxSignDay)
        curSignDay -= UISignItem::kDaysPerWeek;
    if (const auto last = SignValue(UserDataKey::LastSignTime))
        lastSignTime = text::ParseInt64(*last).value_or(lastSignTime);
    currentTime = CommonTools::ServerNow();
    // A claim that the backend has not answered yet keeps its day as today's, and says that its reward is coming.
    const SignRequests& requests = Engine::Service<SignRequests>();
    const bool onItsWay = requests.pending && requests.day >= 1;
    if (onItsWay)
        canSignDay = requests.day;
    else if (SignValue(UserDataKey::IfSign) == kPending)
        canSignDay = curSignDay + 1;

    if (onItsWay) {
        mRemainTime = 0;
        mTimeObj->SetActive(false);
        m_describe->SetText(CommonTools::FormatLan("UI_SignIn_OnItsWay"));
    } else if (canSignDay >= 1) {
        // Zero keeps CountDown idle, so it cannot close the panel while a day is waiting to be
        // claimed.
        mRemainTime = 0;
        mTimeObj->SetActive(false);
        m_describe->SetText(CommonTools::FormatLan("UI_SignIn_Text10"));
    } else {
        mTimeObj->SetActive(true);
        m_describe->SetText(CommonTools::FormatLan("UI_SignIn_Text15"));
        // Integer division drops the time of day: a stamp of 90,000,000 lies in day 1, so the next
        // day starts at 172,800,000. At a server time of 100,000,000 that leaves 72,800,000 ms.
        const std::int64_t nextDay = (lastSignTime / kMillisPerDay + 1) * kMillisPerDay;
        // A clock that has passed the next day already counts nothing down.
        mRemainTime = std::max<std::int64_t>(nextDay - currentTime, 0);
        mTime->SetText(CommonTools::FormaRemaintTime(mRemainTime));
    }
    FillStrip();
    // A claim under way, sent or about to be, shows its spinner where its button was.
    mWaiting->SetActive(onItsWay || mSigning);
    // Until the request goes out only mSigning is set, and the buttons stay as ClickClaimButton
    // left them; SignToday clears the flag and redraws.
    if (onItsWay) {
        m_Claim->SetActive(false);
        m_SignButton->Object().SetActive(false);
    } else if (!mSigning) {
        UpdateButtons();
    }
}

// Gives the pending day if there is one, otherwise the day signed last, worked out from the full
// count; 0 stands for no sign-in yet.
int UISignPanel::TodayOfStrip(int signTimes, int canSignDay) {
    if (canSignDay >= 1)
        return canSignDay;
    return signTimes >= 1 ? SignedDayOfCount(signTimes) : 0;
}

void UISignPanel::FillStrip() {
    const int c = canSignDay;
    // Today's day, pending or signed; 0 before the first sign-in. The strip shows the week that holds it, each day
    // in its own place, so that signing moves no tile.
    const int today = TodayOfStrip(mSignTimes, c);
    const int lastSigned = c >= 1 ? c - 1 : today;
    // For day 10 this gives (10 - 1) / 7 * 7 = 7, so the first cell shows day 8 and today is the
    // third. Day 7 gives 0 and still belongs to the first week.
    const int weekStart = (std::max(today, 1) - 1) / UISignItem::kDaysPerWeek * UISignItem::kDaysPerWeek;
    for (int i = 1; i <= int(m_SignDays.size()); ++i) {
        UISignItem& cell = *m_SignDays[std::size_t(i - 1)];
        const int day = weekStart + i;
        const SignDayType type = day == today       ? SignDayType::Today
                                 : day == today + 1 ? SignDayType::Tomorrow
                                                    : SignDayType::None;
        cell.SetDayIndex(type, i, c);
        cell.SetData(day, c, lastSigned);
        cell.FreshBgState(type == SignDayType::Today);
    }
}

void UISignPanel::ClickClaimButton() {
    // Refuses when no day is open, while the signing effect runs, or while a request, perhaps from
    // an earlier showing, is unanswered.
    if (canSignDay < 1 || mSigning || Engine::Service<SignRequests>().pending)
        return;
    mSigning = true;
    m_Claim->SetActive(false);
    mWaiting->SetActive(true);
    StartRoutine(SignToday());
}

Routine UISignPanel::SignToday() {
    // Held in a local because a SignState message during the waits below can make AnalysisSignData
    // change canSignDay.
    const int day = canSignDay;
    m_CloseButton->SetActive(false);
    DelayCall(kCloseHiddenSeconds, &UISignPanel::ShowCloseButton);
    for (const Ref<UISignItem>& cell : m_SignDays)
        cell->ShowSign();
    co_await Wait::Seconds(1);

    SignRequests& requests = Engine::Service<SignRequests>();
    // Marked as signed before the answer, so that the day does not read as pending meanwhile;
    // SignRefused puts it back unless the backend had the day already.
    GlobalData::UpdateUserData(UserMainKey::Sign, UserData{UserDataKey::IfSign, "true"});
    HttpRequestSign request;
    request.signIndex = day;
    // Captures nothing, so the answer can be handled after the screen has closed.
    request.callback = [](bool success, const std::string& body, std::int64_t serverTime) {
        SignSuccesCallback(success, body, serverTime);
    };
    requests.pending = true;
    requests.day = day;
    GlobalData::SendValue(ServerAPI::DoSign, request);
    co_await Wait::Seconds(0.3);
    // From here the unanswered request, not mSigning, keeps the spinner up. If the answer is
    // already in, this redraw brings the buttons back.
    mSigning = false;
    AnalysisSignData();
}

void UISignPanel::UpdateButtons() {
    // A pending day is claimed by its button; once signed, the video's extra takes its place.
    const bool pending = canSignDay >= 1;
    m_Claim->SetActive(pending);
    if (pending)
        m_SignButton->Object().SetActive(false);
    else
        UpdateVideoButton();
}

// Turns the backend's count into the calendar day just signed. Were mMaxSignDay 28, signing at a
// count of 28 would claim day 22 and return 29, and 29 - 7 is 22 again.
int UISignPanel::SignedDayOfCount(int signTimes) {
    // The strip showed the last day of the calendar for this sign-in.
    return signTimes <= mMaxSignDay ? signTimes : signTimes - UISignItem::kDaysPerWeek;
}

void UISignPanel::SignSuccesCallback(bool success, const std::string& body, std::int64_t) {
    // Cleared first, so that the redraw set off by Notify below no longer takes the claim as under
    // way.
    Engine::Service<SignRequests>().pending = false;
    if (!success || body.empty()) {
        Log::Error("签到失败");
        AnalyticsThinkingdata::Instance().TrackSigninWithNormal(false);
        return;
    }
    if (const auto reply = CommonTools::Deserialization<HttpRespondSignInfo>(body)) {
        GlobalData::UpdateUserData(UserMainKey::Sign,
                                   {UserData{UserDataKey::LastSignTime, std::to_string(reply->lastSignTime)},
                                    UserData{UserDataKey::SignTimes, std::to_string(reply->signTimes)},
                                    UserData{UserDataKey::IfSign, "true"}});
        GetSignReward(SignedDayOfCount(reply->signTimes));
        GlobalData::Instance().subject.Notify(DataEvt::SignState);
    }
    AnalyticsThinkingdata::Instance().TrackSigninWithNormal(true);
}

void UISignPanel::SignRefused(int code) {
    Engine::Service<SignRequests>().pending = false;
    // A day that the backend already holds stays signed; after another refusal it is pending again
    // and can be claimed once more.
    if (code != kAlreadySigned)
        GlobalData::UpdateUserData(UserMainKey::Sign, UserData{UserDataKey::IfSign, kPending});
    // Only the open card is drawn again: the home page's announcement would bring it up over the refusal's dialog.
    if (UISignPanel* panel = UIManager::GetPanelScript<UISignPanel>())
        panel->AnalysisSignData();
}

void UISignPanel::GetSignReward(int day) {
    if (!TableManager::GetRecord<Record_Sign>(std::to_string(day)))
        return;
    const std::vector<AwardItem> awards = AwardOf(day, &Record_Sign::Award);
    CommonTools::DispenseAward(awards);
    UIManager::OpenUI<UINormalRewardPanel>(awards);
    GlobalData::SendSignAction(day);
}

void UISignPanel::UpdateVideoButton() {
    m_SignButton->Object().SetActive(true);
    mVideoDay = canSignDay > 0 ? canSignDay : curSignDay;
    const std::vector<AwardItem> extra = AwardOf(mVideoDay, &Record_Sign::ExtAward);
    if (!extra.empty())
        mCoinNum->SetText(std::to_string(extra.front().propNum));
    const bool live = GlobalData::GetUserData(UserMainKey::Video, UserDataKey::SignVideo) == "1";
    SetVideoLive(live);
    // While the video is spent the exchange is not reached, so the effect is loaded at the first
    // live draw and not again.
    if (live && !std::exchange(playVideoEffect, true))
        LoadAssetAsy<Template>("UIEffect/Eff_Qiandao_Butter",
                               [this](std::shared_ptr<Template> effect) { LoadEffectFin(effect.get()); });
}

void UISignPanel::LoadEffectFin(const Template* effect) {
    Copy(&m_SignButton->Object(), effect);
}

// A spent video keeps its button on screen, dimmed to mSpentAlpha and no longer offered.
void UISignPanel::SetVideoLive(bool live) {
    mUnLook->SetActive(live);
    mLook->SetActive(!live);
    if (auto* widget = m_SignButton->Object().Get<Widget>())
        widget->SetAlpha(live ? 1.0f : mSpentAlpha);
    m_SignButton->SetOffered(live);
}

void UISignPanel::ShowCloseButton() {
    m_CloseButton->SetActive(true);
}

void UISignPanel::CountDown() {
    if (mRemainTime <= 0)
        return;
    // Takes one second off per call: with 1500 ms left, the second call passes zero and closes the
    // panel.
    mRemainTime -= 1000;
    mTime->SetText(CommonTools::FormaRemaintTime(mRemainTime));
    if (mRemainTime <= 0)
        Close();
}

void UISignPanel::ClickCloseButton() {
    // Reports how far the video got: 2 after a tap, 3 after its reward. CountDown closes the panel
    // without this report.
    AnalyticsThinkingdata::Instance().TrackSigninDic(signVideoType);
    Close();
}

void UISignPanel::OnVideoTapped() {
    signVideoType = 2;
}

void UISignPanel::OnVideoRewarded() {
    signVideoType = 3;
    SetVideoLive(GlobalData::GetUserData(UserMainKey::Video, UserDataKey::SignVideo) == "1");
}

void UISignPanel::PayVideoAward(int day) {
    // The stored flag is checked at the moment of paying, so a second grant finds "0" and pays
    // nothing.
    if (day <= 0 || GlobalData::GetUserData(UserMainKey::Video, UserDataKey::SignVideo) != "1")
        return;
    // Used up at once, so that the button cannot pay again before the backend's answer, which may never come.
    GlobalData::UpdateUserData(UserMainKey::Video, UserData{UserDataKey::SignVideo, "0"});
    HttpRequestSignVideo request;
    request.key = UserDataKey::SignVideo;
    request.usedAt = CommonTools::ServerNow();
    request.callback = [](bool success, const std::string& data, std::int64_t serverTime) {
        NetworkManager::Instance().VideoPostCallback(success, data, serverTime);
    };
    GlobalData::SendValue(ServerAPI::DoVideo, request);

    const std::vector<AwardItem> awards = AwardOf(day, &Record_Sign::ExtAward);
    CommonTools::DispenseAward(awards);
    UIManager::OpenUI<UINormalRewardPanel>(awards);
    GlobalData::SendAction(ABDoubleAwardData{.type = ABDoubleAwardData::Type::SignVideo, .awardKey = day});
}

void UISignPanel::OnRewardPanelClose(const EventValues<UIEvt::PanelClose>& values) {
    if (values.Get<0>() != UIManager::ViewId<UINormalRewardPanel>())
        return;
    m_SignButton->Object().SetActive(false);
    m_SignButton->Object().SetActive(true);
    // Comes last because it settles which button stays: with a day still to claim, UpdateButtons
    // hides the video button again.
    AnalysisSignData();
}

} // namespace vexa
