#include "sdk/ADManager.h"

#include "data/GlobalData.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "sdk/NativeUI.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/SdkIntegrateManager.h"
#include "sdk/ads/VORKAAdmobManager.h"
#include "sdk/ads/VORKAAdmobSetting.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "sdk/analytics/FBManager.h"
#include "sdk/bridges/VorkaGDPRUtils.h"

namespace vexa {

namespace {

VORKAAdmobManager& Ads() {
    return VORKAAdmobManager::Instance();
}

} // namespace

bool ADManager::Init() {
    pangle_ad.SetScreenInfo();
    SdkIntegrateManager::Initialize(VORKAAdmobManager::GetGDPRAgreedStaus() &&
                                    VorkaGDPRUtils::Instance().checkIfGDPRAgreedAdStayInformed());
    RequestNativeAd();
    Ads().VORKAAdmobInterstitialOnAdOpening.Add({this, &ADManager::HandleOnAdOpened});
    Ads().VORKAAdmobInterstitialOnAdClosed.Add({this, &ADManager::HandleOnAdClosed});
    Ads().VORKAAdmobRewardVideoOnAdLoaded.Add({this, &ADManager::HandleRewardBasedVideoLoaded});
    Ads().VORKAAdmobRewardVideoOnAdClosed.Add({this, &ADManager::HandleRewardBasedVideoClosed});
    Ads().VORKAAdmobRewardVideoOnAdFailedToShow.Add({this, &ADManager::HandleRewardBasedVideoFailedToShow});
    Ads().VORKAAdmobBannerOnAdLoaded.Add({this, &ADManager::HandleOnBannerAdLoaded});
    return true;
}

void ADManager::Fini() {
    VORKAAdmobManager* ads = VORKAAdmobManager::FindInstance();
    if (!ads)
        return;
    ads->VORKAAdmobInterstitialOnAdOpening.Remove({this, &ADManager::HandleOnAdOpened});
    ads->VORKAAdmobInterstitialOnAdClosed.Remove({this, &ADManager::HandleOnAdClosed});
    ads->VORKAAdmobRewardVideoOnAdLoaded.Remove({this, &ADManager::HandleRewardBasedVideoLoaded});
    ads->VORKAAdmobRewardVideoOnAdClosed.Remove({this, &ADManager::HandleRewardBasedVideoClosed});
    ads->VORKAAdmobRewardVideoOnAdFailedToShow.Remove({this, &ADManager::HandleRewardBasedVideoFailedToShow});
    ads->VORKAAdmobBannerOnAdLoaded.Remove({this, &ADManager::HandleOnBannerAdLoaded});
}

void ADManager::Login() {
    login = true;
    LoadPangleAD();
}

void ADManager::LoadPangleAD() {
    if (!init || !login)
        return;
    LoadExpressBannerAd();
    LoadExpressFullScreenVideoAd();
    LoadFeedAd();
    LoadRewarAd();
}

void ADManager::ShowRewardedAd(RewardCallback callback, RewardADSource type, const AdReportFields& report,
                               Action grant) {
    // A video that closed a moment ago may still wait for its reward, which is its own: settling its close now would
    // lose a reward that comes within the wait. This one waits for that close instead, half a second at most.
    if (Ads().IsRewardedVideoCloseWaiting()) {
        if (mNextVideo)
            mNextVideo->callback(false);
        mNextVideo = NextVideo{std::move(callback), type, report, std::move(grant)};
        return;
    }
    ++mShows;
    mRewardCallback = std::move(callback);
    mRewardGrant = std::move(grant);
    mRewardSource = type;
    Ads().ShowRewardedVideoAd(report);
}

void ADManager::HandleRewardBasedVideoClosed(const void*, const VORKAAdsCustomEvent& args) {
    RewradADFinished(args.needRewarded());
}

// A video that loaded but could not be shown never closes, so the screen that asked would wait for ever.
void ADManager::HandleRewardBasedVideoFailedToShow(const void*, const AdFailure&) {
    RewradADFinished(false);
}

void ADManager::ClearRewardedAdEvent(const RewardCallback& callback) {
    if (mRewardCallback == callback)
        mRewardCallback = nullptr;
    if (mNextVideo && mNextVideo->callback == callback)
        mNextVideo.reset();
}

void ADManager::RewradADFinished(bool needRewarded) {
    // Taken out first, as the callback may start the next video.
    const RewardCallback callback = std::exchange(mRewardCallback, nullptr);
    const Action grant = std::exchange(mRewardGrant, {});
    // Nobody to pay a video whose screen has gone and whose feature left no grant: it is not counted as watched.
    if (needRewarded && (grant || callback)) {
        RecordLookRewardVideo();
        if (mRewardSource != RewardADSource::None) {
            AnalyticsThinkingdata::Instance().TrackRewardAD(mRewardSource);
            FBManager::Instance().AnalyticsADComplete(mRewardSource);
            SDKManager::Instance().LookVideoFinished();
        }
        grant();
    }
    const int shows = mShows;
    callback(needRewarded);
    if (std::optional<NextVideo> next = std::exchange(mNextVideo, std::nullopt)) {
        // Not shown when the callback has shown a video of its own meanwhile, or when none is ready any more.
        if (mShows != shows || !Ads().IsRewardedVideoReady())
            next->callback(false);
        else
            ShowRewardedAd(std::move(next->callback), next->type, next->report, std::move(next->grant));
    }
}

void ADManager::RecordLookRewardVideo() {
    if (!GlobalData::GetUserInt(UserMainKey::AFData, UserDataKey::LookRewardedVideoCount)) {
        // The user data is not here yet (a day change cleared it with the backend away): counted when it arrives.
        Log::Info("UseID:{} a rewarded video is counted once the user data arrives", GlobalData::UserId());
        GlobalData::HoldUncountedVideo();
        return;
    }
    CountRewardVideos(1);
}

void ADManager::CountHeldRewardVideos() {
    if (const int held = GlobalData::TakeUncountedVideos(); held > 0)
        CountRewardVideos(held);
}

void ADManager::CountRewardVideos(int watchedNow) {
    const int count =
        GlobalData::GetUserInt(UserMainKey::AFData, UserDataKey::LookRewardedVideoCount).value_or(0) + watchedNow;
    GlobalData::UpdateUserData(UserMainKey::AFData,
                               UserData{UserDataKey::LookRewardedVideoCount, std::to_string(count)});
    SDKManager::Instance().LookVideo(count);

    HttpRequestRewardedViedo request;
    request.count = count;
    GlobalData::SendValue(ServerAPI::saveRewardedVideo, request);
}

void ADManager::ShowInterstitialAd(const AdReportFields& report) {
    if (SDKHelper::IsBuyADFree())
        return;
    Ads().ShowInterstitialAd(report);
}

void ADManager::ShowBannerAd(const AdReportFields& report) {
    if (Ads().IsBannerReady())
        Ads().ShowBannerView(report);
    else
        Ads().RequestBanner(VORKAAdmobSetting::Get().bannerAdUnitId, BannerViewSize::Normal, BannerViewPostion::Bottom);
}

void ADManager::HideBannerAd() {
    Ads().HiddenBannerView();
}

void ADManager::SetClearAD() {
    if (!SDKHelper::IsBuyADFree())
        return;
    HideBannerAd();
    // The native ad that a screen still shows goes too.
    if (mNativeView)
        mNativeView->SetActive(false);
}

void ADManager::ShowNativeAd(NativeUI& view) {
    if (Ads().isNativeAdReady()) {
        if (const std::shared_ptr<NativeAd> ad = Ads().getNativeAd()) {
            view.SetActive(true);
            view.SetInfo(*ad);
            mNativeView = &view;
        } else {
            view.SetActive(false);
            Log::Error("The native ad is ready but missing");
        }
    } else {
        view.SetActive(false);
    }
    RequestNativeAd();
}

void ADManager::RequestNativeAd() {
    Ads().RequestNativeAd(VORKAAdmobSetting::Get().nativeAdUnitId);
}

void ADManager::HandleOnAdOpened() {
    SDKManager::Instance().Notify(SDKEvent::InterstitialOnAdOpened);
}

void ADManager::HandleOnAdClosed() {
    SDKManager::Instance().Notify(SDKEvent::InterstitialOnAdClosed);
}

void ADManager::HandleRewardBasedVideoLoaded() {
    SDKManager::Instance().Notify(SDKEvent::RewardBasedVideoLoaded);
}

void ADManager::HandleOnBannerAdLoaded() {
    // A banner appears by itself when it loads, by which time the screen that asked for it may be gone.
    if (SDKHelper::HasBannerBlocker() || SDKHelper::IsBannerUnwanted())
        HideBannerAd();
}

} // namespace vexa
