/*
 * Opens the ball review screen on rows of the sorted ball list and watches its demo and its step
 * buttons. The list is sorted first in each test, because the row's place in it decides which of
 * the two buttons shows. The demo runs on frames alone, so the tests step time and read the count,
 * the sounds and the bricks.
 */
#include "ui/home/balls/UIBallReviewPanel.h"

#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"
#include "ui/home/PlayerScreenTest.h"
#include "ui/home/balls/BallCollection.h"

namespace vexa {
namespace {

class UIBallReviewPanelTest : public PlayerScreenTest {
protected:
    static UIBallReviewPanel& Open(const Record_Ball* row) {
        UIManager::OpenUI<UIBallReviewPanel>(row);
        return *UIManager::GetPanelScript<UIBallReviewPanel>();
    }
    static SceneObject& Part(const char* name) { return *UIManager::UIRoot()->FindDescendant(name); }
    static std::string Count() { return Part("BallNum").Get<Label>()->Text(); }
};

TEST_F(UIBallReviewPanelTest, TheDemoShootsTenBallsCountingDownAndStartsAgainOnceAllAreBack) {
    BallCollection::SortBalls(BallCollection::CustomSort_V1);
    Open(BallCollection::Balls().front());
    EXPECT_FALSE(Part("lastBtn").IsActive());
    EXPECT_TRUE(Part("nextBtn").IsActive());
    EXPECT_EQ(Count(), "x10");
    RunFrames(1);
    // The first ball leaves on the first frame, and within a second all ten are out and the count
    // is blank.
    EXPECT_EQ(Count(), "x9");
    RunSeconds(1);
    EXPECT_EQ(Count(), "");
    int frames = 0;
    // The limit of 600 frames turns a demo that never restarts into a failure instead of an
    // endless loop.
    while (Count() != "x10" && frames++ < 600)
        RunFrames(1);
    EXPECT_LT(frames, 600) << "the demo never started again";
    for (const SceneObject* ball : UIManager::UIRoot()->FindDescendant("Demo")->Children()) {
        if (ball->Name() == "ballDemo") {
            EXPECT_FALSE(ball->IsActive());
        }
    }
}

TEST_F(UIBallReviewPanelTest, TheDemoBricksSoundAndFlashAtEachHitAsInTheBallTrial) {
    BallCollection::SortBalls(BallCollection::CustomSort_V1);
    std::vector<std::string> sounds;
    // The listener is added before the screen opens, so that no early hit is missed.
    Audio::Get().Played.Add([&sounds](const std::string& name) { sounds.push_back(name); });
    Open(BallCollection::Balls().front());
    RunSeconds(1.5);
    EXPECT_NE(std::ranges::find(sounds, "yxn01"), sounds.end());
    int flashed = 0;
    for (const SceneObject* brick : Part("Demo").Children())
        if (const SceneObject* hit = brick->FindDescendant("hit"); hit && hit->IsActive())
            ++flashed;
    EXPECT_GT(flashed, 0);
}

TEST_F(UIBallReviewPanelTest, StepsThroughTheListInTheShopsOrderAndHidesTheEndsButtons) {
    BallCollection::SortBalls(BallCollection::CustomSort_V1);
    UIBallReviewPanel& panel = Open(BallCollection::Balls()[BallCollection::Balls().size() - 2]);
    // Switched on by hand, so that finding it off below proves that the second opening set it.
    Part("nextBtn").SetActive(true);
    // Opening the screen again while it is open gives the same panel a new row, so the reference
    // taken above still holds.
    UIManager::OpenUI<UIBallReviewPanel>(BallCollection::Balls().back());
    EXPECT_EQ(panel.Ball(), BallCollection::Balls().back());
    EXPECT_FALSE(Part("nextBtn").IsActive());
    EXPECT_TRUE(Part("lastBtn").IsActive());
}

} // namespace
} // namespace vexa
