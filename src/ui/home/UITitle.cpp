/*
 * Fills the top bar and keeps it current: creation hooks up the buttons, registers for data and
 * SDK events and draws once, and later redraws come from those events. The listeners pass no
 * values, since each draw reads coins, stars or the subscription afresh from their owners. The
 * subscription refresh also queues the day's subscription screen among the home page's pop-ups.
 */
#include "ui/home/UITitle.h"

#include "config/CommonTools.h"
#include "data/FuncManager.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Label.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIHomePanel.h"
#include "ui/home/UIMainPanel.h"

namespace vexa {
namespace {

/// The day's award for a subscriber, the offer for anyone else.
std::string_view SubscriptionScreen() {
    // TODO: use UIManager::ViewId of UISubScriptionGetAward and UISubScription
    return SDKManager::Instance().SubscriptionInTime() ? "UISubScriptionGetAward" : "UISubScription";
}

// The stored day number is the only guard, so repeated refreshes on one day stop at the
// comparison. Any different day queues again, an earlier one included.
void QueueSubscriptionOnceADay() {
    const int today = int(CommonTools::GetAllDay());
    if (today == Prefs::GetInt(PlayerKey::SubscriptionShowDay))
        return;
    // The choice between award and offer is made now, from the subscription as it stands when the
    // screen is queued.
    UIHomePanel::RegisterPop(SubscriptionScreen(), PopWeight::Subscription, PopType::Once);
    Prefs::SetInt(PlayerKey::SubscriptionShowDay, today);
}

} // namespace

VEXA_COMPONENT(UITitle);

void UITitle::Describe(Fields& fields) {
    fields.Part("coins", m_Coin).Part("stars", m_Star).Part("Settings", m_SetButton).Part("AddCoins", m_CoinAddButton);
    fields.OptionalPart("VIP", mVIPBtn).OptionalPart("invitation", mEffect).OptionalPart("awardWaits", mVIPRedPoint);
}

void UITitle::OnCreate() {
    AddButtonEvent(mVIPBtn, &UITitle::VIPBtnClick);
    AddButtonEvent(m_SetButton, [] { UIManager::OpenAndAnnounce("UISetPanel"); });
    AddButtonEvent(m_CoinAddButton, &UITitle::OnAddCoins);

    AddMessageListener(DataEvt::CoinChange, &UITitle::ShowCoins);
    AddMessageListener(DataEvt::LevelChange, &UITitle::ShowStars);
    AddMessageListener(DataEvt::ReLoad, &UITitle::ShowCoins);
    AddMessageListener(DataEvt::ReLoad, &UITitle::ShowStars);
    ShowCoins();
    ShowStars();

    // Covers an SDK that is ready before this bar exists. If it is not ready, the call returns
    // early and one of the events below runs it again.
    RefreshSubscription();
    for (const SDKEvent event :
         {SDKEvent::GetSubScriptionInfos, SDKEvent::GetUnixTimeSuccessed, SDKEvent::GetSubscriptionAward})
        AddMessageListener(event, &UITitle::RefreshSubscription);
}

void UITitle::ShowCoins() {
    m_Coin->SetText(CommonTools::CoinString());
}

void UITitle::ShowStars() {
    m_Star->SetText(std::to_string(GlobalData::Stars()));
}

void UITitle::RefreshSubscription() {
    const SDKManager& sdk = SDKManager::Instance();
    // Both marks are optional parts, and a bar that lacks either one skips the whole refresh, so
    // it queues no screen either.
    if (!mEffect || !mVIPRedPoint || !FuncManager::Instance().CheckOpen(FuncKey::SubScriptionLimit) ||
        !sdk.SubScritionGetReady())
        return;
    // The marks are never on together: a subscriber with an unclaimed award sees the red point,
    // one who has claimed it sees neither, and anyone else sees the invitation.
    mVIPRedPoint->SetActive(sdk.SubscriptionInTime() && !SDKManager::ReceiveDialySubscriptionAward());
    mEffect->SetActive(!sdk.SubscriptionInTime());
    QueueSubscriptionOnceADay();
}

void UITitle::VIPBtnClick() {
    if (SDKManager::Instance().SubScritionGetReady())
        UIManager::OpenAndAnnounce(SubscriptionScreen());
}

void UITitle::OnAddCoins() {
    UIManager::OpenUI<UIMainPanel>(UIMainPanel::ePanelType::shop);
    AnalyticsThinkingdata::Instance().TrackButtonClick(ButtonType::AddGoldButton);
}

} // namespace vexa
