#pragma once

#include "sdk/ISDK.h"
#include "sdk/RewardADSource.h"

namespace vexa {

class NativeUI;

/// Turns the ads layer into what the game needs: one waiting reward callback, a count of the videos watched, and no
/// ads but rewarded ones for a player who is ad-free.
class ADManager final : public ISDK {
public:
    bool Init() override;
    void Fini() override;
    void Login();

    /// Replaces any callback that is still waiting.
    void ShowRewardedAd(RewardCallback callback, RewardADSource type, const AdReportFields& report);
    /// Drops the waiting callback if it is this one.
    void ClearRewardedAdEvent(const RewardCallback& callback);
    /// A rewarded video has closed.
    void RewradADFinished(bool needRewarded);

    void ShowInterstitialAd(const AdReportFields& report);
    void ShowBannerAd(const AdReportFields& report);
    void HideBannerAd();
    void SetClearAD();
    /// Fills the view, or hides it when no ad is ready, and asks for the next one.
    void ShowNativeAd(NativeUI& view);
    void RequestNativeAd();

    /// Whether the second ad network is in use.
    bool Pangle() const { return false; }
    // TODO: own the PangleAD wrapper, with its forwarders and relays

private:
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleRewardBasedVideoLoaded();
    void HandleOnBannerAdLoaded();
    static void RecordLookRewardVideo();

    RewardCallback mRewardCallback;
    RewardADSource mRewardSource = RewardADSource::None;
};

} // namespace vexa
