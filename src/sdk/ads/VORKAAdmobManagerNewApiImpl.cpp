/*
 * Runs rewarded videos over two ads of its own, a high and a low tier, and passes their notices on
 * to the VORKAAdmobManager facade. A request splits the unit id and goes through RequestTier for
 * both tiers; a show picks one loaded tier, and its close asks for that tier again. The callbacks
 * set on an ad only post to the main thread, where the handlers find the tier by its current ad.
 * Both tiers share hasRewarded and hasClosed, so these describe the video last opened and are
 * reset at each opening.
 */
#include "sdk/ads/VORKAAdmobManagerNewApiImpl.h"

#include "platform/base/Text.h"
#include "sdk/ads/AdAutoTestHelper.h"
#include "sdk/ads/SdkIntegrateManager.h"
#include "sdk/ads/VORKAAdmobManager.h"

namespace vexa {
namespace {

using Kind = AdTestKind;
using Step = AdTestStep;
constexpr AdReportScene kScene = AdReportScene::RewardedVideo;

// A null ad gives an empty adapter name, so a notice that came without a sender can still be
// reported.
std::string AdapterOf(const RewardedAd* ad) {
    return ad ? ad->AdapterClassName() : "";
}

} // namespace

VEXA_COMPONENT(VORKAAdmobManagerNewApiImpl);

void VORKAAdmobManagerNewApiImpl::Initialize(const std::string& appid, const std::string& interstitialAdUnitId,
                                             const std::string& rewardvideoAdUnitId, const std::string& bannerAdUnitId,
                                             bool isAgreedGDPRPolicy, int timerInterval) {
    // Start gets a bare pointer without a length, so the array has to keep these three ids in this
    // order.
    const std::string units[] = {interstitialAdUnitId, rewardvideoAdUnitId, bannerAdUnitId};
    Start<VORKAAdmobManagerNewApiImpl>(appid, units, isAgreedGDPRPolicy, timerInterval);
}

void VORKAAdmobManagerNewApiImpl::Initialize(const std::string& appid, bool isAgreedGDPRPolicy, int timerInterval) {
    Start<VORKAAdmobManagerNewApiImpl>(appid, nullptr, isAgreedGDPRPolicy, timerInterval);
}

// One loaded tier is enough, so a video can be shown while the other tier is still loading.
bool VORKAAdmobManagerNewApiImpl::IsRewardedVideoReady() const {
    return rewardedAdHigh.IsLoaded() || rewardedAdLow.IsLoaded();
}

// The id can name a unit for each tier: "a|b" gives high a and low b, while "a" alone gives both
// tiers a. The whole string is kept in RVAdUnitId, so later requests can split it again. The retry
// argument is ignored, because retries are counted per tier.
void VORKAAdmobManagerNewApiImpl::RequestRewardedVideoAd(const std::string& adUnitId, bool) {
    if (adUnitId.empty())
        return AdAutoTestHelper::Post(Step::FailEmpty, Kind::RewardedVideo);
    RVAdUnitId = adUnitId;
    const std::vector<std::string> parts = text::Split(adUnitId, '|');
    rewardedAdHigh.unit = parts.empty() ? adUnitId : parts[0];
    rewardedAdLow.unit = parts.size() > 1 ? parts[1] : rewardedAdHigh.unit;
    SdkIntegrateManager::LogAdmob(
        fmt::format("RequestRewardedVideoAd {} high {} low {}", RVAdUnitId, rewardedAdHigh.unit, rewardedAdLow.unit));
    RequestTier(rewardedAdHigh, rewardedAdHigh.unit, false);
    RequestTier(rewardedAdLow, rewardedAdLow.unit, false);
}

// A request is turned away when the tier has a loaded ad, is occupied by an open video, or is
// already loading. A caller that wants a new load has to clear the matching flag or ad first.
void VORKAAdmobManagerNewApiImpl::RequestTier(Tier& tier, const std::string& unit, bool isRetry) {
    const std::int64_t now = Now();
    AdAutoTestHelper::Post(Step::Request, Kind::RewardedVideo, unit);
    // Sent before lastCallRequestTime moves on, so the row holds the time since the tier's
    // previous request; the first request gives 0.
    ReportAdmobAd("", kScene, AdReportAction::RequestCalled, 0, Since(tier.lastCallRequestTime, now));
    tier.lastCallRequestTime = now;
    if (tier.IsLoaded()) {
        AdAutoTestHelper::Post(Step::FailLoaded, Kind::RewardedVideo);
        return ReportAdmobAd("", kScene, AdReportAction::RefusedLoaded);
    }
    if (tier.occupied) {
        AdAutoTestHelper::Post(Step::FailOccupied, Kind::RewardedVideo);
        return ReportAdmobAd("", kScene, AdReportAction::RefusedLoaded);
    }
    if (tier.loading) {
        AdAutoTestHelper::Post(Step::FailLoading, Kind::RewardedVideo);
        return ReportAdmobAd("", kScene, AdReportAction::RefusedLoading);
    }
    // A plain request starts the retry count afresh. Refused requests have returned by now and
    // leave the count alone.
    tier.retryCount = isRetry ? tier.retryCount + 1 : 0;
    // Each load gets a new ad object. TierOf stops matching the one it replaces, so late notices
    // of that ad count as stale.
    tier.ad = AdNetworkService::Get().CreateRewarded(unit);
    RewardedAd& ad = *tier.ad;
    // The posted handler holds its own copy of the sender, which keeps the ad alive until the
    // handler has run, even if the tier has let go of it.
    ad.onLoaded = {this, [this](const RewardedAd::Sender& sender) { Post([this, sender] { OnLoaded(sender); }); }};
    ad.onFailedToLoad = {this, [this](const RewardedAd::Sender& sender, const AdFailure& failure) {
                             Post([this, sender, failure] { OnFailedToLoad(sender, failure); });
                         }};
    ad.onOpening = {this, [this](const RewardedAd::Sender& sender) { Post([this, sender] { OnOpening(sender); }); }};
    ad.onFailedToShow = {this, [this](const RewardedAd::Sender& sender, const AdFailure& failure) {
                             Post([this, sender, failure] { OnFailedToShow(sender, failure); });
                         }};
    ad.onEarnedReward = {this, [this](const RewardedAd::Sender& sender, const AdReward& reward) {
                             Post([this, sender, reward] { OnEarnedReward(sender, reward); });
                         }};
    ad.onClosed = {this, [this](const RewardedAd::Sender& sender) { Post([this, sender] { OnClosed(sender); }); }};
    ad.Load(CreateAdRequest());
    AdAutoTestHelper::Post(Step::LoadSent, Kind::RewardedVideo, unit);
    tier.requestTime = Now();
    tier.loading = true;
    ReportAdmobAd("", kScene, AdReportAction::LoadSent);
}

VORKAAdmobManagerNewApiImpl::Tier* VORKAAdmobManagerNewApiImpl::TierOf(const RewardedAd* sender) {
    // Without this check a null sender would match a tier that holds no ad.
    if (!sender)
        return nullptr;
    if (rewardedAdLow.ad.get() == sender)
        return &rewardedAdLow;
    if (rewardedAdHigh.ad.get() == sender)
        return &rewardedAdHigh;
    return nullptr;
}

void VORKAAdmobManagerNewApiImpl::OnLoaded(const RewardedAd::Sender& sender) {
    // A rewarded video has just loaded, so only the interstitial is left to check before the timer
    // can stop.
    if (S().s_isStartAdTimer && IsInterstitialReady())
        StopAdTimer();
    std::int64_t duration = 0;
    // A stale ad changes no tier and is reported with a duration of 0, yet the facade is still
    // told.
    if (Tier* tier = TierOf(sender.get())) {
        tier->loading = false;
        tier->retryCount = 0;
        duration = Since(tier->requestTime, Now());
    }
    AdAutoTestHelper::Post(Step::Loaded, Kind::RewardedVideo, AdapterOf(sender.get()));
    ReportAdmobAd(AdapterOf(sender.get()), kScene, AdReportAction::Loaded, 0, duration);
    VORKAAdmobManager::Instance().HandleRewardBasedVideoLoaded({});
}

void VORKAAdmobManagerNewApiImpl::OnFailedToLoad(const RewardedAd::Sender& sender, const AdFailure& failure) {
    AdAutoTestHelper::Post(Step::LoadFailed, Kind::RewardedVideo, failure.message);
    if (!sender) {
        SdkIntegrateManager::LogAdmob("HandleRewardBasedVideoFailedToLoad without a sender: " + failure.message);
    } else {
        Tier* known = TierOf(sender.get());
        // A stale ad's failure is retried on the high tier.
        Tier& tier = known ? *known : rewardedAdHigh;
        ReportAdmobAd("", kScene, AdReportAction::LoadFailed, LoadFailureCode(),
                      known ? Since(tier.requestTime, Now()) : 0);
        // Has to be cleared before the retry, which RequestTier would otherwise refuse as already
        // loading.
        tier.loading = false;
        // After a plain request the first failure finds a count of 0. Retries then run with counts
        // 1, 2 and 3, and the failure at 3 starts the timer, which makes four loads in a row.
        if (tier.retryCount <= 2)
            RequestTier(tier, tier.unit, true);
        else
            StartAdTimer();
    }
    VORKAAdmobManager::Instance().HandleRewardBasedVideoFailedToLoad(failure);
}

bool VORKAAdmobManagerNewApiImpl::ShowRewardedVideoAd(const AdReportFields& report) {
    // Kept for the rows of this video's later notices, which carry the same show fields.
    rewardVideo = report;
    AdAutoTestHelper::Post(Step::ShowCalled, Kind::RewardedVideo);
    if (!IsRewardedVideoReady()) {
        // RequestTier refuses an occupied tier, so both are freed before the request below.
        rewardedAdHigh.occupied = rewardedAdLow.occupied = false;
        AdAutoTestHelper::Post(Step::NothingToShow, Kind::RewardedVideo);
        // The failure value is 1 while either tier loads and 2 when neither does. It is read
        // before the new request changes the loading flags.
        ReportAdmobAd("", kScene, AdReportAction::ShowRefused, IsRewardedVideoAdLoading() ? 1 : 2, 0, rewardVideo);
        RequestRewardedVideoAd(RVAdUnitId, false);
        return false;
    }
    // The tiers take turns.
    if (lastRewardVideoShowType == int(TierId::High))
        ShowTier(rewardedAdLow, rewardedAdHigh);
    else
        ShowTier(rewardedAdHigh, rewardedAdLow);
    AdAutoTestHelper::Post(Step::Shown, Kind::RewardedVideo);
    return true;
}

// Needs at least one of the two tiers loaded, which the caller has checked; otherwise the
// fallback's ad could be null at Show.
void VORKAAdmobManagerNewApiImpl::ShowTier(Tier& preferred, Tier& fallback) {
    const bool asPreferred = preferred.IsLoaded();
    Tier& tier = asPreferred ? preferred : fallback;
    Tier& other = asPreferred ? fallback : preferred;
    const std::int64_t now = Now();
    // Records the tier really shown. From the initial 0 the first show prefers high and the next
    // low; if low has no ad then, high is shown again and low stays next in line.
    lastRewardVideoShowType = int(tier.id);
    tier.occupied = false;
    // Set before Show, so that the reward of this video is recognised and one of an earlier video
    // is not.
    shownAd = tier.ad.get();
    tier.ad->Show();
    ReportAdShowChance(kScene, rewardVideo, Since(tier.lastCallShowTime, now));
    tier.lastCallShowTime = now;
    // The preferred tier is asked for again whether or not it has an ad; the other only when its ad is spent.
    if (!asPreferred || (other.ad && !other.ad->IsLoaded()))
        RequestTier(other, other.unit, false);
}

void VORKAAdmobManagerNewApiImpl::OnOpening(const RewardedAd::Sender& sender) {
    if (Tier* tier = TierOf(sender.get())) {
        tier->occupied = true;
        // A timer left from an earlier opening would free the tier too soon during this one.
        Scheduler::Cancel(tier->watchdog);
        TierId id = tier->id;
        tier->watchdog = Scheduler::After(
            kShowWatchdogSeconds,
            {this, [this, id] { HandleShowException(id == TierId::High ? rewardedAdHigh : rewardedAdLow); }});
        tier->exceptionInvoked = true;
    }
    // A leftover hasClosed would send this video's reward down the path of a waiting close, and a
    // leftover hasRewarded would pay a close that earned nothing.
    hasRewarded = false;
    hasClosed = false;
    AdAutoTestHelper::Post(Step::Opened, Kind::RewardedVideo, AdapterOf(sender.get()));
    ReportAdmobAd(AdapterOf(sender.get()), kScene, AdReportAction::Opened, 0, 0, rewardVideo);
    VORKAAdmobManager::Instance().HandleRewardBasedVideoOpened({});
}

// Runs 60 seconds after the opening unless the close cancels it. It only lets requests through
// again: the ad is kept and no new one is asked for.
void VORKAAdmobManagerNewApiImpl::HandleShowException(Tier& tier) {
    tier.exceptionInvoked = false;
    if (!tier.occupied)
        return;
    const char* name = tier.id == TierId::High ? "High" : "Low";
    SdkIntegrateManager::LogAdmob(fmt::format("Handle{}RewardVideoShowException01", name));
    tier.occupied = false;
    SdkIntegrateManager::LogAdmob(fmt::format("Handle{}RewardVideoShowException02", name));
}

void VORKAAdmobManagerNewApiImpl::OnEarnedReward(const RewardedAd::Sender& sender, const AdReward& reward) {
    // A reward that comes after its video's close was told, once another video has been asked for, is lost: it is
    // not that video's.
    if (sender && sender.get() != shownAd)
        return SdkIntegrateManager::LogAdmob("HandleUserEarnedReward of an earlier video");
    // Stored before the facade or FinishRewardedVideoClose is called, so both values can be read
    // during that call.
    hasRewarded = true;
    videoRewardedEventArgs = reward;
    AdAutoTestHelper::Post(Step::Rewarded, Kind::RewardedVideo, AdapterOf(sender.get()));
    ReportAdmobAd(AdapterOf(sender.get()), kScene, AdReportAction::Rewarded, 0, 0, rewardVideo);
    SdkIntegrateManager::LogAdmob(fmt::format("HandleUserEarnedReward amount {} type {}", reward.amount, reward.type));
    // A close that waits for this reward pays it now rather than when the wait ends, so that a game stopped in
    // between does not lose it.
    if (hasClosed)
        return FinishRewardedVideoClose();
    VORKAAdmobManager::Instance().HandleRewardBasedVideoRewarded(reward);
}

void VORKAAdmobManagerNewApiImpl::OnFailedToShow(const RewardedAd::Sender& sender, const AdFailure& failure) {
    // An ad that could not be shown must not keep its tier refusing requests.
    if (Tier* tier = TierOf(sender.get()))
        tier->occupied = false;
    SdkIntegrateManager::LogAdmob("HandleRewardedAdFailedToShow " + failure.message);
    AdAutoTestHelper::Post(Step::FailedToShow, Kind::RewardedVideo, failure.message);
    VORKAAdmobManager::Instance().HandleRewardBasedVideoFailedToShow(failure);
}

void VORKAAdmobManagerNewApiImpl::OnClosed(const RewardedAd::Sender& sender) {
    hasClosed = true;
    videoCloseEventArgs = std::make_shared<VORKAAdsCustomEvent>(false);
    // With the reward already in, the close is told at once and the flag is cleared, so the reward
    // counts for one close only. Otherwise the close waits 0.5 seconds for a late reward.
    if (hasRewarded) {
        videoCloseEventArgs->needRewarded(true);
        hasRewarded = false;
        VORKAAdmobManager::Instance().HandleRewardBasedVideoClosed(*videoCloseEventArgs);
    } else {
        DelayRewardedVideoClose();
    }
    AdAutoTestHelper::Post(Step::Closed, Kind::RewardedVideo, AdapterOf(sender.get()));
    if (!sender)
        return;
    if (Tier* tier = TierOf(sender.get())) {
        // The occupied mark and the spent ad both have to go before RequestTier runs, since either
        // could make it refuse.
        tier->occupied = false;
        Scheduler::Cancel(tier->watchdog);
        tier->exceptionInvoked = false;
        ReportAdmobAd(AdapterOf(sender.get()), kScene, AdReportAction::Closed, 0, 0, rewardVideo);
        // The close handler may drop the very ad whose callback runs: the sender keeps it alive.
        tier->ad = nullptr;
        RequestTier(*tier, tier->unit, false);
        return;
    }
    // The closed ad belongs to no tier now, so nothing tells which one needs a new ad. Both are
    // emptied and asked for again.
    ReportAdmobAd("", kScene, AdReportAction::Closed, 0, 0, rewardVideo);
    rewardedAdHigh.ad = nullptr;
    rewardedAdLow.ad = nullptr;
    RequestRewardedVideoAd(RVAdUnitId, false);
}

} // namespace vexa
