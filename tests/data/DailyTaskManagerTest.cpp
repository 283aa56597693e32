/*
 * Plays through days of the daily tasks on a simulated clock and checks drawing, progress, awards
 * and rerolls, then the conditions that unlock a feature. A test first sets the player's level,
 * then calls Start, which installs the rows and enters the game, because entering is what draws
 * the tasks. From there SkipSeconds and RunFrames bring on midnight, and progress is read back
 * from the task record that GlobalData holds.
 */
#include "data/DailyTaskManager.h"

#include "config/CommonTools.h"
#include "data/FuncManager.h"
#include "data/ResultData.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "support/PlayerTest.h"

namespace vexa {
namespace {

constexpr double kDay = 86'400;

class DailyTaskTest : public PlayerTest {
protected:
    /// Starts the manager with one row for each difficulty, and a second easy one if it is named.
    void Start(const char* easy, const char* common, const char* hard, const char* otherEasy = nullptr) {
        Json rows;
        // Names left null are skipped. A second easy row shares difficulty 1 with the first, which
        // gives the easy slot two candidates and a reroll something to change to.
        for (const auto& [key, difficulty] : {std::pair{easy, 1}, {common, 2}, {hard, 3}, {otherEasy, 1}})
            if (key)
                rows.Append(Json::Object{{"ID", key},
                                         {"Condition_Key", key},
                                         {"Condition_Value", 2},
                                         {"Difficulty", difficulty},
                                         {"Award_ID", "1001"},
                                         {"Count", 30}});
        SetRows<Record_DailyTask>(rows.Dump());
        SetRows<Record_FuncOpen>(R"([{"ID":"2","Confige":"1,10"}])");
        AddModule(tasks);
        tasks.EnterGame();
    }

    std::vector<int> Progress() const {
        std::vector<int> values;
        for (const auto& task : GlobalData::TaskRecord())
            values.push_back(task->value);
        return values;
    }

    // Reports a level result through TrackLevelInfo, which is what the level tasks count from. It
    // leaves the player's own level progress alone, so a repeated level must be marked with
    // passedBefore.
    static void Finish(int level, bool won, bool passedBefore = false) {
        ResultData result;
        result.bSuc = won;
        result.currentLevel = level;
        result.star = won ? 3 : 0;
        result.passed = passedBefore;
        AnalyticsThinkingdata::Instance().TrackLevelInfo(result);
    }

    DailyTaskManager& tasks = DailyTaskManager::Instance();
};

TEST_F(DailyTaskTest, TasksAndWelcomeItemsComeOnceWhenTheFeatureUnlocks) {
    ReachLevel(9);
    Start("Get_Stars", "Use_Props", "Pass_Level");
    EXPECT_FALSE(tasks.TaskReady());

    ReachLevel(10);
    tasks.CheckTaskOpen();
    // The second call finds the tasks already drawn. The single pair of actions and the count of 2
    // below show that it neither draws nor gives again.
    tasks.CheckTaskOpen();
    EXPECT_EQ(Names("action"), "TaskData replenishment");
    EXPECT_EQ(GlobalData::PropCount(PropId::Lightning), 2);
    EXPECT_TRUE(tasks.HasUnseenTasks());
}

TEST_F(DailyTaskTest, YesterdaysTasksAreReportedAndReplacedWithoutAWelcome) {
    ReachLevel(10);
    // Day 1 is long past, so the task is replaced. Its value 5 exceeds the required 2, which is
    // why it is reported with quest_state 1.
    GlobalData::SetTaskRecord({std::make_shared<TaskItem>(TaskItem{.ID = "Get_Stars", .day = 1, .value = 5})});
    Start("Get_Stars", "Use_Props", "Pass_Level");

    EXPECT_EQ(Progress(), (std::vector{0, 0, 0}));
    EXPECT_EQ(Bodies("analytics", "qd_quest"), R"({"quest_id":"Get_Stars","quest_state":1,"top_level":10})");
    EXPECT_FALSE(GlobalData::isHaveProp(PropId::Lightning));
}

TEST_F(DailyTaskTest, AClockMovedBackKeepsTheLaterDaysTasksAndReachingThatDayDrawsNoneAgain) {
    ReachLevel(10);
    const std::int64_t later = CommonTools::GetAllDay() + 2;
    GlobalData::SetTaskRecord({std::make_shared<TaskItem>(TaskItem{.ID = "Get_Stars", .day = later, .value = 1})});
    Start("Get_Stars", "Use_Props", "Pass_Level");
    EXPECT_EQ(Progress(), (std::vector{1}));
    // The stored task is dated two days ahead. The first skip lands one day before that date and
    // the second on it, and the task is kept both times; only the third skip passes it.
    for (int day = 0; day < 2; ++day) {
        SkipSeconds(kDay);
        RunFrames();
        EXPECT_EQ(Progress(), (std::vector{1})) << day;
    }
    SkipSeconds(kDay);
    RunFrames();
    EXPECT_EQ(Progress(), (std::vector{0, 0, 0}));
}

TEST_F(DailyTaskTest, OnlyTheFirstTwoMidnightsOfARunBringNewTasks) {
    ReachLevel(10);
    Start("Get_Stars", "Use_Props", "Pass_Level");
    // The star is added before each midnight. The first two midnights bring new tasks at 0, while
    // the third leaves the old task with its 1.
    for (const int starsLeft : {0, 0, 1}) {
        tasks.AddStars(1);
        SkipSeconds(kDay);
        RunFrames();
        EXPECT_EQ(Progress()[0], starsLeft);
    }
}

TEST_F(DailyTaskTest, LevelTasksCountNewLevelsAndFirstTriesOnlyWithoutALossBefore) {
    ReachLevel(10);
    Start("Pass_Level", "First_Pass_Level", "Three_Stars_Pass_Level");
    Finish(10, true);
    EXPECT_EQ(Progress(), (std::vector{1, 1, 1}));
    Finish(10, true, true);
    Finish(11, false);
    Finish(11, true);
    // The replay of level 10 and the loss on 11 count for nothing. The later win on 11 raises the
    // first and third task to 2, but the loss before it keeps First_Pass_Level at 1.
    EXPECT_EQ(Progress(), (std::vector{2, 1, 2}));
}

TEST_F(DailyTaskTest, AnAwardIsPaidOnceAndOnlyForAFinishedTask) {
    ReachLevel(10);
    Start("Online_Time", "Use_Props", "Pass_Level");
    TaskItem& task = *tasks.GetAllTask()[0];
    // Online time counts in whole minutes: 61 seconds give 1 of the required 2, and the next 60
    // complete it.
    RunSeconds(61);
    EXPECT_TRUE(tasks.ClaimAward(task).empty());
    RunSeconds(60);
    EXPECT_TRUE(tasks.HaveTaskAwardCanGet());

    tasks.ClaimAward(task);
    tasks.ClaimAward(task);
    EXPECT_EQ(GlobalData::Coins(), 30);
    EXPECT_TRUE(GlobalData::TaskRecord()[0]->get_reward);
    EXPECT_FALSE(tasks.HaveTaskAwardCanGet());
}

TEST_F(DailyTaskTest, ARerollTakesAnotherRowOrLeavesTheTaskAloneWhenThereIsNone) {
    ReachLevel(10);
    Start("Get_Stars", "Use_Props", "Pass_Level", "Online_Time");
    TaskItem& easy = *tasks.GetAllTask()[0];
    const std::string before = easy.ID;
    easy.value = 1;
    tasks.ResetTask(easy);
    EXPECT_NE(easy.ID, before);
    EXPECT_EQ(easy.value, 0);
    EXPECT_EQ(easy.reset_count, 1);

    TaskItem& common = *tasks.GetAllTask()[1];
    // Use_Props is the only row of its difficulty. With no other row to take, the reroll is not
    // counted either.
    tasks.ResetTask(common);
    EXPECT_EQ(common.ID, "Use_Props");
    EXPECT_EQ(common.reset_count, 0);
}

TEST_F(DailyTaskTest, YesterdaysTaskIsNeitherPaidNorRerolledAfterMidnight) {
    ReachLevel(10);
    Start("Online_Time", "Use_Props", "Pass_Level", "Get_Stars");
    // Midnight replaces the list, so this copy of the pointer keeps the old item alive for the
    // calls below.
    const std::shared_ptr<TaskItem> yesterday = tasks.GetAllTask()[0];
    RunSeconds(121);
    SkipSeconds(kDay);
    RunFrames();

    EXPECT_TRUE(tasks.ClaimAward(*yesterday).empty());
    tasks.ResetTask(*yesterday);
    EXPECT_EQ(GlobalData::Coins(), 0);
    EXPECT_EQ(yesterday->reset_count, 0);
    EXPECT_EQ(GlobalData::TaskRecord()[0]->reset_count, 0);
}

TEST_F(DailyTaskTest, TheShippedTasksCanAllBeDrawnAndRerolled) {
    ReachLevel(100);
    AddModule(tasks);
    tasks.EnterGame();
    ASSERT_EQ(tasks.GetAllTask().size(), 3u);
    // Rerolling inside the loop works because ResetTask rewrites the item in place instead of
    // replacing it in the list.
    for (const auto& task : tasks.GetAllTask())
        tasks.ResetTask(*task);
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

using FuncManagerTest = PlayerTest;

TEST_F(FuncManagerTest, AFeatureOpensWhenAllItsWellFormedConditionsHold) {
    ReachLevel(10);
    // The player is at level 10. In 1,5;1,20 the second condition fails, and one failure closes
    // the feature. In 1;1,5 the piece without a value is ignored, as is 1,ten, and with no
    // condition left the feature is open.
    const std::pair<const char*, bool> cases[] = {{"", true},          {"1,10", true},  {"1,11", false},
                                                  {"1,5;1,20", false}, {"1;1,5", true}, {"1,5;2,24", false},
                                                  {"3,7", true},       {"1,ten", true}};
    for (const auto& [conditions, open] : cases)
        EXPECT_EQ(FuncManager::AllReached(FuncManager::AnalyzeLimit(conditions)), open) << conditions;
}

} // namespace
} // namespace vexa
