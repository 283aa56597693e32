// The home page's button to the daily tasks and its red point.

#include "data/DailyTaskManager.h"
#include "data/FuncManager.h"
#include "ui/home/PlayerScreenTest.h"
#include "ui/shop/tasks/UIDailyTask.h"

namespace vexa {
namespace {

class DailyTaskIconTest : public PlayerScreenTest {
protected:
    DailyTaskIconTest() {
        SetRows<Record_DailyTask>(R"([
            {"ID": "a", "Condition_Key": "Get_Stars", "Condition_Value": 2, "Difficulty": 1, "Award_ID": "1001", "Count": 5},
            {"ID": "b", "Condition_Key": "Use_Props", "Condition_Value": 2, "Difficulty": 2, "Award_ID": "1001", "Count": 5},
            {"ID": "c", "Condition_Key": "Pass_Level", "Condition_Value": 2, "Difficulty": 3, "Award_ID": "1001", "Count": 5}])");
        SetRows<Record_FuncOpen>(R"([{"ID": "2", "Confige": "1,5"}])");
        AddModule(tasks);
    }

    SceneObject& MakeIcon() {
        return Template(R"(<widget size="100" component="DailyTaskIcon"><object id="redPoint"/></widget>)")
            .Instantiate(UIManager::UIRoot());
    }

    static bool Shown(SceneObject& icon) { return icon.Find("redPoint")->IsActive(); }

    DailyTaskManager& tasks = DailyTaskManager::Instance();
};

TEST_F(DailyTaskIconTest, AStartingIconSetsTheTasksUpOnceTheyUnlockAndItsPointFollowsThem) {
    tasks.EnterGame(); // On level 1 the tasks are still locked.
    SceneObject& early = MakeIcon();
    RunFrames(2);
    EXPECT_FALSE(tasks.TaskReady());
    EXPECT_FALSE(Shown(early));
    ReachLevel(5);
    RunFrames(DailyTaskIcon::kFramesPerLook);
    EXPECT_FALSE(tasks.TaskReady()); // The gate is asked again by the next icon, not by this one.
    early.Destroy();

    SceneObject& icon = MakeIcon();
    RunFrames(1);
    ASSERT_TRUE(tasks.TaskReady());
    EXPECT_TRUE(Shown(icon)); // A new set, not seen yet.

    tasks.EnterTaskUI();
    RunFrames(DailyTaskIcon::kFramesPerLook);
    EXPECT_FALSE(Shown(icon));

    tasks.AddStars(2); // The easy task is done and can be claimed.
    RunFrames(DailyTaskIcon::kFramesPerLook);
    EXPECT_TRUE(Shown(icon));
    tasks.ClaimAward(*tasks.GetAllTask()[0]);
    RunFrames(DailyTaskIcon::kFramesPerLook);
    EXPECT_FALSE(Shown(icon));
}

} // namespace
} // namespace vexa
