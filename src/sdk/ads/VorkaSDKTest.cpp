/*
 * Drives the ads manager by hand and writes what happens to the log, so that loading and showing
 * can be followed. Initialize stores the ad ids in a shared service and puts one component in the
 * scene, whose OnCreate adds a button that leads to OpenAdmobTestUI. Register then subscribes to
 * the manager's interstitial, rewarded and banner events, and the outcome of a request made
 * through the other methods comes back through those handlers. Messages meant for the test screen
 * pass through CallAndroid.
 */
#include "sdk/ads/VorkaSDKTest.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/widgets/PointerListener.h"
#include "sdk/ads/SdkIntegrateManager.h"
#include "sdk/ads/VORKAAdmobManager.h"

namespace vexa {
namespace {

struct TestIds {
    std::string appId, interstitial, rewarded, banner, native;
    Ref<VorkaSDKTest> instance;
};

TestIds& Ids() {
    return Engine::Service<TestIds>();
}

void TestDebug(const std::string& text) {
    SdkIntegrateManager::Log("VorkaSDKTest " + text);
}

} // namespace

VEXA_COMPONENT(VorkaSDKTest);

void VorkaSDKTest::Initialize(const std::string& appId, const std::string& interstitial, const std::string& rewarded,
                              const std::string& banner, const std::string& native) {
    // The ids are replaced on every call, even when the component exists already, so the test
    // screen is opened with the latest ones.
    Ids().appId = appId;
    Ids().interstitial = interstitial;
    Ids().rewarded = rewarded;
    Ids().banner = banner;
    Ids().native = native;
    TestDebug(fmt::format("Initialize {} {} {} {} {}", appId, interstitial, rewarded, banner, native));
    if (Ids().instance)
        return;
    SceneObject* object = Scene::Find(kObjectName);
    (object ? *object : SceneObject::Create(kObjectName)).Add<VorkaSDKTest>();
}

void VorkaSDKTest::OnCreate() {
    // Only the first component takes the slot; a second one returns here and adds no button.
    if (Ids().instance)
        return;
    Ids().instance = this;
    Object().SetName(kObjectName);
    // A small button, always on top, that opens the test screen.
    const auto layout = AssetLibrary::Get().Load<Template>("Services/AdTestButton");
    // Without the template or the UIRoot object there is no button, but the instance is already
    // set, so OpenAdmobTestUI still works when called directly.
    if (SceneObject* root = Scene::Find("UIRoot"); layout && root)
        if (SceneObject* open = layout->Instantiate(root).FindDescendant("open"))
            PointerListener::Of(*open).Clicked.Add({this, [] { OpenAdmobTestUI(); }});
}

void VorkaSDKTest::OpenAdmobTestUI() {
    // The button's handler captures nothing, so the component is looked up here; with none in the
    // service the call does nothing.
    VorkaSDKTest* test = Ids().instance.Get();
    if (!test)
        return;
    // Subscribes before the screen is announced, so that ad events raised from then on reach the
    // log.
    test->Register();
    test->CallAndroid("setAdTestId",
                      fmt::format("{} {} {} {}", Ids().appId, Ids().interstitial, Ids().rewarded, Ids().banner));
    test->CallAndroid("startVorkaAdTestActivity", kObjectName);
}

void VorkaSDKTest::Register() {
    // Both OpenAdmobTestUI and InitAdmobSDK come here. The exchange sets the flag and returns its
    // old value, so a second call adds no second set of handlers and events are not logged twice.
    if (std::exchange(isRegistered, true))
        return;
    VORKAAdmobManager& ads = VORKAAdmobManager::Instance();
    // Builds a handler that ignores the sender and the argument and logs a fixed name. The name is
    // held as a bare pointer, so pass a literal, which outlives the delegate.
    const auto note = [this](const char* name) {
        return Delegate<void(const void*, const AdEmptyArgs&)>(this, [name] { TestDebug(name); });
    };
    ads.VORKAAdmobInterstitialOnAdLoaded.Add({this, [this] { CallAndroid("onInterstitialAdLoaded"); }});
    ads.VORKAAdmobInterstitialOnAdFailedToLoad.Add({this, [this] { CallAndroid("onInterstitialAdFailedToLoad"); }});
    ads.VORKAAdmobInterstitialOnAdOpening.Add(note("InterstitialOnAdOpening"));
    // Readiness is logged first, so the log shows IsInterstitialReady and then
    // onInterstitialClose.
    ads.VORKAAdmobInterstitialOnAdClosed.Add({this, [this] {
                                                  checkInterstitialAdIsReady();
                                                  CallAndroid("onInterstitialClose");
                                              }});
    ads.VORKAAdmobInterstitialOnAdLeavingApplication.Add(note("InterstitialOnAdLeavingApplication"));
    ads.VORKAAdmobRewardVideoOnAdLoaded.Add({this, [this] { CallAndroid("onVideoAdLoaded"); }});
    // Serves the failure events of both the old and the new API. The manager is asked at the time
    // of the failure, so the value tells whether a rewarded ad can be shown in spite of it.
    const auto failed = [this] {
        CallAndroid("onRewardedVideoAdFailedToLoad",
                    VORKAAdmobManager::Instance().IsRewardedVideoReady() ? "true" : "false");
    };
    ads.VORKAAdmobRewardVideoOnAdFailedToLoadOldApi.Add({this, failed});
    ads.VORKAAdmobRewardVideoOnAdFailedToLoadNewApi.Add({this, failed});
    ads.VORKAAdmobRewardVideoOnAdFailedToShow.Add({this, [] { TestDebug("RewardVideoOnAdFailedToShow"); }});
    ads.VORKAAdmobRewardVideoOnAdOpening.Add(note("RewardVideoOnAdOpening"));
    ads.VORKAAdmobRewardVideoOnAdStarted.Add(note("RewardVideoOnAdStarted"));
    ads.VORKAAdmobRewardVideoOnAdClosed.Add({this, [this] {
                                                 checkRewardedVideoAdIsReady();
                                                 CallAndroid("onRewardedVideoClose");
                                             }});
    ads.VORKAAdmobRewardVideoOnAdRewarded.Add({this, [this] { CallAndroid("showToast", "RewardVideo had Rewarded"); }});
    ads.VORKAAdmobRewardVideoOnAdLeavingApplication.Add(note("RewardVideoOnAdLeavingApplication"));
    ads.VORKAAdmobBannerOnAdLoaded.Add(note("BannerOnAdLoaded"));
    ads.VORKAAdmobBannerOnAdFailedToLoad.Add({this, [] { TestDebug("BannerOnAdFailedToLoad"); }});
    ads.VORKAAdmobBannerOnAdOpening.Add(note("BannerOnAdOpening"));
    ads.VORKAAdmobBannerOnAdClosed.Add(note("BannerOnAdClosed"));
    ads.VORKAAdmobBannerOnAdLeavingApplication.Add(note("BannerOnAdLeavingApplication"));
}

void VorkaSDKTest::CallAndroid(const std::string& method, const std::string& value) const {
    TestDebug(method + " " + value);
}

void VorkaSDKTest::InitAdmobSDK(const std::string& appId) {
    TestDebug("InitAdmobSDK " + appId);
    // Comes before Register, which attaches its handlers to the manager that Instance returns.
    VORKAAdmobManager::Initialize(appId, true, 15, true);
    Register();
}

void VorkaSDKTest::RequestInterstitialAd(const std::string& adUnitId) {
    TestDebug("RequestInterstitialAd " + adUnitId);
    VORKAAdmobManager::Instance().RequestInterstitialAd(adUnitId, false);
    // Logged only if a load is under way once the request returns; its outcome arrives later
    // through the handlers added in Register.
    if (VORKAAdmobManager::Instance().IsInterstitialAdLoading())
        CallAndroid("onInterstitialLoading");
}

void VorkaSDKTest::RequestRewardVideoAd(const std::string& adUnitId) {
    TestDebug("RequestRewardVideoAd " + adUnitId);
    VORKAAdmobManager& ads = VORKAAdmobManager::Instance();
    ads.RequestRewardedVideoAd(adUnitId, false);
    // A ready ad takes precedence over a load in progress: with both true, nothing is logged about
    // loading.
    if (!ads.IsRewardedVideoReady() && ads.IsRewardedVideoAdLoading())
        CallAndroid("onVideoAdLoading");
}

void VorkaSDKTest::RequestBannerAd(const std::string& adUnitId) {
    TestDebug("RequestBannerAd " + adUnitId);
    VORKAAdmobManager::Instance().RequestBanner(adUnitId, BannerViewSize::Normal, BannerViewPostion::Bottom);
}

void VorkaSDKTest::ShowInterstitialAd() {
    TestDebug("ShowInterstitialAd");
    // With nothing ready the call ends after its log line; it neither starts a load nor waits for
    // one.
    if (VORKAAdmobManager::Instance().IsInterstitialReady())
        VORKAAdmobManager::Instance().ShowInterstitialAd({1, 2, 1, 2});
}

void VorkaSDKTest::ShowRewardVideoAd() {
    TestDebug("ShowRewardVideoAd");
    if (VORKAAdmobManager::Instance().IsRewardedVideoReady())
        VORKAAdmobManager::Instance().ShowRewardedVideoAd({2, 3, 1, 2});
}

void VorkaSDKTest::ShowBannerAd() {
    TestDebug("ShowBannerAd");
    if (VORKAAdmobManager::Instance().IsBannerReady())
        VORKAAdmobManager::Instance().ShowBannerView({3, 4, 1, 2});
}

void VorkaSDKTest::HiddenBannnerAd() {
    TestDebug("HiddenBannnerAd");
    VORKAAdmobManager::Instance().HiddenBannerView();
}

void VorkaSDKTest::ResetISAdUnitId(const std::string& adUnitId) {
    VORKAAdmobManager::Instance().ResetInterstitialAdUnitId(adUnitId);
}

void VorkaSDKTest::ResetRVAdUnitId(const std::string& adUnitId) {
    VORKAAdmobManager::Instance().ResetRewardVideoAdUnitId(adUnitId);
}

void VorkaSDKTest::ResetBannerAdUnitId(const std::string& adUnitId) {
    VORKAAdmobManager::Instance().ResetBannerAdUnitId(adUnitId);
}

bool VorkaSDKTest::checkInterstitialAdIsReady() {
    // The answer is logged as text and also returned; the close handler in Register calls this for
    // the log alone.
    const bool ready = VORKAAdmobManager::Instance().IsInterstitialReady();
    CallAndroid("IsInterstitialReady", ready ? "true" : "false");
    return ready;
}

bool VorkaSDKTest::checkRewardedVideoAdIsReady() {
    const bool ready = VORKAAdmobManager::Instance().IsRewardedVideoReady();
    CallAndroid("IsRewardedVideoReady", ready ? "true" : "false");
    return ready;
}

void VorkaSDKTest::ShowMediationTestSuite(const std::string& appId) {
    TestDebug("ShowMediationTestSuite " + appId);
    VORKAAdmobManager::Instance().ShowMediationTestSuite(appId);
}

} // namespace vexa
