#pragma once

#include <optional>

#include "platform/engine/Ref.h"
#include "platform/services/AdNetwork.h"
#include "sdk/ISDK.h"
#include "sdk/RewardADSource.h"
#include "sdk/ads/PangleAD.h"
#include "sdk/ads/VORKAAdsTypes.h"

namespace vexa {

class NativeUI;

/// Turns the ads layer into what the game needs: one waiting reward, a count of the videos watched, and no ads but
/// rewarded ones for a player who is ad-free.
///
/// A video's reward has two halves. The grant is what the video pays: a closure of the feature that pays it, bound to
/// no screen, so that it runs even when the screen that offered the video has closed meanwhile. The callback is the
/// screen's, which shows the result while the screen is there. A video counts as watched (the count, its request and
/// the analytics) only when it paid, that is when it was watched to its end and a grant or a live callback took it.
class ADManager final : public ISDK {
public:
    bool Init() override;
    void Fini() override;
    void Login();

    /// Replaces any callback and grant that are still waiting. While the last video's close still waits for its late
    /// reward, this one is shown once that wait is over, so that the reward still pays the video that earned it.
    void ShowRewardedAd(RewardCallback callback, RewardADSource type, const AdReportFields& report, Action grant = {});
    /// Drops the waiting callback if it is this one; its grant stays, as the reward is not the screen's to drop. A
    /// video that has not been shown yet is not shown.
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

    /// Counts the rewarded videos watched before the user data arrived; called once it has.
    static void CountHeldRewardVideos();

private:
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoClosed(const void* sender, const VORKAAdsCustomEvent& args);
    void HandleRewardBasedVideoFailedToShow(const void* sender, const AdFailure& failure);
    void HandleOnBannerAdLoaded();
    static void RecordLookRewardVideo();
    static void CountRewardVideos(int watchedNow);

    bool is_pangle = false;
    PangleAD pangle_ad;
    bool init = false;
    bool login = false;

    RewardCallback mRewardCallback;
    Action mRewardGrant;
    RewardADSource mRewardSource = RewardADSource::None;
    /// A video asked for while the last one's close waited for its reward: shown once that close is told.
    struct NextVideo {
        RewardCallback callback;
        RewardADSource type = RewardADSource::None;
        AdReportFields report;
        Action grant;
    };
    std::optional<NextVideo> mNextVideo;
    /// Counts the videos shown, to tell whether a callback has shown one.
    int mShows = 0;
    /// The view that last showed a native ad, while it lives.
    Ref<NativeUI> mNativeView;
};

} // namespace vexa
