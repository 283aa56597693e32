#pragma once

#include <cstdint>
#include <optional>
#include <set>

#include "platform/engine/Scheduler.h"
#include "sdk/ads/AdReport.h"
#include "sdk/ads/VORKAAdInterface.h"

namespace vexa {

/// What both ads implementations share: the start-up, consent, the ad request, the banner, the interstitial, the
/// native ad, the re-request timer, the re-requests on resume, and the report rows. They differ in their rewarded
/// videos. Every answer of the ads network is handed to the main-thread dispatcher before it is handled here.
class VORKAAdmobManagerImpl : public VORKAAdInterface {
public:
    static constexpr const char* kObjectName = "AdmobUtil";

    static void SetGDPRAgreedStaus(bool isAgreed);
    static bool GetGDPRAgreedStaus();
    static void SetBannerInfo(BannerViewSize size, BannerViewPostion postion);
    static void SetvorkaAdsTableName(const std::string& tableName);
    /// The implementation object, once made.
    static VORKAAdmobManagerImpl* instance();

    void RequestBanner(const std::string& adUnitId, BannerViewSize size, BannerViewPostion postion) override;
    bool IsBannerReady() const override { return bannerView && isBannerAdLoaded; }
    void ShowBannerView(const AdReportFields& report) override;
    void HiddenBannerView() override;

    void RequestInterstitialAd(const std::string& adUnitId, bool isRetry) override;
    bool IsInterstitialReady() const override { return admobInterstitialAd && admobInterstitialAd->IsLoaded(); }
    bool IsInterstitialAdLoading() const override { return isInterstitialAdLoading; }
    bool ShowInterstitialAd(const AdReportFields& report) override;

    void ResetInterstitialAdUnitId(const std::string& adUnitId) override { ISAdUnitId = adUnitId; }
    void ResetRewardVideoAdUnitId(const std::string& adUnitId) override { RVAdUnitId = adUnitId; }
    void ResetBannerAdUnitId(const std::string& adUnitId) override { BannerAdUnitId = adUnitId; }

    bool IsHasRewarded() const override { return hasRewarded; }
    void setHasRewarded(bool has) override { hasRewarded = has; }
    std::shared_ptr<VORKAAdsCustomEvent> getVideoCloseEventArgs() const override { return videoCloseEventArgs; }
    std::optional<AdReward> getvideoRewardedEventArgs() const override { return videoRewardedEventArgs; }
    void FinishRewardedVideoClose() override;
    bool IsRewardedVideoCloseWaiting() const override;

    void RequestNativeAd(const std::string& adUnitId) override;
    bool isNativeAdReady() const override { return nativeAd && isUnifiedNativeAdLoaded; }
    std::shared_ptr<NativeAd> GetNativeAdInstance() const override { return nativeAd; }

    /// The device has its network back.
    void onNetWorkAviable(const std::string& networkType);
    /// Rows 11 and 6: whether a reward button could be shown. The game does not ask.
    void ReportRewardVideoBtnAvailable(bool available);
    /// Whether the re-request timer runs.
    static bool IsAdTimerRunning();

protected:
    /// What both forms of Initialize store, and the flags that last for the run.
    struct Statics {
        std::string s_AdmobAppid;
        std::string s_RVAdUnitId;
        std::string s_ISAdUnitId;
        std::string s_BannerAdUnitId;
        BannerViewSize s_BannerViewSize = BannerViewSize::Normal;
        BannerViewPostion s_BannerViewPostion = BannerViewPostion::Bottom;
        bool isAgreeGDPR = true;
        float s_timerInterval = 0;
        bool s_isStartAdTimer = false;
        TaskId adTimer{};
        std::set<AdAdapter> adaptersGivenConsent;
        Ref<VORKAAdmobManagerImpl> instance;
    };
    static Statics& S();

    /// Steps 1 to 7 of the start-up; `Impl` is the class to put on the scene object.
    template <class Impl>
    static void Start(const std::string& appid, const std::string* units, bool isAgreedGDPRPolicy, int timerInterval);
    static void GiveAdaptersConsent(bool consent);

    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    /// The rewarded requests of the start-up.
    virtual void RequestRewardedAtStart();
    /// Whether any rewarded video is loaded, for the timer and the re-requests.
    bool AnyRewardedReady() const { return IsRewardedVideoReady(); }

    AdRequest CreateAdRequest() const;
    /// Hands an answer of the network to the main thread.
    void Post(std::function<void()> handler);
    std::int64_t Now() const { return GetTimeStamp(true); }
    static std::int64_t Since(std::int64_t then, std::int64_t now) { return then == 0 ? 0 : now - then; }
    /// 4 with a network, 2 without.
    static int LoadFailureCode();

    void ReportAdmobAd(const std::string& adapterName, AdReportScene scene, AdReportAction action, int failure = 0,
                       std::int64_t duringTime = 0, const AdReportFields& show = {});
    void ReportAdShowChance(AdReportScene scene, const AdReportFields& show, std::int64_t durationTime);
    /// Builds and sends one row. The older implementation fills some fields its own way.
    virtual void ReportAdmobAdData(AdReportRow row);

    /// A rewarded video closed before its reward: the facade finishes the close a moment later, in case the reward is
    /// on its way.
    void DelayRewardedVideoClose();
    static constexpr double kDelayedCloseSeconds = 0.5;

    void StartAdTimer();
    void StopAdTimer();
    void TryRequestAdsTimed();
    void RequestAgain();

    std::shared_ptr<InterstitialAd> admobInterstitialAd;
    std::shared_ptr<BannerAd> bannerView;
    int ISRetryCount = 0;
    std::string RVAdUnitId;
    std::string ISAdUnitId;
    std::string BannerAdUnitId;
    bool isBannerAdLoaded = false;
    bool isBannerAdLoading = false;
    bool isInterstitialAdLoading = false;
    std::int64_t requestBannerTime = 0;
    std::int64_t requestISTime = 0;
    std::int64_t lastCallRequestBannerTime = 0;
    std::int64_t lastCallRequestISTime = 0;
    std::int64_t lastCallShowBannerTime = 0;
    std::int64_t lastCallShowISTime = 0;
    std::int64_t lastCallRequestNativeTime = 0;
    std::int64_t requestNativeTime = 0;
    AdReportFields banner;
    AdReportFields interstitial;
    AdReportFields rewardVideo;
    std::shared_ptr<VORKAAdsCustomEvent> videoCloseEventArgs;
    std::optional<AdReward> videoRewardedEventArgs;
    bool hasRewarded = false;
    bool hasClosed = false;
    std::shared_ptr<NativeAd> nativeAd;
    std::shared_ptr<NativeAdLoader> nativeLoader;
    bool isUnifiedNativeAdLoaded = false;
    std::string mTestDevice;
    TaskId delayedClose{};

private:
    void OnInterstitialLoaded(const std::shared_ptr<InterstitialAd>& sender);
    void OnInterstitialFailedToLoad(const std::shared_ptr<InterstitialAd>& sender, const AdFailure& failure);
    void OnBannerLoaded(const std::shared_ptr<BannerAd>& sender);
    void OnBannerFailedToLoad(const std::shared_ptr<BannerAd>& sender, const AdFailure& failure);
};

} // namespace vexa
