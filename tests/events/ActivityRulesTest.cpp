/*
 * Checks when the timed events open and close, what they credit and what they store, by putting a
 * schedule and a player record in place and watching the events react. The fixtures share
 * GlobalData and Prefs with the events: a test writes settings, stored progress or a schedule row
 * there, then calls an update method or sends a message through ActivityManager. Order matters,
 * because the tests bring settings and stored state in before the step that should read them.
 * Results are read back from the event, from the stored texts, or from the names of the requests
 * sent.
 */
#include <set>

#include <gmock/gmock.h>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "events/ActivityManager.h"
#include "events/addball/Activity_AddBall.h"
#include "events/bank/Activity_PigRank.h"
#include "events/offers/Activity_ExclusiveOffer.h"
#include "events/offers/Activity_GiftPack.h"
#include "events/onelife/Activity_ClearOneLife.h"
#include "events/star/Activity_StarCollect.h"
#include "events/timechest/Activity_TimeChest.h"
#include "events/weekly/Activity_Weekly.h"
#include "game/GameManager.h"
#include "platform/engine/Prefs.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

/// One round of an event in the backend's schedule, running now or already over.
void Schedule(const char* activityId, bool isRunning, std::string confige, const char* round = "7") {
    // Both kinds of round opened two hours ago. One that is over closed an hour ago, so its times
    // are still in order and only the present moment lies outside them. Times are server
    // milliseconds written as text.
    const std::int64_t now = CommonTools::ServerNow();
    ActivityData row;
    row.activityId = activityId;
    row.openTime = std::to_string(now - 2 * kMillisecondsPerHour);
    row.closeTime = std::to_string(isRunning ? now + 100 * kMillisecondsPerHour : now - kMillisecondsPerHour);
    row.confige = std::move(confige);
    row.openNum = round;
    GlobalData::SaveActivityData({row});
}

// Stored values are text, numbers too, so a caller converts them first. The event sees the change
// only when it next reads its record.
void StoreActivityState(const char* key, std::string value) {
    GlobalData::UpdateUserData(UserMainKey::Activity, UserData{key, std::move(value)});
}

struct ActivityManagerTest : PlayerTest {
    ActivityManagerTest() { AddModule(ActivityManager::Instance()); }
};

TEST_F(ActivityManagerTest, FindsAnEventByItsIdOrByItsVeryClass) {
    ASSERT_NE(ActivityManager::GetActivity<Activity_TimeChest>(), nullptr);
    EXPECT_TRUE(ActivityManager::GetActivity<Activity_TimeChest>()->IsOpen());
    EXPECT_FALSE(ActivityManager::IsOpen("")); // the events of the device alone have no id
    EXPECT_FALSE(ActivityManager::IsOpen("nothing"));
    EXPECT_EQ(ActivityManager::RemainTime("nothing"), 0);
    // Lookup by type wants the exact class. A base class gives null instead of the first event
    // that derives from it, so no caller gets an arbitrary event.
    EXPECT_EQ(ActivityManager::GetActivity<Activity>(), nullptr);
    EXPECT_EQ(ActivityManager::GetActivity<EnergyActivity>(), nullptr);
}

TEST_F(ActivityManagerTest, TicksOnceForEachFullSecond) {
    int ticks = 0;
    Observer<DataEvt> observer;
    observer.BindEvt(DataEvt::ActivityTime, [&] { ++ticks; });
    GlobalData::Instance().subject.Register(observer);
    // Waiting for a first tick lines the test up with the start of a second. Without it the 0.95
    // seconds below could cross a boundary and count a tick. From there 0.95 + 2 = 2.95 seconds
    // hold two full ones.
    while (ticks == 0)
        RunFrames();
    ticks = 0;
    RunSeconds(0.95);
    EXPECT_EQ(ticks, 0);
    RunSeconds(2);
    EXPECT_EQ(ticks, 2);
}

struct CoinBankTest : PlayerTest {
    // The only band opens at level 12, so the fixture's level 20 falls into it. A first pass pays
    // 60, 80 or 100 coins for one, two or three stars.
    static constexpr const char* kBands = R"([{"ID":"1","productId":"18","openLevel":12,"oneStarCoin":60,
        "twoStarCoin":80,"threeStarCoin":100,"minCoin":1000,"maxCoin":1500}])";

    // A step of -1 with 0 coins is the state in which no band has been chosen yet, the same that a
    // lost round leaves behind. Level, state and schedule must be in place before Init, which
    // opens the bank on them.
    CoinBankTest() {
        ReachLevel(20);
        StoreActivityState(UserDataKey::PigRankStep, "-1");
        StoreActivityState(UserDataKey::PigCollectCoin, "0");
        Schedule("bank", true, kBands);
        bank.Init();
    }

    // The bank is never called for a pass. It hears of it through the data subject, so this works
    // only on a bank that has been through Init.
    static void FirstPass(int stars) { GlobalData::Instance().subject.Notify(DataEvt::LevelFirstPass, 20, stars); }

    Activity_PigRank bank;
};

TEST_F(CoinBankTest, FillsAgainOnceANewRoundHasOpened) {
    ASSERT_TRUE(bank.IsOpen());
    FirstPass(3);
    EXPECT_EQ(bank.CollectCoins(), 100);

    Schedule("bank", false, kBands);
    // UpdateTime alone has to notice that the round is over, and below that a new one runs. No
    // DataChange is sent in this test.
    bank.UpdateTime();
    EXPECT_FALSE(bank.IsOpen());

    Schedule("bank", true, kBands);
    bank.UpdateTime();
    ASSERT_TRUE(bank.IsOpen());
    EXPECT_EQ(bank.CollectCoins(), 0); // what was not bought was lost
    // Two stars in the new round give 80 and not 180, so the 100 coins of the old round are really
    // gone.
    FirstPass(2);
    EXPECT_EQ(bank.CollectCoins(), 80);
}

TEST_F(CoinBankTest, LosesWhatWasNotBoughtAlsoWhenTheServerDataClosedIt) {
    FirstPass(3);
    Schedule("bank", false, kBands); // the schedule that comes after a day change
    // DataChange closes the bank first, so UpdateTime then meets one that is closed already. It
    // must still reset the stored coins and step, or the 100 coins would come back with the next
    // round.
    bank.DataChange();
    ASSERT_FALSE(bank.IsOpen());
    bank.UpdateTime();
    EXPECT_EQ(GlobalData::GetUserData(UserMainKey::Activity, UserDataKey::PigCollectCoin), "0");
    EXPECT_EQ(GlobalData::GetUserData(UserMainKey::Activity, UserDataKey::PigRankStep), "-1");

    Schedule("bank", true, kBands);
    bank.UpdateTime();
    ASSERT_TRUE(bank.IsOpen());
    EXPECT_EQ(bank.CollectCoins(), 0);
}

TEST_F(CoinBankTest, AStepThatNamesNoBandTakesTheBandOfTheLevel) {
    // No band has the ID 9. The bank falls back to the band for level 20 and keeps the 300 coins.
    // A second bank is needed because the fixture's own has already started on step -1.
    StoreActivityState(UserDataKey::PigRankStep, "9");
    StoreActivityState(UserDataKey::PigCollectCoin, "300");
    Activity_PigRank other;
    other.Init();
    ASSERT_TRUE(other.IsOpen());
    EXPECT_EQ(other.CollectStep()->ID, "1");
    EXPECT_EQ(other.CollectCoins(), 300);
}

struct GiftPackTest : PlayerTest {
    /// Stages 1 and 2 from that level on: a pause of 10 minutes (not in stage 1), a sale of 60, a cycle of 180.
    static std::string Stages(int minLevel) {
        // The cycle of 180 minutes is showTime plus reShowTime, 60 + 120. The pause of 10 minutes
        // lies inside it and does not lengthen it. Doubled braces in the format string come out as
        // single ones.
        const std::string terms = R"("refreshTime":600000,"showTime":3600000,"reShowTime":7200000)";
        return fmt::format(R"([{{"ID":"1","min_level":{0},{1}}},{{"ID":"2","min_level":{0},{1}}}])", minLevel, terms);
    }

    // Twenty minutes into the cycle lies between 10 and 70, so by the clock alone stage 2 is on
    // sale in every test that keeps this state.
    GiftPackTest() {
        ReachLevel(20);
        StoreActivityState(UserDataKey::GiftPackState, "2");
        // The sale window runs from 10 to 70 minutes into the cycle.
        StoreActivityState(UserDataKey::OpenGiftTime,
                           std::to_string(CommonTools::ServerNow() - 20 * kMillisecondsPerMinute));
    }

    Activity_GiftPack pack;
};

TEST_F(GiftPackTest, StaysClosedByItsClockOnceNoRoundIsForThePlayer) {
    Schedule("giftpack", true, Stages(15));
    pack.Init();
    ASSERT_TRUE(pack.IsOpen());

    // The stored cycle still says "on sale" in both passes, so only the missing round can keep the
    // pack closed. The first pass has a running round from level 100, too high for level 20. The
    // second has a fitting level but its round is over.
    for (const bool isRunning : {true, false}) {
        Schedule("giftpack", isRunning, Stages(isRunning ? 100 : 15));
        pack.DataChange();
        pack.UpdateTime();
        EXPECT_FALSE(pack.IsOpen()) << (isRunning ? "a round for higher levels" : "a round that is over");
    }
}

TEST_F(GiftPackTest, OpensInItsSaleWindowAndStartsTheNextCycleOnTime) {
    struct Case {
        const char* stage;
        double minutesIn;
        bool isOpen, startsCycle;
    };
    // For stage 2 the window is 10 to 70 minutes, so 5 and 71 are closed and 20 is open. At 180.5
    // the cycle of 180 has just ended: a new one is requested, and the pack is closed because that
    // cycle begins with its pause. Stage 1 has no pause, so its window is 0 to 60. Stage 5 is not
    // in the list.
    const Case cases[] = {
        {"2", 5, false, false},    // the pause before the sale
        {"2", 20, true, false},    // the sale
        {"2", 71, false, false},   // after it
        {"2", 180.5, false, true}, // the next cycle
        {"2", 182, true, false},   // too late for this run: left as the analysis found it, for the backend to roll
        {"1", 5, true, false},     // the first stage is on sale at once
        {"1", 61, false, false},   {"5", 20, false, false}, // all bought
    };
    Schedule("giftpack", true, Stages(15));
    for (const Case& c : cases) {
        StoreActivityState(UserDataKey::GiftPackState, c.stage);
        StoreActivityState(
            UserDataKey::OpenGiftTime,
            std::to_string(CommonTools::ServerNow() - std::int64_t(c.minutesIn * kMillisecondsPerMinute)));
        // Drops the requests recorded for earlier cases, so that the name compared below can only
        // come from this pack's Init.
        Forget();
        Activity_GiftPack fresh;
        fresh.Init();
        EXPECT_EQ(fresh.IsOpen(), c.isOpen) << c.stage << " at " << c.minutesIn;
        EXPECT_EQ(Names("request") == "saveGiftTimePram", c.startsCycle) << c.stage << " at " << c.minutesIn;
    }
}

struct ExclusiveOfferTest : PlayerTest {
    ExclusiveOfferTest() {
        ReachLevel(30);
        offer.Init();
    }

    // Only the level is filled in. The other fields keep their defaults, and the offer counts such
    // a result as a loss.
    static ResultData LossOfTheNewestLevel() {
        ResultData result;
        result.currentLevel = GlobalData::CurrentLevel();
        return result;
    }

    // Tells the offer that a new game has begun. At most one loss is counted per such message,
    // which is how a repeated result is told from a new one.
    static void StartGame() { ActivityManager::SubjectMsg(ActivityEvt::GameBegin); }

    Activity_ExclusiveOffer offer;
};

TEST_F(ExclusiveOfferTest, CountsEachLostGameOnceHoweverOftenItsResultIsShown) {
    StartGame();
    // Three showings of one result count as one loss, so the offer stays hidden. Games 2 and 3
    // below bring the count to three, and the offer appears.
    for (int shown = 0; shown < 3; ++shown) // the result screen hands it in again on every focus regain
        offer.RefreshExclusiveOffer(LossOfTheNewestLevel());
    EXPECT_FALSE(offer.ExclusiveOffer().isShow);

    for (int game = 2; game <= 3; ++game) {
        StartGame();
        offer.RefreshExclusiveOffer(LossOfTheNewestLevel());
    }
    EXPECT_TRUE(offer.ExclusiveOffer().isShow);
    EXPECT_EQ(offer.ExclusiveOffer().showCount, 1);
}

TEST_F(ExclusiveOfferTest, AnOfferThatTimedOutNeedsANewLossToStartAgain) {
    for (int game = 1; game <= 3; ++game) {
        StartGame();
        offer.RefreshExclusiveOffer(LossOfTheNewestLevel());
    }
    ASSERT_TRUE(offer.ExclusiveOffer().isShow);
    // remainTime is in seconds, and two more put the clock clearly past the end of the offer.
    SkipSeconds(double(offer.ExclusiveOffer().remainTime) + 2);
    offer.RefreshExclusiveOffer(LossOfTheNewestLevel()); // the same result, handed in again on a focus regain
    EXPECT_FALSE(offer.ExclusiveOffer().isShow);
    EXPECT_EQ(offer.ExclusiveOffer().showCount, 1);

    // One new loss is enough here, while the first offer took three. The repeated result above
    // brought nothing, since no game had begun in between.
    StartGame();
    offer.RefreshExclusiveOffer(LossOfTheNewestLevel());
    EXPECT_TRUE(offer.ExclusiveOffer().isShow);
    EXPECT_EQ(offer.ExclusiveOffer().showCount, 2);
}

struct StarCollectTest : PlayerTest {
    StarCollectTest() {
        ReachLevel(20);
        // Five units of energy at most, one back every 10 minutes, 60 coins for a bought one, and
        // a level limit of 18 that the player's 20 meets. The loop hands each setting over as
        // text.
        for (const auto& [key, value] :
             {std::pair{UserDataKey::MaxVit, "5"}, std::pair{UserDataKey::VitNeedCoin, "60"},
              std::pair{UserDataKey::VitCool, "10"}, std::pair{UserDataKey::LevelLimit, "18"}})
            GlobalData::UpdateUserData(UserMainKey::StarCollectConfig, UserData{key, value});
        Schedule("starcollect", true, "");
    }

    /// Starts the event on a stored record of the running round.
    void Start(int vit, std::int64_t periodStart, const std::string& stars) {
        // The ID 7 is the round number that Schedule uses by default, so the record belongs to the
        // running round. Despite its key, vitCoolEndTime takes the moment the current energy
        // period began.
        StoreActivityState(UserDataKey::StarCollect,
                           fmt::format(R"({{"ID":"7","vit":{},"vitCoolEndTime":{},"starts":{},"openChest":[]}})", vit,
                                       periodStart, stars));
        // Init comes first, then the login message, then the one for the schedule. The other
        // energy events in these tests are brought up in the same order. Forget then removes
        // whatever requests the opening made.
        star.Init();
        ActivityManager::SubjectMsg(ActivityEvt::LoginDataCallBack);
        ActivityManager::SubjectMsg(ActivityEvt::ActivityDataCallBack);
        ASSERT_TRUE(star.IsOpen());
        Forget();
    }

    Activity_StarCollect star;
};

TEST_F(StarCollectTest, EnergyGrowsBackByWholePeriodsAndKeepsTheRest) {
    // 25 minutes hold two whole periods of 10, so 2 units become 4. The 5 minutes left over stay
    // on the clock, which leaves 5 until the next unit. Restarting the period at the present
    // moment would show 10.
    Start(2, CommonTools::ServerNow() - 25 * kMillisecondsPerMinute, "[]");
    star.UpdateTime();
    EXPECT_EQ(star.GetVitString(), "4/5");
    EXPECT_NEAR(double(star.GetVitRemainTime()), double(5 * kMillisecondsPerMinute), 2000.0);
    EXPECT_EQ(Names("request"), "saveUserStarCollect");

    star.UpdateTime();
    EXPECT_EQ(Names("request"), "saveUserStarCollect"); // nothing new to save
    // Two purchases take 4 to 6. The maximum of 5 limits only what grows back, and a bar above it
    // still counts as full.
    star.BuyVit();
    star.BuyVit();
    EXPECT_EQ(star.GetVitString(), "6/5"); // a purchase goes past a full bar
    EXPECT_TRUE(star.VitIsFull());
}

TEST_F(StarCollectTest, ABadSettingKeepsItClosedAndIsReportedOnce) {
    // Replaces the fixture's valid maximum with a text that is no number. The messages and the
    // tick then run twice, but the log may hold a single error, so the event has to remember that
    // it has reported the setting.
    GlobalData::UpdateUserData(UserMainKey::StarCollectConfig, UserData{UserDataKey::MaxVit, "five"});
    StoreActivityState(UserDataKey::StarCollect, R"({"ID":"7","vit":1,"vitCoolEndTime":0,"starts":[],"openChest":[]})");
    star.Init();
    for (int arrival = 0; arrival < 2; ++arrival) {
        ActivityManager::SubjectMsg(ActivityEvt::LoginDataCallBack);
        ActivityManager::SubjectMsg(ActivityEvt::ActivityDataCallBack);
        star.UpdateTime();
    }
    EXPECT_FALSE(star.IsOpen());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(StarCollectTest, AWinCountsOnlyForTheNodeThatWasPlayed) {
    struct Case {
        int node, stars;
        std::vector<int> after;
    };
    // Nodes count from 1 and the list starts as [3,1]. The cases share one event, so each begins
    // with the list the one before it left. After the third case there are three nodes: node 4
    // would be next, so 5 would leave a gap, and 0 is no node at all.
    const Case cases[] = {
        {2, 2, {3, 2}},    // better than before
        {2, 1, {3, 2}},    // not better
        {3, 2, {3, 2, 2}}, // the next node
        {5, 3, {3, 2, 2}}, // a node of a round that was replaced while it was played
        {0, 3, {3, 2, 2}},
    };
    Start(5, CommonTools::ServerNow(), "[3,1]");
    for (const Case& c : cases) {
        star.SetCurrentLevel(c.node, 100);
        star.ChangeLevelStar(c.stars);
        EXPECT_EQ(star.GetStarColletData()->starts, c.after) << "node " << c.node;
    }
}

struct WeeklyTest : PlayerTest {
    WeeklyTest() {
        ReachLevel(20);
        // Grade 1 has three levels, and the 3 in its first row is its number of entries. Grades 3
        // and 4 have no rows. The correction row covers levels 1 to 100 and adds two entries to
        // grade 1, so a player at 20 makes 3 + 2 = 5 there.
        SetRows<Record_WeeklyLevel>(R"([{"ID":"a","grade":1,"select_count":3},{"ID":"b","grade":1},
            {"ID":"c","grade":1},{"ID":"d","grade":2,"select_count":4},{"ID":"e","grade":5,"select_count":1}])");
        SetRows<Record_WeeklyCorrect>(R"([{"ID":"1","min_level":1,"max_level":100,"extra_1":2,"extra_2":1}])");
        Configure(0);
        Schedule("weekly", true, "");
        StoreActivityState(UserDataKey::WeeklyInfo, R"({"ID":"7","rank_num":-1,"vit":9,"vitCoolEndTime":0})");
    }

    /// The settings as the login data brings them.
    static void Configure(int comboAddition) {
        // Writing the settings does not by itself reach an event that is already running. A test
        // that changes them later sends the login message again.
        for (const auto& [key, value] :
             {std::pair{UserDataKey::MaxVit, std::string("5")}, std::pair{UserDataKey::VitNeedCoin, std::string("60")},
              std::pair{UserDataKey::VitCool, std::string("10")}, std::pair{UserDataKey::LevelLimit, std::string("18")},
              std::pair{UserDataKey::RerollCost, std::string("25")},
              std::pair{UserDataKey::ComboAddition, std::to_string(comboAddition)}})
            GlobalData::UpdateUserData(UserMainKey::WeeklyConfig, UserData{key, value});
    }

    /// Sets up the running round, on the progress the player record holds.
    void Start() {
        weekly.Init();
        ActivityManager::SubjectMsg(ActivityEvt::LoginDataCallBack);
        ActivityManager::SubjectMsg(ActivityEvt::ActivityDataCallBack);
        // Grade reads through this pointer without a check, so the item has to exist before a test
        // asks for the grade.
        ASSERT_NE(weekly.GetWeeklyItem(), nullptr);
    }

    int Grade() const { return weekly.GetWeeklyItem()->grade; }

    Activity_Weekly weekly;
};

TEST_F(WeeklyTest, AStreakAddsItsPercentAndATenthOfAGemCountsAsOne) {
    struct Case {
        int gems, addition, streak, credited;
    };
    // The credit is gems times (100 + addition times streak) percent, rounded up as soon as there
    // is a full tenth. 7 gems at 10 percent and a streak of 2 give 7 * 1.2 = 8.4, credited as 9. A
    // rest below a tenth is dropped, so 1.05 stays 1. No gems stay none, whatever the streak.
    const Case cases[] = {
        {10, 15, 0, 10}, // no streak
        {3, 15, 1, 4},   // 3.45
        {7, 10, 2, 9},   // 8.4
        {1, 10, 1, 2},   // 1.1
        {1, 5, 1, 1},    // 1.05
        {0, 10, 3, 0},
    };
    Start();
    for (const Case& c : cases) {
        Configure(c.addition);
        ActivityManager::SubjectMsg(ActivityEvt::LoginDataCallBack);
        weekly.SetCurrentComboNumber(c.streak);
        EXPECT_EQ(weekly.GetAdditionGem(c.gems), c.credited) << c.gems << " gems, " << c.streak << " wins";
    }
}

TEST_F(WeeklyTest, EachLevelOfAGradeIsDealtOnceBeforeAnyComesAgain) {
    Start();
    // A level dealt twice would enter the set once and leave it short, so the comparison proves
    // that the three deals differ. EnterLevel is not called, and dealing alone does not raise the
    // grade.
    std::set<std::string> dealt;
    for (int deal = 0; deal < 3; ++deal)
        dealt.insert(weekly.RandomWeeklyLevel()->ID);
    EXPECT_EQ(dealt, (std::set<std::string>{"a", "b", "c"}));
    EXPECT_NE(weekly.RandomWeeklyLevel(), nullptr); // a new cycle
    EXPECT_EQ(Grade(), 1);
}

TEST_F(WeeklyTest, TheGradeRisesAfterItsEntriesAndALossCostsTwo) {
    Start();
    for (int entry = 1; entry <= 5; ++entry) { // three entries at grade 1, and two more at this player's level
        weekly.RandomWeeklyLevel();
        EXPECT_EQ(Grade(), 1) << "before entry " << entry;
        weekly.EnterLevel();
    }
    // Five entries have been made, so the sixth deal is the first from grade 2, where "d" is the
    // only level. The stored entry count starts again at 0 with the new grade.
    EXPECT_EQ(weekly.RandomWeeklyLevel()->ID, "d");
    EXPECT_EQ(Grade(), 2);
    EXPECT_EQ(Prefs::GetInt("WeeklyLevelCount"), 0);

    // A loss takes two grades off. From 2 that would be 0, which is held at 1.
    weekly.FailedReduceGrade();
    EXPECT_EQ(Grade(), 1); // not below the first
}

TEST_F(WeeklyTest, TheTopGradeStaysAndFallsToTheThird) {
    // The progress must be stored before Start, with the ID of the running round, so that the
    // event goes on from grade 5.
    GlobalData::SetWeeklyItem(std::make_shared<WeeklyItem>(WeeklyItem{.ID = "7", .grade = 5}));
    Start();
    // One entry is all grade 5 asks for, but no grade lies above it, so three entries change
    // nothing. The loss then takes 5 to 3, although grade 3 has no levels here.
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_EQ(weekly.RandomWeeklyLevel()->ID, "e");
        weekly.EnterLevel();
    }
    EXPECT_EQ(Grade(), 5);
    weekly.FailedReduceGrade();
    EXPECT_EQ(Grade(), 3);
}

struct ClearOneLifeTest : PlayerTest {
    ClearOneLifeTest() {
        ReachLevel(20);
        // One phase with a single stage, whose group holds three levels separated by semicolons.
        // The dealing test draws from these three.
        SetRows<Record_ClearOneLifeLevel>(R"([{"ID":"1","phase":1,"level_index":1,"level_group":"101;102;103"}])");
        for (const auto& [key, value] :
             {std::pair{UserDataKey::MaxVit, "3"}, std::pair{UserDataKey::VitNeedCoin, "60"},
              std::pair{UserDataKey::VitCool, "10"}, std::pair{UserDataKey::LevelLimit, "18"}})
            GlobalData::UpdateUserData(UserMainKey::ClearOneLifeConfig, UserData{key, value});
    }

    /// Opens a new round with that number.
    static void Start(Activity_ClearOneLife& event, const char* round) {
        // The round number is passed through because the pictures depend on it. The other steps
        // are the usual ones: Init, login data, then the schedule.
        Schedule("onelife", true, "", round);
        event.Init();
        ActivityManager::SubjectMsg(ActivityEvt::LoginDataCallBack);
        ActivityManager::SubjectMsg(ActivityEvt::ActivityDataCallBack);
        ASSERT_TRUE(event.IsOpen());
    }
};

TEST_F(ClearOneLifeTest, ThePicturesAlternateWithTheRound) {
    struct Case {
        const char* round;
        const char* current;
        const char* third;
    };
    // An even round takes the names with the number doubled, as in 1_1, and an odd one the plain
    // names. Without an argument the event gives the picture of its current stage, here the first.
    const Case cases[] = {
        {"4", "UIEffect/Eff_ClearOneLife_tu_1_1", "UIEffect/Eff_ClearOneLife_tu_3_3"},
        {"5", "UIEffect/Eff_ClearOneLife_tu_1", "UIEffect/Eff_ClearOneLife_tu_3"},
        {"x", "UIEffect/Eff_ClearOneLife_tu_1_1", "UIEffect/Eff_ClearOneLife_tu_3_3"}, // read as 0
    };
    for (const Case& c : cases) {
        Activity_ClearOneLife event;
        Start(event, c.round);
        EXPECT_EQ(event.GetEffectName(), c.current) << "round " << c.round;
        EXPECT_EQ(event.GetEffectName(3), c.third) << "round " << c.round;
    }
}

TEST_F(ClearOneLifeTest, AStageDealsWhatItsPhaseHasNotPlayedUntilAllHaveBeenPlayed) {
    Activity_ClearOneLife event;
    Start(event, "7");
    // With 101 and 103 marked as played only 102 is left, so the draw has a single possible
    // result.
    Prefs::SetString("ClearOneLifePhaseOne", "[101,103]");
    EXPECT_EQ(event.GetLevel(), 102);
    EXPECT_EQ(event.GetLevel(), 102); // the same until it is entered
    // This is the entry into the level. Only now does 102 join the played list; asking for the
    // level twice did not mark it.
    event.ReduceOneVit();
    EXPECT_EQ(Prefs::GetString("ClearOneLifePhaseOne"), "[101,103,102]");
    EXPECT_EQ(event.GetEnterLevelName(), 1001);

    // All three have been played, so any of them may be dealt. The list is emptied by the deal
    // itself, before the new level is entered.
    const int next = event.GetLevel();
    EXPECT_TRUE(next >= 101 && next <= 103) << next;
    EXPECT_EQ(Prefs::GetString("ClearOneLifePhaseOne"), ""); // the cycle begins again
}

struct TimeChestTest : PlayerTest {
    TimeChestTest() {
        // A chest appears TriggerLevel levels into its band, and its target lies TargetLevelWeight
        // levels further. The first band starts at 10, shows a chest at 13 and aims at 15. The
        // second starts at 30, shows one at 33 and aims at 37.
        SetRows<Record_TimeChest>(R"([
            {"ID":"1","InitLevel":10,"TriggerLevel":3,"RemainTime":3600.7,"InitRate":1,"TargetLevelWeight":"2"},
            {"ID":"2","InitLevel":30,"TriggerLevel":3,"RemainTime":600,"InitRate":1,"TargetLevelWeight":"4"}])");
        chest.Init();
    }

    /// The home page's visit at that level.
    const TimeChest& VisitAt(int level) {
        // The level has to be reached first, because the refresh picks band and chest by it.
        ReachLevel(level);
        chest.RefreshTimeChest();
        return *chest.CurrentTimeChest();
    }

    Activity_TimeChest chest;
};

TEST_F(TimeChestTest, EachBandGivesAChestFromItsTriggerLevelUntilOneIsClaimed) {
    // Level 12 is two levels into the band, one short of the trigger.
    EXPECT_FALSE(VisitAt(12).isShow);
    EXPECT_EQ(chest.CurrentTimeChest()->showRate, 0);

    const TimeChest& shown = VisitAt(13);
    ASSERT_TRUE(shown.isShow);
    EXPECT_EQ(shown.targetLevel, 15);
    EXPECT_FLOAT_EQ(shown.remainTime, 3600.7f);
    // remainTime keeps its fraction, but the closing time is set from 3600 whole seconds. The
    // tolerance of 100 milliseconds is small enough to rule out the remaining 700.
    EXPECT_NEAR(double(shown.closeTime - CommonTools::LocalNow()), 3'600'000.0, 100.0); // whole seconds only

    VisitAt(15);
    ASSERT_TRUE(chest.IfChestFinished());
    chest.OpenTimeChest();
    EXPECT_FALSE(chest.IfChestFinished());
    EXPECT_TRUE(chest.CurrentTimeChest()->hasOpened);
    EXPECT_FALSE(VisitAt(29).isShow); // claimed: nothing more in this band

    // Level 30 brings the second band and a record without the claim of the first. The chest
    // itself waits for level 33.
    EXPECT_EQ(VisitAt(30).Id, 2);
    EXPECT_FALSE(chest.CurrentTimeChest()->isShow);
    EXPECT_EQ(VisitAt(33).targetLevel, 37);
}

TEST_F(TimeChestTest, ATargetReachedTooLateWinsNothingAndTheChestComesAgain) {
    VisitAt(13);
    // One second past the 3600 the chest was open for. The visit at 15 meets the old target too
    // late, so a new chest starts at that level and aims at 15 + 2 = 17.
    SkipSeconds(3601);
    const TimeChest& again = VisitAt(15);
    EXPECT_FALSE(chest.IfChestFinished());
    EXPECT_TRUE(again.isShow);
    EXPECT_EQ(again.targetLevel, 17);
}

struct ExtraBallTest : PlayerTest {
    ExtraBallTest() {
        addBall.Init();
        // Adds up the balls of every grant, so a second one, or one that should not have come,
        // shows in the total.
        scene.BindEvtN(SceneEvt::NewUserAddBall, [this](const EventArgs& args) { balls += args.Get<int>(0); });
        GameManager::Instance().SceneSubject().Register(scene);
    }

    /// An account made that long ago, as the login data tells.
    void CreatedAgo(std::int64_t milliseconds) {
        GlobalData::UpdateUserData(
            UserMainKey::UserBaseInfo,
            UserData{UserDataKey::CreateTime, std::to_string(CommonTools::ServerNow() - milliseconds)});
        // The event takes over the new creation time here. It is compared with the server's clock,
        // not the device's.
        addBall.DataChange();
    }

    static void GameBegins() { ActivityManager::SubjectMsg(ActivityEvt::GameBegin); }

    Activity_AddBall addBall;
    Observer<SceneEvt> scene;
    int balls = 0;
};

TEST_F(ExtraBallTest, ANewPlayersGamesStartWithMoreBallsForTheFirstHours) {
    const std::int64_t window = GameConfig::NewUserAddBallTime() * kMillisecondsPerHour;
    ASSERT_GT(window, 0);
    // Ten seconds of the window are left, so skipping 11 below closes it. The total then stays as
    // it was, which shows that the second game was given nothing.
    CreatedAgo(window - 10'000);
    EXPECT_TRUE(addBall.IsOpen());
    EXPECT_NEAR(double(addBall.RemainTime()), 10'000.0, 100.0);
    GameBegins();
    EXPECT_EQ(balls, Activity_AddBall::kExtraBalls);

    SkipSeconds(11);
    EXPECT_FALSE(addBall.IsOpen());
    GameBegins();
    EXPECT_EQ(balls, Activity_AddBall::kExtraBalls);
}

TEST_F(ExtraBallTest, TheFirstGameOfANewAccountGetsThemBeforeTheBackendHasAnswered) {
    // The first level starts while the account is being made: nothing is known of it yet.
    EXPECT_TRUE(addBall.IsOpen());
    GameBegins();
    EXPECT_EQ(balls, Activity_AddBall::kExtraBalls);

    // A record that knows when its account was made decides before the backend answers.
    const std::int64_t window = GameConfig::NewUserAddBallTime() * kMillisecondsPerHour;
    GlobalData::SafeModifyValue(
        [&](GameRecord& record) { record.CreateTime = std::to_string(CommonTools::ServerNow() - window - 1); });
    // The creation time lies one millisecond beyond the window. No DataChange is sent, so the
    // event must look at the record each time it is asked.
    EXPECT_FALSE(addBall.IsOpen());
    GlobalData::SafeModifyValue(
        [&](GameRecord& record) { record.CreateTime = std::to_string(CommonTools::ServerNow() - window + 60'000); });
    EXPECT_NEAR(double(addBall.RemainTime()), 60'000.0, 100.0);
}

TEST_F(ExtraBallTest, HoursGrantedToAReturningPlayerCountOnTheDevicesClockAlone) {
    CreatedAgo(0); // a window of its own that is still running
    // The stored closing time outranks the account's age. One millisecond in the past closes the
    // event for a brand-new account, and an hour ahead opens it for one 1000 hours old.
    Prefs::SetString("AddBallCloseTime", std::to_string(CommonTools::LocalNow() - 1));
    EXPECT_FALSE(addBall.IsOpen());

    CreatedAgo(1000 * kMillisecondsPerHour);
    Prefs::SetString("AddBallCloseTime", std::to_string(CommonTools::LocalNow() + kMillisecondsPerHour));
    EXPECT_TRUE(addBall.IsOpen());
    EXPECT_NEAR(double(addBall.RemainTime()), double(kMillisecondsPerHour), 100.0);
}

} // namespace
} // namespace vexa
