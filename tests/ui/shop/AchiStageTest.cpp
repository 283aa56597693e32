// Which goal of an achievement the player is on, from the step stored in the record.

#include "ui/shop/achievements/AchiStage.h"
#include "data/GlobalData.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

// Gives each test one achievement with three goals, stored as rows 11, 12 and 13 and listed in
// that order in its Goals.
class AchiStageTest : public FrameworkTest {
protected:
    AchiStageTest() {
        SetRows<Record_AchiGoal>(R"([{"ID":"11","Goal":1,"DifNum":0,"GoalNum":10},
                                     {"ID":"12","Goal":1,"DifNum":10,"GoalNum":20},
                                     {"ID":"13","Goal":1,"DifNum":20,"GoalNum":30}])");
        achievement.ID = "7";
        achievement.Goals = "11,12,13";
    }

    Record_Achi achievement;
};

TEST_F(AchiStageTest, FollowsTheLastClaimedGoal) {
    struct Case {
        std::optional<int> step;
        int stage;
        const char* goal;
    };
    // The stored step is the ID of the last claimed goal, so 11 leads to stage 2 and goal 12.
    // After 13 no goal is left, and 99, which is not in the list, starts again at the first.
    for (const Case& c :
         {Case{std::nullopt, 1, "11"}, Case{11, 2, "12"}, Case{12, 3, "13"}, Case{13, 4, nullptr}, Case{99, 1, "11"}}) {
        // The case without a step must stay first, since the record keeps what earlier rounds
        // stored.
        if (c.step)
            GlobalData::UpdateAchi(achievement.ID, *c.step);
        const AchiStage stage(achievement);
        EXPECT_EQ(stage.stage, c.stage) << c.step.value_or(0);
        EXPECT_EQ(stage.AllClaimed(), c.goal == nullptr);
        EXPECT_EQ(stage.Goal() ? stage.Goal()->ID : "", c.goal ? c.goal : "") << c.step.value_or(0);
    }
}

} // namespace
} // namespace vexa
