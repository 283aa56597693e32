/*
 * Checks what the SDK layer reports, requests and pays out, by feeding it events and reading back
 * the trace. Most tests set up the player's record, account age or clock, call the hub or a
 * tracker, and compare what Names and Bodies gather with exact text, so the order of events counts
 * too. A video's end is played by calling RewradADFinished by hand, which makes the moment between
 * request and finish open to test.
 */
#include "sdk/SDKManager.h"

#include "config/CommonTools.h"
#include "data/ResultData.h"
#include "platform/engine/Device.h"
#include "sdk/SDKHelper.h"
#include "sdk/StatisticsOfClicks.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "sdk/bridges/VorkaNativeUtil.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

class SDKManagerTest : public PlayerTest {
protected:
    // The age is the distance between the creation time, kept as text in milliseconds, and the
    // server's clock. For 2 days the stored time lies 172,800,000 ms back, and skipping the clock
    // forward afterwards makes the account older still.
    static void MakeAccountDaysOld(int days) {
        GlobalData::SafeModifyValue([days](GameRecord& record) {
            record.CreateTime = std::to_string(CommonTools::ServerNow() - days * kMillisecondsPerDay);
        });
    }

    /// "x" for each of six level ends that is followed by an interstitial, "." for the others.
    static std::string Pacing(GameMode mode, int level) {
        // This changes only the player's record. The counts of level ends live in the
        // StatisticsOfClicks singleton and run on from one call of Pacing to the next.
        ReachLevel(level);
        std::string ads;
        for (int end = 0; end < 6; ++end)
            ads += StatisticsOfClicks::Instance().CheckLookAD(mode) ? 'x' : '.';
        return ads;
    }

    SDKManager& sdk = SDKManager::Instance();
};

TEST(VorkaNativeUtilTest, TheLanguageIsTheLocalesFirstPartAndIndonesianHasItsOldCode) {
    const Engine engine;
    // Both separators occur, underscore and hyphen, and a locale with neither is taken whole.
    const std::pair<const char*, const char*> cases[] = {
        {"id_ID.UTF-8", "in"}, {"in_ID", "in"}, {"zh_TW", "zh"}, {"pt-BR", "pt"}, {"en", "en"}};
    for (const auto& [locale, language] : cases) {
        Device::Current().locale = locale;
        EXPECT_EQ(VorkaNativeUtil::GetLanguage(), language) << locale;
    }
}

TEST(SDKHelperTest, TheStruckOutPriceMultipliesTheAmount) {
    // The text before the first digit is kept and the text after the number is dropped. A last
    // separator with one or two digits behind it marks decimals, and the result then has two; the
    // others only group. The 2.5 billion row doubles to more than 32 bits can hold. Without a
    // digit the whole text counts as prefix and the amount as zero.
    const std::pair<const char*, const char*> doubled[] = {
        {"US$4.99", "US$9.98"},
        {"€ 12", "€ 24"},
        {"4,99 €", "9.98"},
        {"$0.5", "$1.00"},
        {"$1,299.00", "$2598.00"},
        {"1.299,05 kr", "2598.10"},
        {"Rp 2.500.000.000", "Rp 5000000000"},
        {"free", "free0.00"},
    };
    for (const auto& [price, expected] : doubled)
        EXPECT_EQ(SDKHelper::GetShowPrice(price, 2), expected);
}

// Levels 15 and 16, 40 and 41, and 100 and 101 stand on either side of a change in pace. Weekly
// shows ads at level 3 already, so the start after level 15 does not hold for it.
TEST_F(SDKManagerTest, InterstitialsComeMoreOftenInLaterLevels) {
    EXPECT_EQ(Pacing(GameMode::Normal, 15), "......");
    EXPECT_EQ(Pacing(GameMode::Weekly, 3), ".x.x.x");
    StatisticsOfClicks::Instance().CheckLookAD(GameMode::StarCollect); // Has a count of its own.
    // Each expected row with ads ends on an "x", so the next one starts from a fresh count. Had
    // the StarCollect end above been added to this count, the row would read ".x..x.".
    EXPECT_EQ(Pacing(GameMode::Normal, 16), "..x..x");
    EXPECT_EQ(Pacing(GameMode::ClearOneLife, 40), "..x..x");
    EXPECT_EQ(Pacing(GameMode::Combine, 41), ".x.x.x");
    EXPECT_EQ(Pacing(GameMode::Normal, 100), ".x.x.x");
    EXPECT_EQ(Pacing(GameMode::Normal, 101), "xxxxxx");
}

TEST_F(SDKManagerTest, AFinishedVideoIsCountedAndRewardsOnlyTheLatestRequest) {
    MakeAccountDaysOld(0);
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "4"});
    int rewards = 0;
    // The second request replaces this one before any video finishes, so its callback must not
    // run.
    sdk.ShowRewardedAd([] { FAIL(); }, RewardADSource::Sign);
    sdk.ShowRewardedAd([&](bool earned) { rewards += earned; }, RewardADSource::Shop);
    // Clearing with a callback other than the waiting one must leave the Shop request in place.
    sdk.ClearRewardedAdEvent([] {});
    sdk.Ads().RewradADFinished(true);
    sdk.Ads().RewradADFinished(false);

    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Bodies("request", "saveRewardedVideo"), R"({"count":5})");
    // An account of age 0 is inside both the first-day and the three-day window, so the fifth
    // video (4 stored, plus this one) gives both milestones.
    EXPECT_EQ(Names("analytics"), "firstday_invideo5 3days_invideo5 qd_Invideo ad_view");
}

TEST_F(SDKManagerTest, AVideoPaysThroughItsGrantAfterItsScreenHasGoneAndIsCountedOnlyWhenItPaid) {
    MakeAccountDaysOld(0);
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "0"});
    int grants = 0;
    // The same object goes to the show and the clear call, because a clear takes away only the
    // callback it names.
    const RewardCallback screen = [](bool) { FAIL(); };
    sdk.ShowRewardedAd(screen, RewardADSource::Shop, {}, [&] { ++grants; });
    sdk.ClearRewardedAdEvent(screen);
    sdk.Ads().RewradADFinished(true);
    // A screen that pays by itself and has gone: nobody takes the reward, so the video is no watched one.
    sdk.ShowRewardedAd(screen, RewardADSource::Sign);
    sdk.ClearRewardedAdEvent(screen);
    sdk.Ads().RewradADFinished(true);
    // Closed early: the grant does not run.
    sdk.ShowRewardedAd(nullptr, RewardADSource::Shop, {}, [&] { ++grants; });
    sdk.Ads().RewradADFinished(false);

    // Three videos were shown, but only the first both finished and had something left to pay, so
    // grants, saved count and analytics each stand at one.
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Bodies("request", "saveRewardedVideo"), R"({"count":1})");
    EXPECT_EQ(Bodies("analytics", "qd_Invideo"), R"({"video_id":1,"top_level":1})");
}

TEST_F(SDKManagerTest, AVideoPaysEvenWhenItsCountIsGarbled) {
    // A count that is no number gives nothing to add to, so no new count is sent, yet the reward
    // must not depend on that.
    GlobalData::UpdateUserData("afData", UserData{"lookRewardedVideoCount", "four"});
    bool rewarded = false;
    sdk.ShowRewardedAd([&](bool earned) { rewarded = earned; }, RewardADSource::Shop);
    sdk.Ads().RewradADFinished(true);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(Names("request"), "");
}

TEST_F(SDKManagerTest, LevelMilestonesDependOnTheDayOfPlay) {
    // Each row is the account's age in days, the level, and the events expected. Level 100 at age
    // 0 counts for both windows, level 105 at age 2 only for the three-day one, and age 3 is past
    // both.
    const std::tuple<int, int, const char*> cases[] = {
        {0, 100, "firstday_stage100 3days_stage100"},
        {0, 101, ""},
        {1, 7, ""},
        {2, 105, "3days_stage105"},
        {2, 505, ""},
        {3, 5, ""},
    };
    for (const auto& [daysOld, level, events] : cases) {
        MakeAccountDaysOld(daysOld);
        // Without this, the events of earlier rows would still be in the trace and the comparison
        // would fail.
        Forget();
        sdk.FirstLevel(level);
        EXPECT_EQ(Names("analytics"), events) << daysOld << ' ' << level;
    }
}

TEST_F(SDKManagerTest, ReturnsAreReportedOnceOnTheDaysThatMatter) {
    MakeAccountDaysOld(3);
    for (int day = 3; day <= 5; ++day) {
        sdk.Login();
        // The second login of the same day must add nothing.
        sdk.Login();
        // The creation time stays put while the clock moves on a day, so the passes see ages 3, 4
        // and 5, of which 4 is not reported.
        SkipSeconds(86'400);
    }
    EXPECT_EQ(Names("analytics"), "retention_day3 retention_day5");
}

TEST_F(SDKManagerTest, ACampaignResultIsReportedAndNotedInTheRecord) {
    AnalyticsThinkingdata::Instance().TrackLevelInfo({.bSuc = true,
                                                      .maxLevel = 9,
                                                      .currentLevel = 8,
                                                      .score = 700,
                                                      .star = 2,
                                                      .level_time = 45,
                                                      .EnterType = 1,
                                                      .shoot_brick_count = 30,
                                                      .use_item = 1,
                                                      .ball_id = 2001,
                                                      .use_item_list = {0, 4}});
    EXPECT_EQ(Bodies("analytics", "qd_stage"),
              R"({"level_name":8,"star":2,"first_time":1,"passed":0,"duration":45,"score":700,"state":1,)"
              R"("square_num":30,"top_level":9,"item_if":1,"item_1":0,"item_2":4,"ball_name":2001})");
    // The record takes the level just played, 8, and not the maxLevel of 9 that is reported as
    // top_level.
    EXPECT_EQ(GlobalData::EnterMaxLevel(), 8);
}

TEST_F(SDKManagerTest, AReportRowBecomesPairsOfTexts) {
    // A key with an empty value is kept as empty text, while a piece without "=" is dropped.
    // Numbers stay texts, so 1 arrives in quotes.
    AnalyticsThinkingdata::Instance().BreakDownReportRow("table", "a=1&b=&c");
    EXPECT_EQ(Bodies("analytics", "table"), R"({"a":"1","b":""})");
}

} // namespace
} // namespace vexa
