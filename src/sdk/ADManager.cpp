#include "sdk/ADManager.h"

#include "data/GlobalData.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "sdk/NativeUI.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "sdk/analytics/FBManager.h"

namespace vexa {

bool ADManager::Init() {
    // TODO: PangleAD SetScreenInfo, SdkIntegrateManager::Initialize with the consent, and the VORKAAdmobManager
    // handlers
    RequestNativeAd();
    return true;
}

void ADManager::Fini() {
    // TODO: remove the VORKAAdmobManager handlers
}

void ADManager::Login() {
    // TODO: LoadPangleAD
}

void ADManager::ShowRewardedAd(RewardCallback callback, RewardADSource type, const AdReportFields& /*report*/) {
    mRewardCallback = std::move(callback);
    mRewardSource = type;
    // TODO: VORKAAdmobManager ShowRewardedVideoAd
}

void ADManager::ClearRewardedAdEvent(const RewardCallback& callback) {
    if (mRewardCallback == callback)
        mRewardCallback = nullptr;
}

void ADManager::RewradADFinished(bool needRewarded) {
    if (needRewarded) {
        RecordLookRewardVideo();
        if (mRewardSource != RewardADSource::None) {
            AnalyticsThinkingdata::Instance().TrackRewardAD(mRewardSource);
            FBManager::Instance().AnalyticsADComplete(mRewardSource);
            SDKManager::Instance().LookVideoFinished();
        }
    }
    // Taken out first, as the callback may start the next video.
    std::exchange(mRewardCallback, nullptr)(needRewarded);
}

void ADManager::RecordLookRewardVideo() {
    const std::optional<int> watched = GlobalData::GetUserInt(UserMainKey::AFData, UserDataKey::LookRewardedVideoCount);
    if (!watched) {
        Log::Error("UseID:{}__未拉取到用户数据,无法确定观看视频次数", GlobalData::UserId());
        return;
    }
    const int count = *watched + 1;
    GlobalData::UpdateUserData(UserMainKey::AFData,
                               UserData{UserDataKey::LookRewardedVideoCount, std::to_string(count)});
    SDKManager::Instance().LookVideo(count);

    HttpRequestRewardedViedo request;
    request.count = count;
    NetworkManager::Instance().SendHttpRequest(ServerAPI::saveRewardedVideo, request);
}

void ADManager::ShowInterstitialAd(const AdReportFields& /*report*/) {
    if (SDKHelper::IsBuyADFree())
        return;
    // TODO: VORKAAdmobManager ShowInterstitialAd
}

void ADManager::ShowBannerAd(const AdReportFields& /*report*/) {
    // TODO: VORKAAdmobManager ShowBannerView when IsBannerReady, else RequestBanner
}

void ADManager::HideBannerAd() {
    // TODO: VORKAAdmobManager HiddenBannerView
}

void ADManager::SetClearAD() {
    if (SDKHelper::IsBuyADFree())
        HideBannerAd();
}

void ADManager::ShowNativeAd(NativeUI& view) {
    view.SetActive(false); // TODO: show it, with SetInfo, when VORKAAdmobManager has a native ad ready
    RequestNativeAd();
}

void ADManager::RequestNativeAd() {
    // TODO: VORKAAdmobManager RequestNativeAd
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
