/*
 * Stands between the game and whichever ads implementation is in use. Requests and questions go
 * down through Impl() to the registered VORKAAdInterface; notices come back up through the Handle
 * methods, which raise the matching event for the game's listeners. Initialize picks the old or
 * new API, and SetImplementation stores the object that later calls reach. While there is none,
 * operations do nothing and questions answer false or null. The close of a rewarded video has its
 * own path, because the reward may arrive late.
 */
#include "sdk/ads/VORKAAdmobManager.h"

#include "sdk/ads/SdkIntegrateManager.h"
#include "sdk/ads/VORKAAdmobManagerNewApiImpl.h"
#include "sdk/ads/VORKAAdmobManagerOldApiImpl.h"

namespace vexa {
namespace {

// Looked up afresh for each use rather than kept, so callers see a replaced or vanished
// implementation. The result may be null and has to be tested.
VORKAAdInterface* Impl() {
    return VORKAAdmobManager::Implementation();
}

} // namespace

void VORKAAdmobManager::Initialize(const std::string& appid, const std::string& interstitialAdUnitId,
                                   const std::string& rewardvideoAdUnitId, const std::string& bannerAdUnitId,
                                   bool isAgreedGDPRPolicy, int timerInterval, bool IsUseNewApi) {
    // The choice is stored before the implementation starts, so code that runs during the start
    // can already read it.
    Instance().mIsUseNewApi = IsUseNewApi;
    if (IsUseNewApi)
        VORKAAdmobManagerNewApiImpl::Initialize(appid, interstitialAdUnitId, rewardvideoAdUnitId, bannerAdUnitId,
                                                isAgreedGDPRPolicy, timerInterval);
    else
        VORKAAdmobManagerOldApiImpl::Initialize(appid, interstitialAdUnitId, rewardvideoAdUnitId, bannerAdUnitId,
                                                isAgreedGDPRPolicy, timerInterval);
}

// The same choice of API as above but without ad units; the Request and Reset methods take a unit
// of their own.
void VORKAAdmobManager::Initialize(const std::string& appid, bool isAgreedGDPRPolicy, int timerInterval,
                                   bool IsUseNewApi) {
    Instance().mIsUseNewApi = IsUseNewApi;
    if (IsUseNewApi)
        VORKAAdmobManagerNewApiImpl::Initialize(appid, isAgreedGDPRPolicy, timerInterval);
    else
        VORKAAdmobManagerOldApiImpl::Initialize(appid, isAgreedGDPRPolicy, timerInterval);
}

// Both implementations keep their consent, banner settings and table name in the same place.
void VORKAAdmobManager::SetGDPRAgreedStaus(bool isAgreed) {
    // This and the three setters and getters after it go to the shared base rather than through
    // Impl(), so they do not depend on an implementation being registered.
    VORKAAdmobManagerImpl::SetGDPRAgreedStaus(isAgreed);
}

bool VORKAAdmobManager::GetGDPRAgreedStaus() {
    return VORKAAdmobManagerImpl::GetGDPRAgreedStaus();
}

void VORKAAdmobManager::SetBannerInfo(BannerViewSize size, BannerViewPostion postion) {
    VORKAAdmobManagerImpl::SetBannerInfo(size, postion);
}

void VORKAAdmobManager::SetvorkaAdsTableName(const std::string& tableName) {
    VORKAAdmobManagerImpl::SetvorkaAdsTableName(tableName);
}

// FindInstance may give null, and then there is no implementation either; asking is therefore
// possible before the manager exists.
VORKAAdInterface* VORKAAdmobManager::Implementation() {
    auto* manager = FindInstance();
    return manager ? manager->mAdmobAdImpl.Get() : nullptr;
}

void VORKAAdmobManager::SetImplementation(VORKAAdInterface& implementation) {
    // Only one implementation is held, so a later call replaces the earlier one.
    Instance().mAdmobAdImpl = &implementation;
}

void VORKAAdmobManager::ResetInterstitialAdUnitId(const std::string& adUnitId) {
    if (Impl())
        Impl()->ResetInterstitialAdUnitId(adUnitId);
}

void VORKAAdmobManager::ResetRewardVideoAdUnitId(const std::string& adUnitId) {
    if (Impl())
        Impl()->ResetRewardVideoAdUnitId(adUnitId);
}

void VORKAAdmobManager::ResetBannerAdUnitId(const std::string& adUnitId) {
    if (Impl())
        Impl()->ResetBannerAdUnitId(adUnitId);
}

void VORKAAdmobManager::RequestBanner(const std::string& adUnitId, BannerViewSize size, BannerViewPostion postion) {
    if (Impl())
        Impl()->RequestBanner(adUnitId, size, postion);
}

bool VORKAAdmobManager::IsBannerReady() const {
    // The && stops at a null implementation, so false means either that there is none or that its
    // banner is not ready. The other questions below follow the same pattern.
    return Impl() && Impl()->IsBannerReady();
}

void VORKAAdmobManager::ShowBannerView(const AdReportFields& report) {
    if (Impl())
        Impl()->ShowBannerView(report);
}

void VORKAAdmobManager::HiddenBannerView() {
    if (Impl())
        Impl()->HiddenBannerView();
}

void VORKAAdmobManager::RequestInterstitialAd(const std::string& adUnitId, bool isRetry) {
    if (Impl())
        Impl()->RequestInterstitialAd(adUnitId, isRetry);
}

bool VORKAAdmobManager::IsInterstitialReady() const {
    return Impl() && Impl()->IsInterstitialReady();
}

bool VORKAAdmobManager::IsInterstitialAdLoading() const {
    return Impl() && Impl()->IsInterstitialAdLoading();
}

bool VORKAAdmobManager::ShowInterstitialAd(const AdReportFields& report) {
    // False covers a missing implementation as well as one that declined to show; callers cannot
    // tell the two apart from the result.
    return Impl() && Impl()->ShowInterstitialAd(report);
}

void VORKAAdmobManager::RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) {
    if (Impl())
        Impl()->RequestRewardedVideoAd(adUnitId, isRetry);
}

bool VORKAAdmobManager::IsRewardedVideoReady() const {
    return Impl() && Impl()->IsRewardedVideoReady();
}

bool VORKAAdmobManager::IsRewardedVideoAdLoading() const {
    return Impl() && Impl()->IsRewardedVideoAdLoading();
}

bool VORKAAdmobManager::ShowRewardedVideoAd(const AdReportFields& report) {
    return Impl() && Impl()->ShowRewardedVideoAd(report);
}

bool VORKAAdmobManager::IsRewardedVideoCloseWaiting() const {
    // Lets a caller see that a close is still pending before it calls FinishRewardedVideoClose to
    // end the wait.
    return Impl() && Impl()->IsRewardedVideoCloseWaiting();
}

void VORKAAdmobManager::FinishRewardedVideoClose() {
    if (Impl())
        Impl()->FinishRewardedVideoClose();
}

void VORKAAdmobManager::RequestNativeAd(const std::string& adUnitId) {
    if (Impl())
        Impl()->RequestNativeAd(adUnitId);
}

bool VORKAAdmobManager::isNativeAdReady() const {
    return Impl() && Impl()->isNativeAdReady();
}

std::shared_ptr<NativeAd> VORKAAdmobManager::getNativeAd() const {
    // The caller shares ownership of the ad, and must expect null both without an implementation
    // and without an ad.
    return Impl() ? Impl()->GetNativeAdInstance() : nullptr;
}

// The common way out for every event. With no listener it returns before logging, so a "call" line
// means that somebody was told, and one without its "finish" line points at a listener that did
// not return normally.
template <class Arg>
void VORKAAdmobManager::Raise(const char* name, const VORKAAdEvent<Arg>& event, const void* sender, const Arg& args) {
    if (event.IsEmpty())
        return;
    SdkIntegrateManager::Log(fmt::format("call {}", name));
    event(sender, args);
    SdkIntegrateManager::Log(fmt::format("call {} finish", name));
}

// Defines one handler that forwards its arguments with the manager as sender. The event's name is
// used both as the member and, through #, as the logged text, so the two cannot drift apart. Arg
// has to be the event's own argument type, or the call to Raise does not compile.
#define VEXA_AD_NOTICE(Handler, Arg, EventName)                                                                        \
    void VORKAAdmobManager::Handler(const Arg& args) {                                                                 \
        Raise(#EventName, EventName, this, args);                                                                      \
    }

// A rewarded video that fails to load has a separate event for the old and the new API, so a
// listener has to subscribe to the one in use. The closing of a rewarded video is left out of this
// list because its arguments come from the implementation's record.
VEXA_AD_NOTICE(HandleOnAdLoaded, AdEmptyArgs, VORKAAdmobInterstitialOnAdLoaded)
VEXA_AD_NOTICE(HandleOnAdFailedToLoad, AdFailure, VORKAAdmobInterstitialOnAdFailedToLoad)
VEXA_AD_NOTICE(HandleOnAdOpened, AdEmptyArgs, VORKAAdmobInterstitialOnAdOpening)
VEXA_AD_NOTICE(HandleOnAdClosed, AdEmptyArgs, VORKAAdmobInterstitialOnAdClosed)
VEXA_AD_NOTICE(HandleOnAdLeavingApplication, AdEmptyArgs, VORKAAdmobInterstitialOnAdLeavingApplication)
VEXA_AD_NOTICE(HandleRewardBasedVideoLoaded, AdEmptyArgs, VORKAAdmobRewardVideoOnAdLoaded)
VEXA_AD_NOTICE(HandleRewardBasedVideoFailedToLoadOldApi, AdFailure, VORKAAdmobRewardVideoOnAdFailedToLoadOldApi)
VEXA_AD_NOTICE(HandleRewardBasedVideoFailedToLoad, AdFailure, VORKAAdmobRewardVideoOnAdFailedToLoadNewApi)
VEXA_AD_NOTICE(HandleRewardBasedVideoFailedToShow, AdFailure, VORKAAdmobRewardVideoOnAdFailedToShow)
VEXA_AD_NOTICE(HandleRewardBasedVideoOpened, AdEmptyArgs, VORKAAdmobRewardVideoOnAdOpening)
VEXA_AD_NOTICE(HandleRewardBasedVideoStarted, AdEmptyArgs, VORKAAdmobRewardVideoOnAdStarted)
VEXA_AD_NOTICE(HandleRewardBasedVideoRewarded, AdReward, VORKAAdmobRewardVideoOnAdRewarded)
VEXA_AD_NOTICE(HandleRewardBasedVideoLeftApplication, AdEmptyArgs, VORKAAdmobRewardVideoOnAdLeavingApplication)
VEXA_AD_NOTICE(HandleOnBannerAdLoaded, AdEmptyArgs, VORKAAdmobBannerOnAdLoaded)
VEXA_AD_NOTICE(HandleOnBannerAdFailedToLoad, AdFailure, VORKAAdmobBannerOnAdFailedToLoad)
VEXA_AD_NOTICE(HandleOnBannerAdOpened, AdEmptyArgs, VORKAAdmobBannerOnAdOpening)
VEXA_AD_NOTICE(HandleOnBannerAdClosed, AdEmptyArgs, VORKAAdmobBannerOnAdClosed)
VEXA_AD_NOTICE(HandleOnBannerAdLeavingApplication, AdEmptyArgs, VORKAAdmobBannerOnAdLeavingApplication)

#undef VEXA_AD_NOTICE

void VORKAAdmobManager::HandleRewardBasedVideoClosed(const VORKAAdsCustomEvent&) {
    // The argument passed in is not used: listeners get a copy of the record that the
    // implementation keeps, or a default one if it has none.
    const auto record = Impl() ? Impl()->getVideoCloseEventArgs() : nullptr;
    Raise("VORKAAdmobRewardVideoOnAdClosed", VORKAAdmobRewardVideoOnAdClosed, this,
          record ? *record : VORKAAdsCustomEvent());
}

// The native handlers pass on the sender they were given, where the handlers above put the manager
// itself.
void VORKAAdmobManager::HandleUnifiedNativeAdLoaded(const void* sender, const NativeAdArgs& args) {
    Raise("VORKAAdmobNativeAdLoaded", VORKAAdmobNativeAdLoaded, sender, args);
}

void VORKAAdmobManager::HandleNativeAdFailedToLoad(const void* sender, const AdFailure& args) {
    Raise("VORKAAdmobNativeAdFailedToLoad", VORKAAdmobNativeAdFailedToLoad, sender, args);
}

void VORKAAdmobManager::HandleNativeAdImpression(const void* sender, const AdEmptyArgs& args) {
    Raise("VORKAAdmobNativeAdImpression", VORKAAdmobNativeAdImpression, sender, args);
}

void VORKAAdmobManager::HandleNativeAdClicked(const void* sender, const AdEmptyArgs& args) {
    Raise("VORKAAdmobNativeAdClicked", VORKAAdmobNativeAdClicked, sender, args);
}

void VORKAAdmobManager::HandleNativeAdClosed(const void* sender, const AdEmptyArgs& args) {
    Raise("VORKAAdmobNativeAdClosed", VORKAAdmobNativeAdClosed, sender, args);
}

// Finishes a rewarded video's close after the wait for a late reward. If the reward came, its
// listeners are told first and the close listeners second, so a listener to the close can rely on
// the reward having been announced.
void VORKAAdmobManager::DelayHandleRewardBasedVideoClosed() {
    VORKAAdInterface* impl = Impl();
    if (!impl)
        return;
    // All three values are read before any listener runs, because a listener may call back into
    // the ads layer and change them. The shared pointer also keeps the record alive meanwhile.
    const bool rewarded = impl->IsHasRewarded();
    const std::shared_ptr<VORKAAdsCustomEvent> record = impl->getVideoCloseEventArgs();
    const std::optional<AdReward> reward = impl->getvideoRewardedEventArgs();
    // If the flag is set but no reward was recorded, listeners still hear of it, with a default
    // AdReward.
    if (rewarded && !VORKAAdmobRewardVideoOnAdRewarded.IsEmpty())
        Raise("VORKAAdmobRewardVideoOnAdRewarded", VORKAAdmobRewardVideoOnAdRewarded, this,
              reward.value_or(AdReward()));
    // Without a close listener the method ends here: the record is not marked and the flag is not
    // cleared.
    if (VORKAAdmobRewardVideoOnAdClosed.IsEmpty())
        return;
    // Listeners get this copy, marked with the value of the flag read above. The implementation's
    // own record, if there is one, is marked too, so that code which asks for it later sees the
    // same answer.
    VORKAAdsCustomEvent closed = record ? *record : VORKAAdsCustomEvent();
    closed.needRewarded(rewarded);
    if (record)
        record->needRewarded(rewarded);
    Raise("VORKAAdmobRewardVideoOnAdClosed", VORKAAdmobRewardVideoOnAdClosed, this, closed);
    // Cleared last, so a close listener that asks the implementation still finds the reward flag
    // set.
    if (rewarded)
        impl->setHasRewarded(false);
}

} // namespace vexa
