/*
 * Starts the social kit and the app statistics, and reports subscription payments. Each kit
 * switches its collection on only when it is ready and the player has agreed, and these two may
 * come in either order. A subscription purchase goes from PayEnd to AnalyticsThinkingdata as a
 * trial or as a payment. The end of the trial week stored there is what CheckWeekRenewal later
 * compares against. A repeating timer notes the running time.
 */
#include "sdk/analytics/FBManager.h"

#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "platform/base/Text.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "sdk/bridges/VorkaNativeUtil.h"

namespace vexa {
namespace {

constexpr int kOldestSocialOsVersion = 24;
constexpr double kFirstRunTimeNote = 1;
constexpr double kRunTimeInterval = 3;

} // namespace

void FacebookManager::Init() {
    // A version that is not a number counts as 0 and so as too old.
    if (text::ParseInt(VorkaNativeUtil::GetOSVersion()).value_or(0) < kOldestSocialOsVersion)
        return;
    SocialService& social = SocialService::Get();
    if (social.IsInitialized())
        return social.ActivateApp();
    // The second callback stops game time while the kit covers the game, and sets it back to
    // normal speed afterwards.
    social.Init({this, &FacebookManager::OnInitComplete},
                [](bool gameIsShown) { Time::SetScale(gameIsShown ? 1 : 0); });
}

void FacebookManager::OnInitComplete() {
    // Completion does not mean success, so the kit is asked again; after a failure mReady stays
    // false and the automatic events are not switched on.
    if (!SocialService::Get().IsInitialized())
        return Log::Info("The social kit did not start");
    SocialService::Get().ActivateApp();
    mReady = true;
    ApplySwitch();
}

void FacebookManager::AgreeGDPR() {
    mAgreed = true;
    ApplySwitch();
}

// Called both when the kit becomes ready and when the player agrees; whichever comes second finds
// both flags set.
void FacebookManager::ApplySwitch() const {
    if (mReady && mAgreed)
        VorkaNativeUtil::SetFBAutoEvent(true);
}

void FireBaseManager::Init() {
    AppAnalyticsService::Get().CheckDependencies({this, &FireBaseManager::OnDependencies});
}

void FireBaseManager::OnDependencies(AppAnalyticsService::Dependencies status) {
    mReady = status == AppAnalyticsService::Dependencies::Available;
    if (!mReady)
        Log::Error("App analytics lacks what it depends on: status {}", static_cast<int>(status));
    ApplySwitch();
}

void FireBaseManager::AgreeGDPR() {
    mAgreed = true;
    ApplySwitch();
}

void FireBaseManager::ApplySwitch() const {
    if (mReady && mAgreed)
        AppAnalyticsService::Get().SetCollectionEnabled(true);
}

void FBManager::Start() {
    mSocial.Init();
    mAppAnalytics.Init();
    // Notes the time at once, since the timer's first call comes only after a delay.
    NoteRunTime();
    Scheduler::Every(kFirstRunTimeNote, kRunTimeInterval, {this, &FBManager::NoteRunTime});
}

void FBManager::NoteRunTime() {
    Prefs::SetFloat(PlayerKey::GameRunTime, static_cast<float>(Time::Real()));
}

void FBManager::AgreeGDPR() {
    mSocial.AgreeGDPR();
    mAppAnalytics.AgreeGDPR();
}

void FBManager::PayEnd(const BuyProductItem& result) {
    const SubScriptionType type = SDKManager::Instance().GetSubScriptionType(result.productId);
    if (type == SubScriptionType::None)
        return;
    AnalyticsIOSSubscriptionRenew(type);

    // The first weekly purchase is the trial. FirstBuyItem must be asked before the record counts
    // this purchase, or a trial would pass for a payment.
    const bool isTrial = type == SubScriptionType::Week && SDKManager::FirstBuyItem(ConfigIdOf(type));
    if (!isTrial)
        return AnalyticsIOSSubscriptionPay(type, true);
    AnalyticsThinkingdata::Instance().AnalyticsSubscriptionTrail();
    // An empty optional compares less than any number, so an unreadable end fails this test and is
    // never dereferenced.
    if (const auto end = text::ParseInt64(result.expires); end > 0)
        GlobalData::SetFirstPayWeekSubscriptionEndTime(*end);
}

void FBManager::CheckWeekRenewal(const NoComsumableItem& item) {
    // Only an end later than the stored one is a renewal: with 1000 stored, 1000 is not reported
    // and 2000 is. An unreadable end compares as less and is ignored.
    if (SDKManager::Instance().GetSubScriptionType(item.productId) == SubScriptionType::Week &&
        text::ParseInt64(item.expires) > GlobalData::FirstPayWeekSubscriptionEndTime())
        AnalyticsIOSSubscriptionPay(SubScriptionType::Week, false);
}

void FBManager::AnalyticsIOSSubscriptionPay(SubScriptionType type, bool pressedBuy) {
    // Read before it is set, so just one payment is the first. A trial does not come through here,
    // and the payment after it can still be that first one.
    const bool isFirst = GlobalData::PaySubscription() == 0;
    if (isFirst)
        GlobalData::SetPaySubscription(1);
    AnalyticsThinkingdata::Instance().AnalyticsIOSSubscriptionPay(type, isFirst, pressedBuy);
}

} // namespace vexa
