#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/services/AdNetwork.h"

namespace vexa {

class Label;
class ProgressBar;

/// The full-screen house card of an interstitial or a rewarded "video". It blocks the game below it. An interstitial
/// closes at the first tap; a rewarded card runs for a few seconds, and closing it earlier forgoes the reward.
class AdCard final : public Component {
public:
    static constexpr double kRewardedSeconds = 3;

    void Describe(Fields& fields) override;

    /// Earns the reward now, if it is a rewarded card that has not yet, and closes.
    void Finish();
    /// Closes without anything more.
    void Close();

    Delegate<void()> onReward;
    Delegate<void()> onClosed;

private:
    friend class LocalAds;

    void Begin(bool rewarded, const std::string& tipKey);
    void OnUpdate() override;
    void Earn();
    void ShowCountdown(int seconds);

    Ref<Label> mTip;
    Ref<Label> mCountdown;
    Ref<ProgressBar> mProgress;
    Ref<SceneObject> mClose;
    Ref<SceneObject> mBackdrop;
    bool mRewarded = false;
    bool mEarned = false;
    bool mClosed = false;
    double mStartTime = 0;
    int mShownSeconds = -1;
};

/// An ad network that serves house cards with a game tip, marked as stand-ins. It charges nobody and tracks nobody;
/// what it is asked is reported to the trace as kind "ad".
class LocalAds final : public AdNetworkService, public Trackable {
public:
    /// How loads end from now on.
    enum class Fill {
        Always,
        Never,   // every load fails: no ad to fill the request
        Offline, // the device has no network
        NoShow,  // loads succeed, but a rewarded ad fails when it is shown
    };

    void Initialize(const std::string& appId) override;
    std::shared_ptr<BannerAd> CreateBanner(const std::string& unit, AdBannerSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unit) override;
    std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unit) override;
    std::shared_ptr<NativeAdLoader> CreateNativeLoader(const std::string& unit) override;
    std::shared_ptr<RewardBasedVideoAd> RewardBasedVideo() override;
    std::vector<AdAdapter> Adapters() const override;
    void SetAdapterConsent(AdAdapter adapter, const std::string& key, const std::string& value) override;
    bool IsReachable() const override { return mFill != Fill::Offline; }
    void WatchNetwork(Delegate<void(const std::string&)> back) override { mNetworkBack = std::move(back); }

    /// What a player does with a full-screen card: decides (the default), or at once finishes it or closes it early.
    enum class Answer { Ask, Finish, Close };

    /// Coming back from Offline tells the watcher, in a later frame.
    void Script(Fill fill);
    Fill Scripted() const { return mFill; }
    /// For the rewarded cards, and whether their loads fail.
    void ScriptVideo(Answer answer, bool fail) {
        mVideoAnswer = answer;
        mVideoFails = fail;
    }
    /// From now on a rewarded card that earns its reward tells it that many seconds after its close, as some networks
    /// do; none tells it at once, before the close.
    void ScriptLateReward(std::optional<double> seconds) { mLateReward = seconds; }
    std::optional<double> LateReward() const { return mLateReward; }
    void ScriptInterstitial(Answer answer, bool fail) {
        mInterstitialAnswer = answer;
        mInterstitialFails = fail;
    }
    /// The full-screen card now shown, if any.
    AdCard* ShownCard() const { return mCard.Get(); }
    /// Whether a banner is on screen.
    bool IsBannerShown() const;

    /// The class name that this network's ads report as their plug-in.
    static constexpr const char* kAdapterClassName = "com.vexa.ads.mediation.customevent.CustomEventAdapter";

    // For the ads themselves.
    bool IsInitialized() const { return mInitialized; }
    /// Calls the action in a later frame.
    void Later(std::function<void()> action);
    /// Calls the action after that many seconds.
    void After(double seconds, std::function<void()> action);
    /// Whether the next load ends well; when not, how it fails.
    std::optional<AdFailure> LoadFailure(const std::string& kind) const;
    /// The key of the next tip, in turn.
    std::string NextTip();
    /// Which of its pictures and tips the next native ad takes.
    int NextVariant() { return mNativeVariant++; }
    AdCard* OpenCard(bool rewarded);
    SceneObject* OpenBanner(AdPosition position);
    void Trace(const std::string& name, const std::string& kind, const std::string& unit,
               const AdRequest* request) const;

private:
    Ref<AdCard> mCard;
    std::shared_ptr<RewardBasedVideoAd> mRewardBasedVideo;
    std::vector<Ref<SceneObject>> mBanners;
    Fill mFill = Fill::Always;
    Delegate<void(const std::string&)> mNetworkBack;
    Answer mVideoAnswer = Answer::Ask;
    Answer mInterstitialAnswer = Answer::Ask;
    std::optional<double> mLateReward;
    bool mVideoFails = false;
    bool mInterstitialFails = false;
    bool mInitialized = false;
    int mTip = 0;
    int mNativeVariant = 0;
};

} // namespace vexa
