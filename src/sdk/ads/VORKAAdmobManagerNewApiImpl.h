#pragma once

#include "sdk/ads/VORKAAdmobManagerImpl.h"

namespace vexa {

/// The ads implementation in use. Its rewarded video has two tiers, high and low, each an ad of its own, shown in
/// turn. A tier that opened and never closed is freed after a minute.
class VORKAAdmobManagerNewApiImpl final : public VORKAAdmobManagerImpl {
public:
    static void Initialize(const std::string& appid, const std::string& interstitialAdUnitId,
                           const std::string& rewardvideoAdUnitId, const std::string& bannerAdUnitId,
                           bool isAgreedGDPRPolicy, int timerInterval);
    static void Initialize(const std::string& appid, bool isAgreedGDPRPolicy, int timerInterval);

    void RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) override;
    bool IsRewardedVideoReady() const override;
    bool IsRewardedVideoAdLoading() const override { return rewardedAdHigh.loading || rewardedAdLow.loading; }
    bool ShowRewardedVideoAd(const AdReportFields& report) override;

    static constexpr double kShowWatchdogSeconds = 60;

private:
    enum class TierId { Low = 1, High = 2 };

    struct Tier {
        TierId id;
        std::shared_ptr<RewardedAd> ad;
        std::string unit;
        int retryCount = 0;
        bool loading = false;
        bool occupied = false;
        bool exceptionInvoked = false;
        std::int64_t requestTime = 0;
        std::int64_t lastCallRequestTime = 0;
        std::int64_t lastCallShowTime = 0;
        TaskId watchdog{};

        bool IsLoaded() const { return ad && ad->IsLoaded(); }
    };

    void RequestTier(Tier& tier, const std::string& unit, bool isRetry);
    void ShowTier(Tier& tier, Tier& other);
    /// The tier whose current ad sent a notice; none for a stale ad.
    Tier* TierOf(const RewardedAd* sender);
    void HandleShowException(Tier& tier);

    void OnLoaded(const RewardedAd::Sender& sender);
    void OnFailedToLoad(const RewardedAd::Sender& sender, const AdFailure& failure);
    void OnOpening(const RewardedAd::Sender& sender);
    void OnFailedToShow(const RewardedAd::Sender& sender, const AdFailure& failure);
    void OnEarnedReward(const RewardedAd::Sender& sender, const AdReward& reward);
    void OnClosed(const RewardedAd::Sender& sender);

    Tier rewardedAdHigh{TierId::High};
    Tier rewardedAdLow{TierId::Low};
    int lastRewardVideoShowType = 0;
    /// The ad last shown, for telling its notices from those of earlier ones. Only compared, never used.
    const RewardedAd* shownAd = nullptr;
};

} // namespace vexa
