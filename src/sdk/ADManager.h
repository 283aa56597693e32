#pragma once

#include "platform/engine/Ref.h"
#include "platform/services/AdNetwork.h"
#include "sdk/ISDK.h"
#include "sdk/RewardADSource.h"
#include "sdk/ads/PangleAD.h"
#include "sdk/ads/VORKAAdsTypes.h"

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

    /// Whether the second ad network is in use: never.
    bool Pangle() const { return false; }
    void Pangle(bool on) { is_pangle = on; }
    PangleAD& pangle() { return pangle_ad; }
    /// The second network's slots load only once it has started and the player has logged in: never.
    void LoadPangleAD();
    void LoadExpressBannerAd() { (void)pangle_ad.LoadExpressBannerAd(); }
    void LoadExpressFullScreenVideoAd() { (void)pangle_ad.LoadExpressFullScreenVideoAd(); }
    void LoadFeedAd() { (void)pangle_ad.LoadExpressFeedAd(); }
    void LoadRewarAd() { (void)pangle_ad.LoadRewarAD(); }
    void DestroyFeedAd() { pangle_ad.DestroyFeedAd(); }
    void ShowFreeAD(bool show) { pangle_ad.ShowExpressFeedAd(show); }
    bool IsRewardedVideoReady() const { return pangle_ad.IsRewardedVideoReady(); }
    void PangleOnAdOpened() { HandleOnAdOpened(); }
    void PangleOnAdClosed() { HandleOnAdClosed(); }
    void PangleRewardBasedVideoLoaded() { HandleRewardBasedVideoLoaded(); }
    void PangleRewardBasedVideoClosed(bool finished) { RewradADFinished(finished); }

private:
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoClosed(const void* sender, const VORKAAdsCustomEvent& args);
    void HandleRewardBasedVideoFailedToShow(const void* sender, const AdFailure& failure);
    void HandleOnBannerAdLoaded();
    static void RecordLookRewardVideo();

    bool is_pangle = false;
    PangleAD pangle_ad;
    bool init = false;
    bool login = false;

    RewardCallback mRewardCallback;
    RewardADSource mRewardSource = RewardADSource::None;
    /// The view that last showed a native ad, while it lives.
    Ref<NativeUI> mNativeView;
};

} // namespace vexa
