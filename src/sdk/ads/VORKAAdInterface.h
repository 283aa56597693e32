#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "sdk/RewardADSource.h"
#include "sdk/ads/VORKAAdsTypes.h"

namespace vexa {

/// What the ads facade asks of an implementation. Every operation does nothing, or answers false or none, unless the
/// implementation says otherwise. It lives on a scene object, to hear of starts, pauses and resumes.
///
/// The reward flag: cleared when a rewarded video opens, set when its reward comes. When it closes without the flag
/// set, the facade finishes the close half a second later, reading the flag and the two records then.
class VORKAAdInterface : public Component {
public:
    virtual void RequestBanner(const std::string& /*adUnitId*/, BannerViewSize, BannerViewPostion) {}
    virtual bool IsBannerReady() const { return false; }
    virtual void ShowBannerView(const AdReportFields&) {}
    virtual void HiddenBannerView() {}

    virtual void RequestInterstitialAd(const std::string& /*adUnitId*/, bool /*isRetry*/) {}
    virtual bool IsInterstitialReady() const { return false; }
    virtual bool IsInterstitialAdLoading() const { return false; }
    virtual bool ShowInterstitialAd(const AdReportFields&) { return false; }

    virtual void RequestRewardedVideoAd(const std::string& /*adUnitId*/, bool /*isRetry*/) {}
    virtual bool IsRewardedVideoReady() const { return false; }
    virtual bool IsRewardedVideoAdLoading() const { return false; }
    virtual bool ShowRewardedVideoAd(const AdReportFields&) { return false; }

    virtual void ResetInterstitialAdUnitId(const std::string& /*adUnitId*/) {}
    virtual void ResetRewardVideoAdUnitId(const std::string& /*adUnitId*/) {}
    virtual void ResetBannerAdUnitId(const std::string& /*adUnitId*/) {}

    virtual bool IsHasRewarded() const { return false; }
    virtual void setHasRewarded(bool /*has*/) {}
    virtual std::shared_ptr<VORKAAdsCustomEvent> getVideoCloseEventArgs() const { return nullptr; }
    virtual std::optional<AdReward> getvideoRewardedEventArgs() const { return std::nullopt; }
    /// Finishes at once the close of a rewarded video that still waits for a late reward.
    virtual void FinishRewardedVideoClose() {}
    /// Whether the close of a rewarded video still waits for a late reward.
    virtual bool IsRewardedVideoCloseWaiting() const { return false; }

    virtual void RequestNativeAd(const std::string& /*adUnitId*/) {}
    virtual bool isNativeAdReady() const { return false; }
    virtual std::shared_ptr<NativeAd> GetNativeAdInstance() const { return nullptr; }
};

} // namespace vexa
