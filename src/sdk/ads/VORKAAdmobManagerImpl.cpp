/*
 * Requests, shows and reports interstitial, banner and native ads; for rewarded video it handles
 * the first request, the repeated requests and the delayed close. Start stores the settings and
 * units in the shared Statics, starts the network and then adds the implementation to a scene
 * object, so that OnCreate and OnStart find those values in place. Ad callbacks pass through Post
 * to the main-thread dispatcher, where they update the loading and loaded flags, send a report row
 * and call the matching handler of VORKAAdmobManager, which raises the event for the game. Missing
 * ads are asked for again on resume, on a network report and, for interstitial and rewarded, by a
 * shared timer.
 */
#include "sdk/ads/VORKAAdmobManagerImpl.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "sdk/ads/AdAutoTestHelper.h"
#include "sdk/ads/SdkIntegrateManager.h"
#include "sdk/ads/VORKAAdmobManager.h"
#include "sdk/ads/VORKAAdmobManagerNewApiImpl.h"
#include "sdk/ads/VORKAAdmobManagerOldApiImpl.h"
#include "sdk/ads/VORKAAdmobSetting.h"
#include "sdk/ads/VORKAMainThreadDispatcher.h"
#include "sdk/ads/VorkaSDKTest.h"

namespace vexa {
namespace {

AdNetworkService& Network() {
    return AdNetworkService::Get();
}

using Kind = AdTestKind;
using Step = AdTestStep;

// Maps by name rather than by number, so the two enums may be ordered differently. A size without
// a case of its own becomes Standard.
AdBannerSize SizeOf(BannerViewSize size) {
    switch (size) {
    case BannerViewSize::MediumRectangle:
        return AdBannerSize::MediumRectangle;
    case BannerViewSize::IABBanner:
        return AdBannerSize::IABBanner;
    case BannerViewSize::Leaderboard:
        return AdBannerSize::Leaderboard;
    case BannerViewSize::SmartBanner:
        return AdBannerSize::Smart;
    default:
        return AdBannerSize::Standard;
    }
}

/// The Android side's half of the consent; this platform keeps nothing there.
void setAdmobConsentStatus(bool consent) {
    SdkIntegrateManager::LogAdmob(fmt::format("setAdmobConsentStatus {}", consent));
}

/// Whether ad requests are test requests on this device; never here.
bool isOpenAdTest() {
    return false;
}

} // namespace

VORKAAdmobManagerImpl::Statics& VORKAAdmobManagerImpl::S() {
    return Engine::Service<Statics>();
}

// Answers null in two cases: when the statics do not exist yet, and when they exist but no
// implementation has registered itself in OnCreate.
VORKAAdmobManagerImpl* VORKAAdmobManagerImpl::instance() {
    auto* statics = Engine::FindService<Statics>();
    return statics ? statics->instance.Get() : nullptr;
}

bool VORKAAdmobManagerImpl::IsAdTimerRunning() {
    return S().s_isStartAdTimer;
}

// CreateAdRequest reads the stored value for each load, so a change takes effect with the next
// request and not for ads already loaded. The adapters are not told from here; they hear consent
// through GiveAdaptersConsent.
void VORKAAdmobManagerImpl::SetGDPRAgreedStaus(bool isAgreed) {
    SdkIntegrateManager::LogAdmob(fmt::format("SetGDPRAgreedStaus: {}", isAgreed ? "True" : "False"));
    S().isAgreeGDPR = isAgreed;
    setAdmobConsentStatus(isAgreed);
}

bool VORKAAdmobManagerImpl::GetGDPRAgreedStaus() {
    return S().isAgreeGDPR;
}

// Only stores the values. A banner already made keeps its look; RequestAgain uses these values for
// the next one, and RequestBanner overwrites them with its own arguments.
void VORKAAdmobManagerImpl::SetBannerInfo(BannerViewSize size, BannerViewPostion postion) {
    S().s_BannerViewSize = size;
    S().s_BannerViewPostion = postion;
}

void VORKAAdmobManagerImpl::SetvorkaAdsTableName(const std::string& tableName) {
    AdReportChannel::Get().tableName = tableName;
}

void VORKAAdmobManagerImpl::GiveAdaptersConsent(bool consent) {
    // Each plug-in hears the consent of the first start only.
    for (const AdAdapter adapter : Network().Adapters()) {
        // The set lives in the statics, so a second Start does not tell the same adapter again,
        // even with a different answer. An adapter without a case below is still marked as told.
        if (!S().adaptersGivenConsent.insert(adapter).second)
            continue;
        // Each adapter takes its own key and its own spelling of yes and no. With consent given,
        // Vungle gets "1" and Tapjoy "1"; with consent refused, Vungle gets "2" but Tapjoy "0".
        switch (adapter) {
        case AdAdapter::EngineNetwork:
        case AdAdapter::IronSource:
            Network().SetAdapterConsent(adapter, "consent", consent ? "true" : "false");
            break;
        case AdAdapter::Vungle:
            Network().SetAdapterConsent(adapter, "consent", consent ? "1" : "2");
            Network().SetAdapterConsent(adapter, "consentVersion", "1.0.0");
            break;
        case AdAdapter::AppLovin:
            Network().SetAdapterConsent(adapter, "hasUserConsent", consent ? "true" : "false");
            break;
        case AdAdapter::Chartboost:
            // The sense is reversed here, because the key names a restriction: consent true sends
            // "false", consent false sends "true".
            Network().SetAdapterConsent(adapter, "restrictDataCollection", consent ? "false" : "true");
            break;
        case AdAdapter::Tapjoy:
            Network().SetAdapterConsent(adapter, "userConsent", consent ? "1" : "0");
            break;
        }
    }
}

// Units is either null or an array of exactly three strings, in the order interstitial, rewarded
// video, banner. With null the stored units stay as they were. Consent is handed out before the
// network is initialized, so the adapters have it by the time they start.
template <class Impl>
void VORKAAdmobManagerImpl::Start(const std::string& appid, const std::string* units, bool isAgreedGDPRPolicy,
                                  int timerInterval) {
    S().s_timerInterval = static_cast<float>(timerInterval);
    GiveAdaptersConsent(isAgreedGDPRPolicy);
    SetGDPRAgreedStaus(isAgreedGDPRPolicy);
    // An empty app id stops the start here, but the timer interval and the consent above have
    // already been taken over.
    if (appid.empty())
        return SdkIntegrateManager::LogAdmob("Initialize error: please input correct adUnitId");
    S().s_AdmobAppid = appid;
    if (units) {
        S().s_ISAdUnitId = units[0];
        S().s_RVAdUnitId = units[1];
        S().s_BannerAdUnitId = units[2];
        if (VORKAAdmobSetting::OPEN_AD_TEST_VIEW)
            VorkaSDKTest::Initialize(appid, units[0], units[1], units[2], "");
    }
    Network().Initialize(S().s_AdmobAppid);
    AdAutoTestHelper::PostInitExecuteSuccess();
    // A repeated start refreshes the ids and initializes the network again, yet keeps the
    // implementation that registered first. Asking for the other Impl at that point therefore
    // changes nothing.
    if (S().instance)
        return;
    SdkIntegrateManager::LogAdmob("Initialize admobManager");
    // An object that already carries the name is reused, so the scene does not end up with two.
    SceneObject* object = Scene::Find(kObjectName);
    (object ? *object : SceneObject::Create(kObjectName)).Add<Impl>();
}

void VORKAAdmobManagerImpl::OnCreate() {
    // Post relies on this dispatcher, so it is set up before OnStart installs callbacks or
    // requests an ad.
    VORKAMainThreadDispatcher::Initialize();
    // The first implementation registers itself; a later one leaves both the statics and the
    // facade pointing at the first.
    if (!S().instance) {
        S().instance = this;
        VORKAAdmobManager::SetImplementation(*this);
        if (Object().Name() != kObjectName)
            Object().SetName(kObjectName);
    }
    // The test device comes from the system's properties, which this platform does not have.
    mTestDevice.clear();
    SdkIntegrateManager::LogAdmob(
        fmt::format("setOpenAdTestManual {} isOpenAdTest {}", VORKAAdmobSetting::OPEN_AD_TEST_VIEW, isOpenAdTest()));
    if (VORKAAdmobSetting::OPEN_AD_TEST_VIEW)
        VorkaSDKTest::OpenAdmobTestUI();
}

// Reads what Start stored. A missing app id is only logged and the rest still runs. After the
// Start without units, with none stored before, the ids are empty and neither first request is
// made.
void VORKAAdmobManagerImpl::OnStart() {
    if (S().s_AdmobAppid.empty())
        SdkIntegrateManager::LogAdmob("error:AdmobAppid is null please invoke Initialize");
    // The report is moved to the main thread, because onNetWorkAviable goes on to read and change
    // the same loading flags as the ad handlers.
    AdNetworkService::Get().WatchNetwork(
        {this, [this](const std::string& type) { Post([this, type] { onNetWorkAviable(type); }); }});
    RequestRewardedAtStart();
    if (!S().s_ISAdUnitId.empty())
        RequestInterstitialAd(S().s_ISAdUnitId, false);
}

void VORKAAdmobManagerImpl::RequestRewardedAtStart() {
    if (!S().s_RVAdUnitId.empty())
        RequestRewardedVideoAd(S().s_RVAdUnitId, false);
}

// Restarts the wait: a close still pending is cancelled first, so one timer at most is left and
// the delay counts from the latest call. When it runs out, the facade tells a late reward first
// and then the close.
void VORKAAdmobManagerImpl::DelayRewardedVideoClose() {
    Scheduler::Cancel(delayedClose);
    delayedClose = Scheduler::After(kDelayedCloseSeconds,
                                    {this, [] { VORKAAdmobManager::Instance().DelayHandleRewardBasedVideoClosed(); }});
}

bool VORKAAdmobManagerImpl::IsRewardedVideoCloseWaiting() const {
    return Scheduler::IsPending(delayedClose);
}

void VORKAAdmobManagerImpl::FinishRewardedVideoClose() {
    // Without a waiting close there is nothing to tell, so calling this at any time, or twice in a
    // row, raises no extra close.
    if (!Scheduler::IsPending(delayedClose))
        return;
    // Cancelled before the close is told; otherwise the timer would run out later and tell the
    // same close a second time.
    Scheduler::Cancel(delayedClose);
    VORKAAdmobManager::Instance().DelayHandleRewardBasedVideoClosed();
}

void VORKAAdmobManagerImpl::OnPause(bool paused) {
    // Only the return to the foreground matters; going to the background leaves ads and timer as
    // they are.
    if (paused)
        return;
    SdkIntegrateManager::LogAdmob("OnApplicationPause  OnResue  try req ad");
    RequestAgain();
}

void VORKAAdmobManagerImpl::onNetWorkAviable(const std::string& networkType) {
    // The type is only logged. Whatever it says, the request below is made, and RequestAgain
    // decides which ads are missing.
    SdkIntegrateManager::LogAdmob("onNetWorkAviable networkType:" + networkType);
    RequestAgain();
}

void VORKAAdmobManagerImpl::RequestAgain() {
    // An interstitial is asked for again only if one was created before, so this does not start a
    // format the game has not used. The same holds for the banner below, which must also not be
    // loaded. The rewarded video has no such condition. An interstitial or banner load still under
    // way is refused inside the request method itself.
    if (admobInterstitialAd && !IsInterstitialReady())
        RequestInterstitialAd(ISAdUnitId, false);
    if (!AnyRewardedReady())
        RequestRewardedVideoAd(RVAdUnitId, false);
    if (bannerView && !isBannerAdLoaded)
        RequestBanner(BannerAdUnitId, S().s_BannerViewSize, S().s_BannerViewPostion);
}

// Built anew for each load, so it carries the consent as it stands at that moment.
AdRequest VORKAAdmobManagerImpl::CreateAdRequest() const {
    AdRequest request;
    // Without consent the request carries Google's "npa" extra, which asks for non-personalized
    // ads. With consent the key is left out rather than sent with another value.
    if (!S().isAgreeGDPR)
        request.extras.emplace_back("npa", "1");
    if (isOpenAdTest() && !mTestDevice.empty()) {
        SdkIntegrateManager::LogAdmob("CreateAdRequest   AddTestDevice:" + mTestDevice);
        request.testDevice = mTestDevice;
    }
    return request;
}

// Callers capture the sender as a shared pointer by value, which keeps the ad object alive until
// the handler has run, even if the member has been given a new ad in between.
void VORKAAdmobManagerImpl::Post(std::function<void()> handler) {
    VORKAMainThreadDispatcher::RunOnMainThread({this, std::move(handler)});
}

// Derived from the connection at the moment of reporting, not from the failure the network gave: 4
// if it is reachable now, 2 if not.
int VORKAAdmobManagerImpl::LoadFailureCode() {
    return Network().IsReachable() ? 4 : 2;
}

void VORKAAdmobManagerImpl::ReportAdmobAd(const std::string& adapterName, AdReportScene scene, AdReportAction action,
                                          int failure, std::int64_t duringTime, const AdReportFields& show) {
    // The failure code goes into two fields, failure and reserve2, and the duration into reserve1.
    // Readers of the rows depend on both, so keep them in step.
    ReportAdmobAdData({.adapter = adapterName,
                       .scene = scene,
                       .action = action,
                       .commercial = true,
                       .failure = failure,
                       .remove_ads = false,
                       .reserve1 = duringTime,
                       .reserve2 = failure,
                       .show = show});
}

void VORKAAdmobManagerImpl::ReportAdShowChance(AdReportScene scene, const AdReportFields& show,
                                               std::int64_t durationTime) {
    // Sent for each show call before it is known whether an ad is ready, so the adapter is empty.
    // The duration is the time since the previous show call of the same format.
    ReportAdmobAd("", scene, AdReportAction::ShowCalled, 0, durationTime, show);
}

void VORKAAdmobManagerImpl::ReportAdmobAdData(AdReportRow row) {
    // The row is stamped with the time of sending, so a report sent late also carries a late time.
    AdReportChannel::Get().Send(BuildAdReportRow(row, Now()));
}

void VORKAAdmobManagerImpl::ReportRewardVideoBtnAvailable(bool available) {
    ReportAdmobAd("", AdReportScene::RewardedVideo,
                  available ? AdReportAction::ButtonAvailable : AdReportAction::ButtonUnavailable);
}

// The interstitial.

void VORKAAdmobManagerImpl::RequestInterstitialAd(const std::string& adUnitId, bool isRetry) {
    // One clock reading both closes the gap since the last call and opens the next, so no time is
    // lost between the two.
    const std::int64_t now = Now();
    AdAutoTestHelper::Post(Step::Request, Kind::Interstitial, adUnitId);
    // Comes before the checks, so refused requests are counted as calls too, and the time of the
    // last call moves on with them.
    ReportAdmobAd("", AdReportScene::Interstitial, AdReportAction::RequestCalled, 0, Since(lastCallRequestISTime, now));
    lastCallRequestISTime = now;
    // A request that is not a retry resets the count even if it is refused below. A resume or a
    // show call during a load therefore gives that load its full set of retries again.
    ISRetryCount = isRetry ? ISRetryCount + 1 : 0;
    if (adUnitId.empty())
        return AdAutoTestHelper::Post(Step::FailEmpty, Kind::Interstitial);
    // Ready is tested before loading, so a finished ad is kept for showing instead of being
    // replaced by a new load.
    if (IsInterstitialReady()) {
        AdAutoTestHelper::Post(Step::FailLoaded, Kind::Interstitial);
        return ReportAdmobAd("", AdReportScene::Interstitial, AdReportAction::RefusedLoaded);
    }
    if (isInterstitialAdLoading) {
        AdAutoTestHelper::Post(Step::FailLoading, Kind::Interstitial);
        return ReportAdmobAd("", AdReportScene::Interstitial, AdReportAction::RefusedLoading);
    }
    // Stored only after the checks, so a refused request does not change the unit that retries,
    // the timer and ShowInterstitialAd use.
    ISAdUnitId = adUnitId;
    admobInterstitialAd = Network().CreateInterstitial(adUnitId);
    InterstitialAd& ad = *admobInterstitialAd;
    // All callbacks are attached before Load is called, so that no result can arrive without a
    // handler.
    ad.onLoaded = {this, [this](const auto& sender) { Post([this, sender] { OnInterstitialLoaded(sender); }); }};
    ad.onFailedToLoad = {this, [this](const auto& sender, const AdFailure& failure) {
                             Post([this, sender, failure] { OnInterstitialFailedToLoad(sender, failure); });
                         }};
    ad.onOpening = {this, [this](const std::shared_ptr<InterstitialAd>& sender) {
                        Post([this, sender] {
                            AdAutoTestHelper::Post(Step::Opened, Kind::Interstitial, sender->AdapterClassName());
                            // The show fields come from the latest ShowInterstitialAd call and are
                            // read when the handler runs. The close and leave rows use the same
                            // fields, which ties the three rows to one show.
                            ReportAdmobAd(sender->AdapterClassName(), AdReportScene::Interstitial,
                                          AdReportAction::OnScreen, 0, 0, interstitial);
                            VORKAAdmobManager::Instance().HandleOnAdOpened({});
                        });
                    }};
    ad.onClosed = {this, [this](const std::shared_ptr<InterstitialAd>& sender) {
                       Post([this, sender] {
                           AdAutoTestHelper::Post(Step::Closed, Kind::Interstitial, sender->AdapterClassName());
                           ReportAdmobAd(sender->AdapterClassName(), AdReportScene::Interstitial,
                                         AdReportAction::Closed, 0, 0, interstitial);
                           // The adapter name is read above, before the ad is destroyed.
                           sender->Destroy();
                           // The next ad is asked for before the close is told, so a listener that
                           // requests one in reply normally meets the loading check and starts no
                           // second load.
                           RequestInterstitialAd(ISAdUnitId, false);
                           VORKAAdmobManager::Instance().HandleOnAdClosed({});
                       });
                   }};
    ad.onLeftApplication = {this, [this](const std::shared_ptr<InterstitialAd>& sender) {
                                Post([this, sender] {
                                    AdAutoTestHelper::Post(Step::LeftApplication, Kind::Interstitial,
                                                           sender->AdapterClassName());
                                    ReportAdmobAd(sender->AdapterClassName(), AdReportScene::Interstitial,
                                                  AdReportAction::LeftApplication, 0, 0, interstitial);
                                    VORKAAdmobManager::Instance().HandleOnAdLeavingApplication({});
                                });
                            }};
    ad.Load(CreateAdRequest());
    AdAutoTestHelper::Post(Step::LoadSent, Kind::Interstitial);
    // Start of the load time that the loaded and failed rows report, as opposed to
    // lastCallRequestISTime, which also counts refused calls.
    requestISTime = Now();
    isInterstitialAdLoading = true;
    ReportAdmobAd("", AdReportScene::Interstitial, AdReportAction::LoadSent);
}

void VORKAAdmobManagerImpl::OnInterstitialLoaded(const std::shared_ptr<InterstitialAd>& sender) {
    // The timer serves both formats, so a loaded interstitial stops it only when the rewarded
    // video is ready as well.
    if (S().s_isStartAdTimer && IsRewardedVideoReady())
        StopAdTimer();
    isInterstitialAdLoading = false;
    const std::string adapter = admobInterstitialAd ? admobInterstitialAd->AdapterClassName() : "";
    AdAutoTestHelper::Post(Step::Loaded, Kind::Interstitial, sender ? sender->AdapterClassName() : "");
    ReportAdmobAd(adapter, AdReportScene::Interstitial, AdReportAction::Loaded, 0, Since(requestISTime, Now()));
    VORKAAdmobManager::Instance().HandleOnAdLoaded({});
}

void VORKAAdmobManagerImpl::OnInterstitialFailedToLoad(const std::shared_ptr<InterstitialAd>&,
                                                       const AdFailure& failure) {
    // Must be cleared before the retry below, which would otherwise be refused as still loading.
    isInterstitialAdLoading = false;
    SdkIntegrateManager::LogAdmob("HandleOnAdFailedToLoad " + failure.message);
    AdAutoTestHelper::Post(Step::LoadFailed, Kind::Interstitial, failure.message);
    // The count is 0 at the first failure, then 1, 2 and 3. The first three failures each start a
    // retry and the fourth falls through to the timer, so one request makes up to four loads.
    if (ISRetryCount <= 2)
        RequestInterstitialAd(ISAdUnitId, true);
    else
        StartAdTimer();
    // After the retry, so that the row carries the new load's start and adapter.
    ReportAdmobAd(admobInterstitialAd ? admobInterstitialAd->AdapterClassName() : "", AdReportScene::Interstitial,
                  AdReportAction::LoadFailed, LoadFailureCode(), Since(requestISTime, Now()));
    // Raised for each failed load, including those that are being retried, so listeners may hear
    // up to four failures for one request.
    VORKAAdmobManager::Instance().HandleOnAdFailedToLoad(failure);
}

bool VORKAAdmobManagerImpl::ShowInterstitialAd(const AdReportFields& report) {
    const std::int64_t now = Now();
    // Kept beyond this call, because the opened, closed and left rows are written later and need
    // the same fields.
    interstitial = report;
    AdAutoTestHelper::Post(Step::ShowCalled, Kind::Interstitial);
    ReportAdShowChance(AdReportScene::Interstitial, interstitial, Since(lastCallShowISTime, now));
    lastCallShowISTime = now;
    // True means that Show was called on a ready ad; whether it came onto the screen is told later
    // by the opened event.
    if (IsInterstitialReady()) {
        admobInterstitialAd->Show();
        AdAutoTestHelper::Post(Step::Shown, Kind::Interstitial);
        return true;
    }
    AdAutoTestHelper::Post(Step::NothingToShow, Kind::Interstitial);
    // The code tells why nothing was shown: 1 while a load is under way, 2 when there is none.
    ReportAdmobAd("", AdReportScene::Interstitial, AdReportAction::ShowRefused, isInterstitialAdLoading ? 1 : 2, 0,
                  interstitial);
    // Prepares an ad for the next chance. If a load is under way it is refused, and if no unit was
    // ever accepted it ends at the empty check.
    RequestInterstitialAd(ISAdUnitId, false);
    return false;
}

// The banner.

void VORKAAdmobManagerImpl::RequestBanner(const std::string& adUnitId, BannerViewSize size, BannerViewPostion postion) {
    const std::int64_t now = Now();
    // Unlike the interstitial, the unit, size and position are stored before the checks. A request
    // refused as loading still decides what RequestAgain asks for later.
    BannerAdUnitId = adUnitId;
    S().s_BannerViewSize = size;
    S().s_BannerViewPostion = postion;
    AdAutoTestHelper::Post(Step::Request, Kind::Banner, adUnitId);
    ReportAdmobAd("", AdReportScene::Banner, AdReportAction::RequestCalled, 0, Since(lastCallRequestBannerTime, now));
    lastCallRequestBannerTime = now;
    if (adUnitId.empty())
        return AdAutoTestHelper::Post(Step::FailEmpty, Kind::Banner);
    if (isBannerAdLoading) {
        AdAutoTestHelper::Post(Step::FailLoading, Kind::Banner);
        return ReportAdmobAd("", AdReportScene::Banner, AdReportAction::RefusedLoading);
    }
    // There is no check for a loaded banner: a new request replaces it. The old one is destroyed
    // first, since dropping the pointer alone need not take it off the screen.
    if (bannerView)
        bannerView->Destroy();
    // The position is cast by number, so BannerViewPostion and AdPosition must keep equal values;
    // the size goes through SizeOf and has no such tie.
    bannerView = Network().CreateBanner(adUnitId, SizeOf(size), static_cast<AdPosition>(postion));
    BannerAd& ad = *bannerView;
    ad.onLoaded = {this, [this](const auto& sender) { Post([this, sender] { OnBannerLoaded(sender); }); }};
    ad.onFailedToLoad = {this, [this](const auto& sender, const AdFailure& failure) {
                             Post([this, sender, failure] { OnBannerFailedToLoad(sender, failure); });
                         }};
    // Builds the three callbacks that differ only in action, step and facade handler. The inner
    // lambdas copy all they need, so they may outlive this call and the relay itself. The show
    // fields are read when the handler runs, not when it is built.
    const auto relay = [this](AdReportAction action, Step step,
                              void (VORKAAdmobManager::*handler)(const AdEmptyArgs&)) {
        return Delegate<void(const std::shared_ptr<BannerAd>&)>(
            this, [this, action, step, handler](const std::shared_ptr<BannerAd>& sender) {
                Post([this, sender, action, step, handler] {
                    AdAutoTestHelper::Post(step, Kind::Banner, sender->AdapterClassName());
                    ReportAdmobAd(sender->AdapterClassName(), AdReportScene::Banner, action, 0, 0, banner);
                    (VORKAAdmobManager::Instance().*handler)({});
                });
            });
    };
    ad.onOpening = relay(AdReportAction::OnScreen, Step::Opened, &VORKAAdmobManager::HandleOnBannerAdOpened);
    ad.onClosed = relay(AdReportAction::Closed, Step::Closed, &VORKAAdmobManager::HandleOnBannerAdClosed);
    ad.onLeftApplication = relay(AdReportAction::LeftApplication, Step::LeftApplication,
                                 &VORKAAdmobManager::HandleOnBannerAdLeavingApplication);
    ad.Load(CreateAdRequest());
    AdAutoTestHelper::Post(Step::LoadSent, Kind::Banner);
    requestBannerTime = Now();
    // Stays false until OnBannerLoaded, so RequestAgain tries once more after a failed load.
    isBannerAdLoaded = false;
    isBannerAdLoading = true;
    ReportAdmobAd("", AdReportScene::Banner, AdReportAction::LoadSent);
}

void VORKAAdmobManagerImpl::OnBannerLoaded(const std::shared_ptr<BannerAd>& sender) {
    isBannerAdLoaded = true;
    isBannerAdLoading = false;
    const std::string adapter = sender ? sender->AdapterClassName() : "";
    AdAutoTestHelper::Post(Step::Loaded, Kind::Banner, adapter);
    ReportAdmobAd(adapter, AdReportScene::Banner, AdReportAction::Loaded, 0, Since(requestBannerTime, Now()));
    // A banner counts as on screen as soon as it loads, so this action is reported here as well as
    // from onOpening.
    ReportAdmobAd(adapter, AdReportScene::Banner, AdReportAction::OnScreen, 0, 0, banner);
    VORKAAdmobManager::Instance().HandleOnBannerAdLoaded({});
}

void VORKAAdmobManagerImpl::OnBannerFailedToLoad(const std::shared_ptr<BannerAd>& sender, const AdFailure& failure) {
    // No retry is started here. With the loaded flag false, the next resume or network report asks
    // for the banner again through RequestAgain.
    isBannerAdLoaded = false;
    isBannerAdLoading = false;
    AdAutoTestHelper::Post(Step::LoadFailed, Kind::Banner, failure.message);
    ReportAdmobAd(sender ? sender->AdapterClassName() : "", AdReportScene::Banner, AdReportAction::LoadFailed,
                  LoadFailureCode(), Since(requestBannerTime, Now()));
    VORKAAdmobManager::Instance().HandleOnBannerAdFailedToLoad(failure);
}

void VORKAAdmobManagerImpl::ShowBannerView(const AdReportFields& report) {
    const std::int64_t now = Now();
    banner = report;
    AdAutoTestHelper::Post(Step::ShowCalled, Kind::Banner);
    ReportAdShowChance(AdReportScene::Banner, banner, Since(lastCallShowBannerTime, now));
    lastCallShowBannerTime = now;
    // When no banner is ready the call ends with a refused row and, unlike ShowInterstitialAd,
    // requests nothing.
    if (IsBannerReady()) {
        bannerView->Show();
        return AdAutoTestHelper::Post(Step::Shown, Kind::Banner);
    }
    AdAutoTestHelper::Post(Step::NothingToShow, Kind::Banner);
    ReportAdmobAd("", AdReportScene::Banner, AdReportAction::ShowRefused, isBannerAdLoading ? 1 : 2, 0, banner);
}

void VORKAAdmobManagerImpl::HiddenBannerView() {
    // Hiding keeps the banner object and its loaded flag, so RequestAgain does not replace it
    // while it is hidden.
    if (bannerView)
        bannerView->Hide();
}

// The native ad.

void VORKAAdmobManagerImpl::RequestNativeAd(const std::string& adUnitId) {
    const std::int64_t now = Now();
    ReportAdmobAd("", AdReportScene::Native, AdReportAction::RequestCalled, 0, Since(lastCallRequestNativeTime, now));
    lastCallRequestNativeTime = now;
    // Each call makes a new loader and lets go of the old one; neither an earlier load nor an ad
    // already held makes it refuse.
    nativeLoader = Network().CreateNativeLoader(adUnitId);
    NativeAdLoader& loader = *nativeLoader;
    loader.onLoaded = {this, [this](const NativeAdLoader::Sender& sender, const std::shared_ptr<NativeAd>& ad) {
                           Post([this, sender, ad] {
                               // The ad and the flag are set before the event goes out, so a
                               // listener that asks for the state gets the new ad.
                               nativeAd = ad;
                               isUnifiedNativeAdLoaded = true;
                               // The raw pointer tells listeners which loader sent the event; the
                               // captured sender keeps it valid while they run.
                               VORKAAdmobManager::Instance().HandleUnifiedNativeAdLoaded(sender.get(), {ad});
                               ReportAdmobAd("", AdReportScene::Native, AdReportAction::Loaded, 0,
                                             Since(requestNativeTime, Now()));
                           });
                       }};
    loader.onFailedToLoad = {this, [this](const NativeAdLoader::Sender& sender, const AdFailure& failure) {
                                 Post([this, sender, failure] {
                                     // Only the flag is cleared on failure; the pointer to an ad
                                     // loaded earlier stays.
                                     isUnifiedNativeAdLoaded = false;
                                     VORKAAdmobManager::Instance().HandleNativeAdFailedToLoad(sender.get(), failure);
                                     ReportAdmobAd("", AdReportScene::Native, AdReportAction::LoadFailed,
                                                   LoadFailureCode());
                                 });
                             }};
    loader.onImpression = {this, [this](const NativeAdLoader::Sender& sender) {
                               Post([this, sender] {
                                   VORKAAdmobManager::Instance().HandleNativeAdImpression(sender.get(), {});
                                   ReportAdmobAd("", AdReportScene::Native, AdReportAction::OnScreen);
                               });
                           }};
    loader.onClicked = {this, [this](const NativeAdLoader::Sender& sender) {
                            Post([this, sender] {
                                VORKAAdmobManager::Instance().HandleNativeAdClicked(sender.get(), {});
                                // A click on a native ad is reported under the action the other
                                // formats use for leaving the application.
                                ReportAdmobAd("", AdReportScene::Native, AdReportAction::LeftApplication);
                            });
                        }};
    loader.onClosed = {this, [this](const NativeAdLoader::Sender& sender) {
                           Post([this, sender] {
                               isUnifiedNativeAdLoaded = false;
                               VORKAAdmobManager::Instance().HandleNativeAdClosed(sender.get(), {});
                               ReportAdmobAd("", AdReportScene::Native, AdReportAction::Closed);
                           });
                       }};
    loader.Load(CreateAdRequest());
    requestNativeTime = Now();
    ReportAdmobAd("", AdReportScene::Native, AdReportAction::LoadSent);
}

// The re-request timer.

void VORKAAdmobManagerImpl::StartAdTimer() {
    // An interval of zero or less turns the timer off altogether. A timer already running is left
    // alone, so repeated failures neither restart its interval nor add a second one.
    if (S().s_timerInterval <= 0 || S().s_isStartAdTimer)
        return;
    S().s_isStartAdTimer = true;
    S().adTimer = Scheduler::Every(0, S().s_timerInterval, {this, &VORKAAdmobManagerImpl::TryRequestAdsTimed});
}

void VORKAAdmobManagerImpl::StopAdTimer() {
    Scheduler::Cancel(S().adTimer);
    // Cleared together with the cancel; if it stayed set, StartAdTimer would not start the timer
    // again.
    S().s_isStartAdTimer = false;
}

void VORKAAdmobManagerImpl::TryRequestAdsTimed() {
    // Both states are read before any request is made, so the first request cannot affect the
    // decision about the second.
    const bool rewardedReady = IsRewardedVideoReady();
    const bool interstitialReady = IsInterstitialReady();
    if (rewardedReady && interstitialReady)
        return StopAdTimer();
    if (!rewardedReady)
        RequestRewardedVideoAd(RVAdUnitId, false);
    // Not passed as a retry, so each tick gives the interstitial three fresh retries. When these
    // fail too, StartAdTimer finds the timer running and leaves it, and the next tick carries on.
    if (!interstitialReady)
        RequestInterstitialAd(ISAdUnitId, false);
}

// The body of Start is in a source file, so other files can link only against the types
// instantiated here. A further implementation type needs a line of its own.
template void VORKAAdmobManagerImpl::Start<VORKAAdmobManagerNewApiImpl>(const std::string&, const std::string*, bool,
                                                                        int);
template void VORKAAdmobManagerImpl::Start<VORKAAdmobManagerOldApiImpl>(const std::string&, const std::string*, bool,
                                                                        int);

} // namespace vexa
