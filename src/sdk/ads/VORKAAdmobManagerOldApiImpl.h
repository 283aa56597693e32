#pragma once

#include "sdk/ads/VORKAAdmobManagerImpl.h"

namespace vexa {

/// The ads implementation with a single rewarded slot: one shared rewarded object, loaded with a unit each time.
/// Kept ready, but the game uses the two-tier one.
class VORKAAdmobManagerOldApiImpl final : public VORKAAdmobManagerImpl {
public:
    static void Initialize(const std::string& appid, const std::string& interstitialAdUnitId,
                           const std::string& rewardvideoAdUnitId, const std::string& bannerAdUnitId,
                           bool isAgreedGDPRPolicy, int timerInterval);
    static void Initialize(const std::string& appid, bool isAgreedGDPRPolicy, int timerInterval);

    void RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) override;
    bool IsRewardedVideoReady() const override { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
    bool IsRewardedVideoAdLoading() const override { return isRewardedVideoAdLoading; }
    bool ShowRewardedVideoAd(const AdReportFields& report) override;

private:
    void OnStart() override;
    void initAdmobRewardedVideo();
    void HandleRewardVideoShowException();
    void ReportAdmobAdData(AdReportRow row) override;

    std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo;
    int retryCount = 0;
    bool isRewardedVideoAdLoading = false;
    std::int64_t requestRVTime = 0;
    std::int64_t lastCallRequestRVTime = 0;
    std::int64_t lastCallShowRVTime = 0;
    bool isRewardVideoOccupied = false;
    bool isRewardVideoExceptionInvoked = false;
    TaskId exceptionTimer{};
};

} // namespace vexa
