/*
 * Tests the ads layer from the game's calls down to the report rows, against a local ad network
 * whose fills, answers and late rewards are scripted. A show call puts up a card, the card's
 * finish or close comes back over the next frames, and the callback then hears whether a reward
 * was earned. Time moves when a test runs frames or seconds, so the order of scripting, showing
 * and running matters. Rows are gathered through the shared report channel, and some tests empty
 * them first to see just their own steps.
 */
#include "platform/base/Text.h"
#include "platform/engine/Scene.h"
#include "platform/services/LocalAds.h"
#include "sdk/NativeUI.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/AdAutoTestHelper.h"
#include "sdk/ads/AdReport.h"
#include "sdk/ads/PangleAD.h"
#include "sdk/ads/VORKAAdmobManager.h"
#include "sdk/ads/VORKAAdmobManagerImpl.h"
#include "sdk/ads/VORKAMainThreadDispatcher.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

/// The ads layer on its house cards, with somewhere to show them and its report rows caught.
class AdsTest : public PlayerTest {
protected:
    AdsTest() {
        SceneObject::Create("UIRoot");
        AdReportChannel::Get().reportData = [this](const std::string&, const std::string& row) { rows.push_back(row); };
        RunFrames(4);
    }

    static LocalAds& Network() { return Engine::Service<LocalAds>(); }
    static VORKAAdmobManager& Ads() { return VORKAAdmobManager::Instance(); }

    /// "scene:action" of each row since the last call, with the duration where it is not 0.
    std::string Steps() {
        std::vector<std::string> steps;
        for (const std::string& row : std::exchange(rows, {})) {
            // The key is searched with its & and =, so "scene" does not match "scene1", and the
            // two added characters skip past both signs. In "&scene=5&action=104&" the key "scene"
            // gives "5". The key must be in the row and cannot be its first field, which has no &
            // before it.
            const auto field = [&row](const std::string& key) {
                const std::size_t at = row.find("&" + key + "=") + key.size() + 2;
                return row.substr(at, row.find('&', at) - at);
            };
            const std::string duration = field("reserve1");
            steps.push_back(field("scene") + ":" + field("action") + (duration == "0" ? "" : "/" + duration));
        }
        return text::Join(steps, " ");
    }

    std::vector<std::string> rows;
};

TEST(AdDispatcherTest, RunsWhatIsQueuedInTheNextFrameOldestFirst) {
    Engine engine;
    std::string ran;
    VORKAMainThreadDispatcher::RunOnMainThread([&] { ran += 'a'; });
    VORKAMainThreadDispatcher::RunOnMainThread([&] {
        ran += 'b';
        // Queued while the frame is already running its actions, so it waits for the next one:
        // "ab" first, then "abd".
        VORKAMainThreadDispatcher::RunOnMainThread([&] { ran += 'd'; });
    });
    VORKAMainThreadDispatcher::RunOnMainThread([&] { ran += 'c'; }, 0.5F);
    // The exception must stay inside the dispatcher: RunFrame returns normally and later actions
    // still run.
    VORKAMainThreadDispatcher::RunOnMainThread([&] { throw std::runtime_error("a failing action"); });
    VORKAMainThreadDispatcher::RunOnMainThread(nullptr);
    // The four are a, b, c and the throwing one; the null action is not queued, and d does not
    // exist until b runs.
    EXPECT_EQ(VORKAMainThreadDispatcher::Instance().Pending(), 4U);

    engine.RunFrame();
    EXPECT_EQ(ran, "ab");
    engine.RunFrame();
    EXPECT_EQ(ran, "abd");
    for (int frame = 0; frame < 30; ++frame)
        engine.RunFrame();
    EXPECT_EQ(ran, "abdc");
    EXPECT_EQ(VORKAMainThreadDispatcher::Instance().Pending(), 0U);
}

TEST_F(AdsTest, AWatchedVideoRewardsThePendingCallbackOnceAndAClosedOneDoesNot) {
    // With the saved count at 0, the one watched video below must send a count of 1.
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "0"});
    ASSERT_TRUE(SDKManager::Instance().IsRewardedVideoReady());
    std::vector<bool> answers;
    SDKManager::Instance().ShowRewardedAd([&](bool earned) { answers.push_back(earned); }, RewardADSource::Shop);
    RunFrames(2);
    ASSERT_NE(Network().ShownCard(), nullptr);
    RunSeconds(AdCard::kRewardedSeconds + 0.1);
    EXPECT_TRUE(answers.empty()) << "the reward waits for the close";
    Network().ShownCard()->Close();
    // Six frames are enough when the reward came before the close; the early close further down is
    // still unanswered after the same six.
    RunFrames(6);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Bodies("request", "saveRewardedVideo"), R"({"count":1})");

    // A card closed early tells its close only once the half second for a late reward has passed.
    RunFrames(4);
    ASSERT_TRUE(SDKManager::Instance().IsRewardedVideoReady());
    SDKManager::Instance().ShowRewardedAd([&](bool earned) { answers.push_back(earned); }, RewardADSource::Shop);
    RunFrames(2);
    Network().ShownCard()->Close();
    RunFrames(6);
    EXPECT_EQ(answers.size(), 1U);
    RunSeconds(0.5);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(Names("request"), "saveRewardedVideo");
}

TEST_F(AdsTest, EachVideosCloseAnswersItsOwnCallback) {
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "0"});
    std::vector<std::string> answers;
    const auto show = [&answers](const std::string& who) {
        ASSERT_TRUE(SDKManager::Instance().IsRewardedVideoReady());
        SDKManager::Instance().ShowRewardedAd(
            [&answers, who](bool earned) { answers.push_back(who + (earned ? "+" : "-")); }, RewardADSource::Shop);
    };
    // The next video is asked for while the first still waits for a late reward: it is shown once that wait is over.
    show("a");
    RunFrames(2);
    Network().ShownCard()->Close();
    RunSeconds(0.2);
    show("b");
    EXPECT_TRUE(answers.empty()) << "the first close still waits for its reward";
    // 0.2 + 0.4 seconds passes the half second allowed for a late reward, so the first video is
    // settled as not earned before the second card goes up.
    RunSeconds(0.4);
    EXPECT_EQ(answers, std::vector<std::string>{"a-"});
    RunFrames(2);
    Network().ShownCard()->Finish();
    RunSeconds(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"a-", "b+"}));

    // A reward told after its video's close was settled does not count for the next video.
    answers.clear();
    // The reward for c comes 0.7 seconds after its finish, but c is settled at 0.5. At 0.6 the
    // test asks for d, so the reward lands while d is being handled and must not turn its answer
    // into "d+".
    Network().ScriptLateReward(0.7);
    show("c");
    RunFrames(2);
    Network().ShownCard()->Finish();
    RunSeconds(0.6);
    Network().ScriptLateReward(std::nullopt);
    show("d");
    RunFrames(2);
    Network().ShownCard()->Close();
    RunSeconds(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"c-", "d-"}));
}

TEST_F(AdsTest, AVideoAskedForWhileTheLastWaitsForItsRewardLeavesThatRewardToIt) {
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "0"});
    std::vector<std::string> answers;
    std::string grants;
    const auto show = [&answers, &grants](const std::string& who) {
        SDKManager::Instance().ShowRewardedAd(
            [&answers, who](bool earned) { answers.push_back(who + (earned ? "+" : "-")); }, RewardADSource::Shop, {},
            [&grants, who] { grants += who; });
    };
    show("a");
    RunFrames(2);
    // The reward is due 0.3 seconds after the finish and b is asked for at 0.1, so it arrives with
    // both requests open. It must go to a, whose wait ends before b is shown.
    Network().ScriptLateReward(0.3);
    Network().ShownCard()->Finish();
    RunSeconds(0.1);
    Network().ScriptLateReward(std::nullopt);
    show("b");
    RunSeconds(0.5);
    EXPECT_EQ(answers, std::vector<std::string>{"a+"}) << "the first video was watched to its end";
    // The grant callback runs for an earned reward alone: a appears once, and b's early close adds
    // nothing.
    EXPECT_EQ(grants, "a");
    RunFrames(2);
    ASSERT_NE(Network().ShownCard(), nullptr) << "the second is shown once the first has been told";
    Network().ShownCard()->Close();
    RunSeconds(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"a+", "b-"}));
    EXPECT_EQ(grants, "a");
    EXPECT_EQ(Bodies("request", "saveRewardedVideo"), R"({"count":1})");
}

TEST_F(AdsTest, ARewardToldAfterTheCloseCountsWithinHalfASecond) {
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "0"});
    Network().ScriptVideo(LocalAds::Answer::Finish, false);
    // 0.0 tells the reward after the close but without a wait, 0.3 falls within the half second,
    // and 0.7 comes after the answer has been given.
    for (const auto& [delay, earned] : {std::pair{0.0, true}, {0.3, true}, {0.7, false}}) {
        Network().ScriptLateReward(delay);
        std::vector<bool> answers;
        ASSERT_TRUE(SDKManager::Instance().IsRewardedVideoReady());
        SDKManager::Instance().ShowRewardedAd([&answers](bool got) { answers.push_back(got); }, RewardADSource::Shop);
        RunSeconds(2);
        EXPECT_EQ(answers, std::vector<bool>{earned}) << "reward told " << delay << " s after the close";
    }
}

TEST_F(AdsTest, AVideoThatCannotShowIsAnsweredAsNotWatched) {
    Network().ScriptVideo(LocalAds::Answer::Ask, true);
    Network().Script(LocalAds::Fill::NoShow);
    std::vector<bool> answers;
    SDKManager::Instance().ShowRewardedAd([&](bool earned) { answers.push_back(earned); }, RewardADSource::Sign);
    RunSeconds(2);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(Network().ShownCard(), nullptr);
}

TEST_F(AdsTest, TheTwoRewardedTiersTakeTurns) {
    Network().ScriptVideo(LocalAds::Answer::Finish, false);
    std::vector<std::string> shows;
    for (int show = 0; show < 3; ++show) {
        Steps();
        ASSERT_TRUE(Ads().ShowRewardedVideoAd());
        for (const std::string& step : text::Split(Steps(), ' '))
            if (step.starts_with("5:102"))
                shows.push_back(step);
        RunSeconds(10);
    }
    // Each tier counts the time since its own last show: high, low, then high again twenty seconds on.
    EXPECT_EQ(shows, (std::vector<std::string>{"5:102", "5:102", "5:102/20"}));
}

TEST_F(AdsTest, AVideoThatNeverClosesFreesItsTierAfterAMinute) {
    ASSERT_TRUE(Ads().ShowRewardedVideoAd());
    RunSeconds(30);
    Steps();
    Ads().RequestRewardedVideoAd("house-vexa-rewarded");
    EXPECT_TRUE(Steps().starts_with("5:101/30 5:105")) << "the tier on screen is not asked for";
    RunSeconds(31);
    // 30 + 31 seconds passes the minute, which frees the tier without a close. The row says 31,
    // not 61, because it counts from the request above.
    Ads().RequestRewardedVideoAd("house-vexa-rewarded");
    EXPECT_TRUE(Steps().starts_with("5:101/31 5:8"));
}

TEST_F(AdsTest, AFailedInterstitialIsRetriedThreeTimesThenByTheTimer) {
    // The loaded one is shown and closed at once; every load after it fails.
    Network().ScriptInterstitial(LocalAds::Answer::Close, true);
    Steps();
    EXPECT_TRUE(Ads().ShowInterstitialAd({.cid = 20}));
    RunFrames(16);
    const std::string steps = Steps();
    // The four pairs of 101 and 8 are loads, and each ends in a 104, the failed load. The last two
    // failures follow each other with no load between them: the immediate tries are used up and
    // the timer takes over. Only the start is compared, so rows after it may vary.
    EXPECT_TRUE(steps.starts_with("1:102 1:1 1:7 1:101 1:8 1:101 1:8 1:104 1:101 1:8 1:104 1:101 1:8 1:104 1:104"))
        << steps;
    EXPECT_TRUE(VORKAAdmobManagerImpl::IsAdTimerRunning());
}

TEST_F(AdsTest, WhatFailedOfflineIsAskedForAgainWhenTheNetworkIsBack) {
    Network().Script(LocalAds::Fill::Offline);
    Network().ScriptInterstitial(LocalAds::Answer::Close, false);
    // Uses up the ad that was loaded at the start, so that the next load has to fail offline.
    Ads().ShowInterstitialAd();
    RunFrames(16);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    EXPECT_NE(Steps().find("1:104"), std::string::npos);

    Network().Script(LocalAds::Fill::Always);
    // The test makes no request itself; the layer has to notice the network and load again within
    // these frames.
    RunFrames(6);
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(AdsTest, WithdrawnConsentMakesLaterRequestsNonPersonal) {
    SDKManager::Instance().CloseSpecialAD();
    Forget();
    SDKManager::Instance().ShowBannerAd();
    EXPECT_EQ(Bodies("ad", "load"), R"({"kind":"banner","unit":"house-vexa-banner","extras":{"npa":"1"}})");
    EXPECT_FALSE(VORKAAdmobManager::GetGDPRAgreedStaus());
}

TEST_F(AdsTest, ABannerThatLoadsForAnAdFreePlayerIsHidden) {
    GlobalData::AddProp(PropId::ADFree, 1);
    SDKManager::Instance().ShowBannerAd();
    RunFrames(4);
    EXPECT_FALSE(Network().IsBannerShown());
}

TEST(AdReportTest, ARowHasEveryFieldInOrder) {
    Engine engine;
    const AdReportRow row{.adapter = "com.vexa.ads.mediation.IronSourceRewardedAdapter",
                          .scene = AdReportScene::RewardedVideo,
                          .action = AdReportAction::LoadFailed,
                          .failure = 4,
                          .reserve1 = 3,
                          .reserve2 = 4,
                          .show = {.scene1 = 1LL << 40, .cid = 2, .completion = 3, .retry_show = 4}};
    // Both time fields take the one timestamp passed in, ad_source is worked out from the
    // adapter's name, and scene1 needs 64 bits: 1 << 40 is 1099511627776. The order counts because
    // the whole string is compared, and the single-slot fixture below relies on ad_source
    // following action.
    EXPECT_EQ(BuildAdReportRow(row, 1'780'315'200),
              "uptime2=1780315200&player_time=1780315200&scene=5&action=104&ad_source=4&commercial=1&failure=4"
              "&remove_ads=0&reserve1=3&reserve2=4&reserve3=com.vexa.ads.mediation.IronSourceRewardedAdapter"
              "&reserve4=2.0.0&scene1=1099511627776&cid=2&completion=3&retry_show=4&mediation_type=1");
    EXPECT_EQ(AdNetworkSourceOf(""), 0);
    EXPECT_EQ(AdNetworkSourceOf("com.vorka.ad.Interstitial.AdxAdsNew"), 2);
    EXPECT_EQ(AdNetworkSourceOf("SomeUnknownAdapter"), 0);
}

TEST(NativeAdTest, ATallPictureIsShownAtTheCardsWidth) {
    const NativeUI view;
    // The height keeps the picture's shape at width 410 and drops the fraction: 800 * 410 / 600 is
    // 546.67, giving 546.
    EXPECT_EQ(view.VerticalSize(600, 800), Vec2(410, 546));
    EXPECT_EQ(view.VerticalSize(500, 500), Vec2(410, 410));
}

TEST(SecondAdNetworkTest, ItsAdsAreScaledToTheScreen) {
    PangleAD pangle;
    pangle.SetScreenInfo(720, 1280);
    EXPECT_FLOAT_EQ(pangle.banner_height, 93.333336F);
    // The banner's y and height add up to the screen height, 1186.67 + 93.33 = 1280, and the
    // native ad is centred across, (720 - 566.67) / 2 = 76.67.
    EXPECT_FLOAT_EQ(pangle.banner_y, 1186.6666F);
    EXPECT_FLOAT_EQ(pangle.screen_native_width, 566.66669F);
    EXPECT_FLOAT_EQ(pangle.native_x, 76.666656F);
    EXPECT_FLOAT_EQ(pangle.native_y, 454.66666F);
    EXPECT_TRUE(pangle.IsRewardedVideoReady());
}

} // namespace
} // namespace vexa

namespace vexa {
namespace {

/// The single-slot implementation, which the game keeps ready but does not choose.
class SingleSlotAdsTest : public FrameworkTest {
protected:
    SingleSlotAdsTest() {
        SceneObject::Create("UIRoot");
        AdReportChannel::Get().reportData = [this](const std::string&, const std::string& row) {
            // Only rewarded video rows (scene 5) are kept, cut down to the action code. The 8 is
            // the length of "&action=", and the cut ends at "&ad_source", so it needs that field
            // to come right after: "&action=102&ad_source=" gives "102".
            if (row.find("&scene=5&") != std::string::npos)
                actions.push_back(
                    row.substr(row.find("&action=") + 8, row.find("&ad_source") - row.find("&action=") - 8));
        };
        // The report hook above must be in place first, because the test expects the rows of the
        // opening load. "high|low" is one unit name to this implementation, not two tiers.
        VORKAAdmobManager::Initialize("app", "interstitial", "high|low", "banner", true, 15, false);
        VORKAAdmobManager::Instance().VORKAAdmobRewardVideoOnAdClosed.Add(
            [this](const void*, const VORKAAdsCustomEvent& closed) { closes.push_back(closed.needRewarded()); });
        RunFrames(4);
    }

    std::string Actions() { return text::Join(std::exchange(actions, {}), " "); }

    std::vector<std::string> actions;
    std::vector<bool> closes;
    // Being a member, it is already recording when the constructor body starts the first load,
    // whose trace the test looks up.
    Trace::Recorder recorder;
};

TEST_F(SingleSlotAdsTest, OneSlotLoadsTheWholeUnitAndReportsEachShowCall) {
    VORKAAdmobManager& ads = VORKAAdmobManager::Instance();
    EXPECT_EQ(Actions(), "101 8 103");
    ASSERT_TRUE(ads.IsRewardedVideoReady());
    bool loadedWhole = false;
    for (const TraceEvent& event : recorder.Take())
        loadedWhole |= event.name == "load" && event.body.Dump().find(R"("unit":"high|low")") != std::string::npos;
    EXPECT_TRUE(loadedWhole);

    Engine::Service<LocalAds>().ScriptVideo(LocalAds::Answer::Finish, false);
    EXPECT_TRUE(ads.ShowRewardedVideoAd());
    EXPECT_EQ(Actions(), "102");
    // While it shows, the slot has nothing loaded: the call is refused and loads the next one at once.
    EXPECT_FALSE(ads.ShowRewardedVideoAd());
    EXPECT_EQ(Actions(), "102 10 101 8");
    RunFrames(8);
    EXPECT_EQ(closes, std::vector<bool>{true});
    // The second video's 103 comes in before the first one's 7. The request after the close
    // therefore finds the slot filled and ends in 105 with no 8, so nothing is loaded twice.
    EXPECT_EQ(Actions(), "3 103 4 7 101 105");
}

} // namespace
} // namespace vexa

namespace vexa {
namespace {

/// An implementation whose reward flag and records the test sets.
class FlagsOnly final : public VORKAAdInterface {
public:
    bool IsHasRewarded() const override { return rewarded; }
    void setHasRewarded(bool has) override { rewarded = has; }
    std::shared_ptr<VORKAAdsCustomEvent> getVideoCloseEventArgs() const override { return closeRecord; }
    std::optional<AdReward> getvideoRewardedEventArgs() const override { return reward; }

    bool rewarded = false;
    std::shared_ptr<VORKAAdsCustomEvent> closeRecord = std::make_shared<VORKAAdsCustomEvent>();
    std::optional<AdReward> reward;
};

TEST(AdFacadeTest, TheDelayedCloseTellsALateRewardFirst) {
    Engine engine;
    FlagsOnly& impl = SceneObject::Create("AdmobUtil").Add<FlagsOnly>();
    VORKAAdmobManager& ads = VORKAAdmobManager::Instance();
    VORKAAdmobManager::SetImplementation(impl);
    std::string heard;
    ads.VORKAAdmobRewardVideoOnAdRewarded.Add(
        [&](const void*, const AdReward& reward) { heard += fmt::format("reward {} ", reward.amount); });

    // With nobody to hear the close, a late reward is still told, and the flag stays for the next video to clear.
    impl.rewarded = true;
    impl.reward = AdReward{"coins", 5};
    ads.DelayHandleRewardBasedVideoClosed();
    EXPECT_EQ(heard, "reward 5 ");
    EXPECT_TRUE(impl.rewarded);

    ads.VORKAAdmobRewardVideoOnAdClosed.Add([&](const void*, const VORKAAdsCustomEvent& closed) {
        heard += closed.needRewarded() ? "earned" : "not earned";
    });
    heard.clear();
    // Order matters here: the reward is told before the close, and the flag is read for the close
    // before being cleared.
    ads.DelayHandleRewardBasedVideoClosed();
    EXPECT_EQ(heard, "reward 5 earned");
    EXPECT_FALSE(impl.rewarded);

    heard.clear();
    impl.closeRecord = nullptr;
    // The flag is down by now, so the stored reward of 5 is not told again. A null record still
    // produces a close event, one that says no reward was earned.
    ads.DelayHandleRewardBasedVideoClosed();
    EXPECT_EQ(heard, "not earned");
}

} // namespace
} // namespace vexa

namespace vexa {
namespace {

TEST(AdTestReporterTest, APostThatCannotGoAnswersAtOnce) {
    Engine engine;
    std::vector<AdAutoTestHelper::HttpResponseMessage> replies;
    const auto keep = [&](const AdAutoTestHelper::HttpResponseMessage& reply) { replies.push_back(reply); };
    Engine::Service<LocalAds>().Script(LocalAds::Fill::Offline);
    AdAutoTestHelper::CreateRequest("https://example.invalid/log", Json::Object{{"log_info", "x"}}, keep, "POST");
    Engine::Service<LocalAds>().Script(LocalAds::Fill::Always);
    AdAutoTestHelper::CreateRequest("", Json::Object{{"log_info", "x"}}, keep, "POST");
    // No frame has run since the calls, so both replies must have come from inside CreateRequest.
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[0].code, -1);
    EXPECT_EQ(replies[1].code, -1);
    EXPECT_EQ(replies[1].message, "http error");
    EXPECT_EQ(AdAutoTestHelper::TextOf(AdTestStep::FailOccupied, AdTestKind::RewardedVideo),
              "RequestRewardedVideoAd execute fail    ad is occupied");
}

} // namespace
} // namespace vexa
