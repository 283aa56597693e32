/*
 * Runs rewarded videos on the one RewardBasedVideoAd taken from the network service, which is used
 * again for each load and show. Its callbacks are set in initAdmobRewardedVideo and post their
 * work to the main thread, where they change the flags that requests and shows check. A failed
 * load is retried a few times and then left to the timer, and a close asks for the next video.
 * Rewarded report rows take their times from stamps kept here, so a row has to go out before its
 * stamp is renewed.
 */
#include "sdk/ads/VORKAAdmobManagerOldApiImpl.h"

#include "sdk/ads/AdAutoTestHelper.h"
#include "sdk/ads/VORKAAdmobManager.h"

namespace vexa {
namespace {

using Kind = AdTestKind;
using Step = AdTestStep;
constexpr AdReportScene kSlotScene = AdReportScene::RewardedVideo;
// Longest time an opened video can block requests without a close; after it the slot counts as
// free.
constexpr double kWatchdogSeconds = 60;
// After a plain request, failures at counts 0, 1 and 2 retry at once and the failure at 3 starts
// the timer: four loads in all.
constexpr int kImmediateRetries = 3;

} // namespace

VEXA_COMPONENT(VORKAAdmobManagerOldApiImpl);

void VORKAAdmobManagerOldApiImpl::Initialize(const std::string& appid, const std::string& interstitialAdUnitId,
                                             const std::string& rewardvideoAdUnitId, const std::string& bannerAdUnitId,
                                             bool isAgreedGDPRPolicy, int timerInterval) {
    // The ids go by position, interstitial first, then rewarded, then banner, in the same order as
    // for the other implementation.
    const std::string units[] = {interstitialAdUnitId, rewardvideoAdUnitId, bannerAdUnitId};
    Start<VORKAAdmobManagerOldApiImpl>(appid, units, isAgreedGDPRPolicy, timerInterval);
}

void VORKAAdmobManagerOldApiImpl::Initialize(const std::string& appid, bool isAgreedGDPRPolicy, int timerInterval) {
    Start<VORKAAdmobManagerOldApiImpl>(appid, nullptr, isAgreedGDPRPolicy, timerInterval);
}

void VORKAAdmobManagerOldApiImpl::OnStart() {
    // The callbacks have to be in place before the base start-up goes on. A request that came
    // earlier may have set them already.
    if (!rewardBasedVideo)
        initAdmobRewardedVideo();
    VORKAAdmobManagerImpl::OnStart();
}

// Both callers check for a null rewardBasedVideo first, so the callbacks are set once and serve
// all later loads.
void VORKAAdmobManagerOldApiImpl::initAdmobRewardedVideo() {
    rewardBasedVideo = AdNetworkService::Get().RewardBasedVideo();
    RewardBasedVideoAd& video = *rewardBasedVideo;
    // The lambdas capture the facade object itself through this reference, not the local name, so
    // they can use it after this method has returned.
    VORKAAdmobManager& facade = VORKAAdmobManager::Instance();
    video.onLoaded = {this, [this, &facade](const RewardBasedVideoAd::Sender& sender) {
                          Post([this, &facade, sender] {
                              // The timer stops only when an interstitial is ready too, as the
                              // rewarded video has just loaded.
                              if (S().s_isStartAdTimer && IsInterstitialReady())
                                  StopAdTimer();
                              isRewardedVideoAdLoading = false;
                              retryCount = 0;
                              ReportAdmobAd(sender->AdapterClassName(), kSlotScene, AdReportAction::Loaded);
                              facade.HandleRewardBasedVideoLoaded({});
                          });
                      }};
    video.onFailedToLoad = {this, [this, &facade](const RewardBasedVideoAd::Sender&, const AdFailure& failure) {
                                Post([this, &facade, failure] {
                                    // Cleared first, or the retry below would be refused as
                                    // already loading.
                                    isRewardedVideoAdLoading = false;
                                    // Goes out before the retry, which renews requestRVTime, the
                                    // stamp this failure is measured from.
                                    ReportAdmobAd("", kSlotScene, AdReportAction::LoadFailed, LoadFailureCode());
                                    if (retryCount < kImmediateRetries)
                                        RequestRewardedVideoAd(RVAdUnitId, true);
                                    else
                                        StartAdTimer();
                                    facade.HandleRewardBasedVideoFailedToLoadOldApi(failure);
                                });
                            }};
    video.onOpening = {this, [this, &facade](const RewardBasedVideoAd::Sender&) {
                           Post([this, &facade] {
                               // From here until the close or the watchdog, requests are refused.
                               isRewardVideoOccupied = true;
                               // Otherwise the timer of an earlier opening could free the slot
                               // while this video is still open.
                               Scheduler::Cancel(exceptionTimer);
                               exceptionTimer = Scheduler::After(
                                   kWatchdogSeconds,
                                   {this, &VORKAAdmobManagerOldApiImpl::HandleRewardVideoShowException});
                               isRewardVideoExceptionInvoked = true;
                               // Both flags belong to one video. Left over from the last one, they
                               // would pay a close without a reward or treat a new reward as a
                               // late one.
                               hasRewarded = false;
                               hasClosed = false;
                               facade.HandleRewardBasedVideoOpened({});
                           });
                       }};
    video.onStarted = {this, [this, &facade](const RewardBasedVideoAd::Sender& sender) {
                           Post([this, &facade, sender] {
                               isRewardVideoOccupied = true;
                               AdAutoTestHelper::Post(Step::Started, Kind::RewardedVideo, sender->AdapterClassName());
                               // The Opened row is sent when playback starts; the opening notice
                               // itself sends none.
                               ReportAdmobAd(sender->AdapterClassName(), kSlotScene, AdReportAction::Opened, 0, 0,
                                             rewardVideo);
                               facade.HandleRewardBasedVideoStarted({});
                           });
                       }};
    video.onRewarded = {this, [this, &facade](const RewardBasedVideoAd::Sender& sender, const AdReward& reward) {
                            Post([this, &facade, sender, reward] {
                                // Stored before any call to the facade, so the reward can be read
                                // from here during that call.
                                videoRewardedEventArgs = reward;
                                hasRewarded = true;
                                // Before the close the facade hears of the reward directly. After
                                // it, the reward goes out through FinishRewardedVideoClose below,
                                // once its row has been sent.
                                if (!hasClosed)
                                    facade.HandleRewardBasedVideoRewarded(reward);
                                ReportAdmobAd(sender->AdapterClassName(), kSlotScene, AdReportAction::Rewarded, 0, 0,
                                              rewardVideo);
                                // A close that waits for this reward pays it now, not when the wait ends.
                                if (hasClosed)
                                    FinishRewardedVideoClose();
                            });
                        }};
    video.onClosed = {this, [this, &facade](const RewardBasedVideoAd::Sender& sender) {
                          Post([this, &facade, sender] {
                              // Has to be cleared before the request at the end of this handler,
                              // which an occupied slot would refuse.
                              isRewardVideoOccupied = false;
                              Scheduler::Cancel(exceptionTimer);
                              hasClosed = true;
                              videoCloseEventArgs = std::make_shared<VORKAAdsCustomEvent>(false);
                              // If the reward came first, the close is told at once and marked as
                              // rewarded. If not, it waits 0.5 seconds, and a reward arriving in
                              // that time finds hasClosed set and finishes the close itself.
                              if (hasRewarded) {
                                  videoCloseEventArgs->needRewarded(true);
                                  hasRewarded = false;
                                  facade.HandleRewardBasedVideoClosed(*videoCloseEventArgs);
                              } else {
                                  DelayRewardedVideoClose();
                              }
                              ReportAdmobAd(sender->AdapterClassName(), kSlotScene, AdReportAction::Closed, 0, 0,
                                            rewardVideo);
                              RequestRewardedVideoAd(RVAdUnitId, false);
                          });
                      }};
    video.onLeftApplication = {this, [this, &facade](const RewardBasedVideoAd::Sender& sender) {
                                   Post([this, &facade, sender] {
                                       ReportAdmobAd(sender->AdapterClassName(), kSlotScene,
                                                     AdReportAction::LeftApplication, 0, 0, rewardVideo);
                                       facade.HandleRewardBasedVideoLeftApplication({});
                                   });
                               }};
}

// Runs when no close has cancelled the timer set at the opening. It sends no request itself.
void VORKAAdmobManagerOldApiImpl::HandleRewardVideoShowException() {
    // A video that opened and never closed would otherwise keep every request away until the next show.
    isRewardVideoExceptionInvoked = false;
    isRewardVideoOccupied = false;
}

void VORKAAdmobManagerOldApiImpl::RequestRewardedVideoAd(const std::string& adUnitId, bool isRetry) {
    AdAutoTestHelper::Post(Step::Request, Kind::RewardedVideo, adUnitId);
    // Sent before the stamp below is renewed: with calls at 1000 and 1400, the second row holds
    // 400.
    ReportAdmobAd("", kSlotScene, AdReportAction::RequestCalled);
    lastCallRequestRVTime = Now();
    // An empty id has been reported as a call by now, but gets no row for its outcome and leaves
    // the stored id alone.
    if (adUnitId.empty())
        return AdAutoTestHelper::Post(Step::FailEmpty, Kind::RewardedVideo);
    AdReportAction action = AdReportAction::LoadSent;
    // A loaded video and an occupied slot share one report action, and both win over a load under
    // way.
    if (IsRewardedVideoReady() || isRewardVideoOccupied) {
        action = AdReportAction::RefusedLoaded;
    } else if (isRewardedVideoAdLoading) {
        action = AdReportAction::RefusedLoading;
    } else {
        // A request can come before OnStart, so the ad may still have to be fetched.
        if (!rewardBasedVideo)
            initAdmobRewardedVideo();
        retryCount = isRetry ? retryCount + 1 : 0;
        // Taken over only when a load really goes out, so a refused request does not change the id
        // used by retries and by the request after a close.
        RVAdUnitId = adUnitId;
        rewardBasedVideo->Load(CreateAdRequest(), adUnitId);
        AdAutoTestHelper::Post(Step::LoadSent, Kind::RewardedVideo, adUnitId);
        // Start of the load, from which the Loaded and LoadFailed rows are measured.
        requestRVTime = Now();
        isRewardedVideoAdLoading = true;
    }
    ReportAdmobAd("", kSlotScene, action);
}

bool VORKAAdmobManagerOldApiImpl::ShowRewardedVideoAd(const AdReportFields& report) {
    AdAutoTestHelper::Post(Step::ShowCalled, Kind::RewardedVideo);
    rewardVideo = report;
    // Goes out before lastCallShowRVTime is renewed, so it holds the time since the previous show
    // call.
    ReportAdmobAd("", kSlotScene, AdReportAction::ShowCalled, 0, 0, rewardVideo);
    lastCallShowRVTime = Now();
    if (IsRewardedVideoReady()) {
        isRewardVideoOccupied = false;
        rewardBasedVideo->Show();
        AdAutoTestHelper::Post(Step::Shown, Kind::RewardedVideo);
        return true;
    }
    AdAutoTestHelper::Post(Step::NothingToShow, Kind::RewardedVideo);
    // Frees a slot still marked as occupied, so that this mark does not turn away the request
    // below.
    isRewardVideoOccupied = false;
    // The failure value is 1 while a load is under way and 2 otherwise, read before the new
    // request can set the loading flag.
    ReportAdmobAd("", kSlotScene, AdReportAction::ShowRefused, isRewardedVideoAdLoading ? 1 : 2, 0, rewardVideo);
    RequestRewardedVideoAd(RVAdUnitId, false);
    return false;
}

// Reworks the row's time and failure fields before the base class sends it. The row is a copy, so
// the caller's values stay as they were.
void VORKAAdmobManagerOldApiImpl::ReportAdmobAdData(AdReportRow row) {
    // Rows measure their own times here: from the last call or load of their kind, written before it is updated.
    const std::int64_t now = Now();
    const bool rewarded = row.scene == kSlotScene;
    // A stamp of 0 means that nothing has happened yet and gives 0, not the whole clock value.
    const auto since = [now](std::int64_t then) { return then == 0 ? 0 : now - then; };
    std::int64_t measured = row.reserve1;
    // Rewarded rows drop the time they came with and use the stamps of this class; other scenes
    // keep theirs.
    if (rewarded) {
        measured = row.action == AdReportAction::RequestCalled ? since(lastCallRequestRVTime)
                   : row.action == AdReportAction::ShowCalled  ? since(lastCallShowRVTime)
                   : row.action == AdReportAction::Loaded || row.action == AdReportAction::LoadFailed
                       ? since(requestRVTime)
                       : 0;
    }
    // Only these four actions carry a time. A Closed row, for example, leaves with reserve1 at 0
    // whatever it came with.
    const bool timed = row.action == AdReportAction::RequestCalled || row.action == AdReportAction::ShowCalled ||
                       row.action == AdReportAction::Loaded || row.action == AdReportAction::LoadFailed;
    row.reserve1 = timed ? measured : 0;
    // The failure value is copied for refused shows alone: a refusal with 2 gives reserve2 2,
    // while a failed load gives 0.
    row.reserve2 = row.action == AdReportAction::ShowRefused ? row.failure : 0;
    if (row.scene == AdReportScene::Native &&
        (row.action == AdReportAction::RequestCalled || row.action == AdReportAction::Loaded)) {
        // Native requests and loads carry their time in scene1 instead: a load measured at 800
        // leaves with scene1 800 and reserve1 0.
        row.show.scene1 = measured;
        row.reserve1 = 0;
    }
    // Failed interstitial and banner loads go out without an adapter name, even if the row came
    // with one.
    if (row.action == AdReportAction::LoadFailed &&
        (row.scene == AdReportScene::Interstitial || row.scene == AdReportScene::Banner))
        row.adapter.clear();
    VORKAAdmobManagerImpl::ReportAdmobAdData(std::move(row));
}

} // namespace vexa
