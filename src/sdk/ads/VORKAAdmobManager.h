#pragma once

#include "framework/Singleton.h"
#include "sdk/ads/VORKAAdInterface.h"

namespace vexa {

/// The game's door to the ads layer. It forwards to the one implementation, and raises what the implementation
/// reports as its own events. Until an implementation exists, requests do nothing and queries answer false or none.
class VORKAAdmobManager : public Singleton<VORKAAdmobManager> {
public:
    static constexpr const char* sdkVersion = "2.0.0";
    static constexpr const char* TAG = "admob_log__";

    VORKAAdEvent<AdEmptyArgs> VORKAAdmobInterstitialOnAdLoaded;
    VORKAAdEvent<AdFailure> VORKAAdmobInterstitialOnAdFailedToLoad;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobInterstitialOnAdOpening;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobInterstitialOnAdClosed;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobInterstitialOnAdLeavingApplication;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobRewardVideoOnAdLoaded;
    VORKAAdEvent<AdFailure> VORKAAdmobRewardVideoOnAdFailedToLoadOldApi;
    VORKAAdEvent<AdFailure> VORKAAdmobRewardVideoOnAdFailedToLoadNewApi;
    VORKAAdEvent<AdFailure> VORKAAdmobRewardVideoOnAdFailedToShow;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobRewardVideoOnAdOpening;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobRewardVideoOnAdStarted;
    VORKAAdEvent<VORKAAdsCustomEvent> VORKAAdmobRewardVideoOnAdClosed;
    VORKAAdEvent<AdReward> VORKAAdmobRewardVideoOnAdRewarded;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobRewardVideoOnAdLeavingApplication;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobBannerOnAdLoaded;
    VORKAAdEvent<AdFailure> VORKAAdmobBannerOnAdFailedToLoad;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobBannerOnAdOpening;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobBannerOnAdClosed;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobBannerOnAdLeavingApplication;
    VORKAAdEvent<NativeAdArgs> VORKAAdmobNativeAdLoaded;
    VORKAAdEvent<AdFailure> VORKAAdmobNativeAdFailedToLoad;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobNativeAdImpression;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobNativeAdClicked;
    VORKAAdEvent<AdEmptyArgs> VORKAAdmobNativeAdClosed;

    /// Chooses the implementation and starts it. The native unit is named by each request instead.
    static void Initialize(const std::string& appid, const std::string& interstitialAdUnitId,
                           const std::string& rewardvideoAdUnitId, const std::string& bannerAdUnitId,
                           bool isAgreedGDPRPolicy, int timerInterval, bool IsUseNewApi);
    /// Without units: requests name theirs.
    static void Initialize(const std::string& appid, bool isAgreedGDPRPolicy, int timerInterval, bool IsUseNewApi);
    static void SetGDPRAgreedStaus(bool isAgreed);
    static bool GetGDPRAgreedStaus();
    static void SetBannerInfo(BannerViewSize size, BannerViewPostion postion);
    static void SetvorkaAdsTableName(const std::string& tableName);

    /// The implementation in use; null until one has been made.
    static VORKAAdInterface* Implementation();
    /// Called by an implementation when it is made.
    static void SetImplementation(VORKAAdInterface& implementation);
    static bool UsesNewApi() { return Instance().mIsUseNewApi; }

    void ResetInterstitialAdUnitId(const std::string& adUnitId);
    void ResetRewardVideoAdUnitId(const std::string& adUnitId);
    void ResetBannerAdUnitId(const std::string& adUnitId);
    void RequestBanner(const std::string& adUnitId, BannerViewSize size, BannerViewPostion postion);
    bool IsBannerReady() const;
    void ShowBannerView(const AdReportFields& report = {});
    void HiddenBannerView();
    void RequestInterstitialAd(const std::string& adUnitId, bool isRetry = false);
    bool IsInterstitialReady() const;
    bool IsInterstitialAdLoading() const;
    bool ShowInterstitialAd(const AdReportFields& report = {});
    void RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry = false);
    bool IsRewardedVideoReady() const;
    bool IsRewardedVideoAdLoading() const;
    bool ShowRewardedVideoAd(const AdReportFields& report = {});
    /// Finishes at once the close of a rewarded video that still waits for a late reward, so that the close is told
    /// for that video before another is asked for.
    void FinishRewardedVideoClose();
    /// Whether the close of a rewarded video still waits for a late reward.
    bool IsRewardedVideoCloseWaiting() const;
    void RequestNativeAd(const std::string& adUnitId);
    bool isNativeAdReady() const;
    std::shared_ptr<NativeAd> getNativeAd() const;
    void ShowMediationTestSuite(const std::string& /*appid*/) {}

    // What the implementations report. Each raises its event with this facade as the sender; the native ones pass the
    // implementation's sender on.
    void HandleOnAdLoaded(const AdEmptyArgs& args);
    void HandleOnAdFailedToLoad(const AdFailure& args);
    void HandleOnAdOpened(const AdEmptyArgs& args);
    void HandleOnAdClosed(const AdEmptyArgs& args);
    void HandleOnAdLeavingApplication(const AdEmptyArgs& args);
    void HandleRewardBasedVideoLoaded(const AdEmptyArgs& args);
    void HandleRewardBasedVideoFailedToLoadOldApi(const AdFailure& args);
    void HandleRewardBasedVideoFailedToLoad(const AdFailure& args);
    void HandleRewardBasedVideoFailedToShow(const AdFailure& args);
    void HandleRewardBasedVideoOpened(const AdEmptyArgs& args);
    void HandleRewardBasedVideoStarted(const AdEmptyArgs& args);
    /// Raises the close with the implementation's own close record, whatever it is given.
    void HandleRewardBasedVideoClosed(const VORKAAdsCustomEvent& args);
    void HandleRewardBasedVideoRewarded(const AdReward& args);
    void HandleRewardBasedVideoLeftApplication(const AdEmptyArgs& args);
    void HandleOnBannerAdLoaded(const AdEmptyArgs& args);
    void HandleOnBannerAdFailedToLoad(const AdFailure& args);
    void HandleOnBannerAdOpened(const AdEmptyArgs& args);
    void HandleOnBannerAdClosed(const AdEmptyArgs& args);
    void HandleOnBannerAdLeavingApplication(const AdEmptyArgs& args);
    void HandleUnifiedNativeAdLoaded(const void* sender, const NativeAdArgs& args);
    void HandleNativeAdFailedToLoad(const void* sender, const AdFailure& args);
    void HandleNativeAdImpression(const void* sender, const AdEmptyArgs& args);
    void HandleNativeAdClicked(const void* sender, const AdEmptyArgs& args);
    void HandleNativeAdClosed(const void* sender, const AdEmptyArgs& args);
    /// Finishes the close of a rewarded video that closed before its reward came: a reward that has come by now is
    /// told first, then the close.
    void DelayHandleRewardBasedVideoClosed();

private:
    friend class Singleton<VORKAAdmobManager>;
    VORKAAdmobManager() = default;

    template <class Arg>
    void Raise(const char* name, const VORKAAdEvent<Arg>& event, const void* sender, const Arg& args);

    Ref<VORKAAdInterface> mAdmobAdImpl;
    bool mIsUseNewApi = true;
};

} // namespace vexa
