/*
 * Opens and closes the classics launcher and follows its panel through the slide. Its state leaves
 * None while a slide runs, and calls made in that time are dropped, so each slide must finish
 * before the next call counts.
 */
#include "ui/home/modes/UIClassics.h"

#include <gtest/gtest.h>

#include "support/ScreenTest.h"

namespace vexa {
namespace {

class UIClassicsTest : public ScreenTest {
protected:
    UIClassicsTest()
        : launcher(*ResMngr::LoadAsset<Template>("UI/UIPrefab/UIClassics")
                        ->Instantiate(UIManager::UIRoot())
                        .Get<UIClassics>()) {
        RunFrames(1);
    }

    SceneObject& Panel() const { return *launcher.Object().Find("Panel"); }

    UIClassics& launcher;
};

TEST_F(UIClassicsTest, ItSlidesInAndOutAndIgnoresTapsWhileSliding) {
    launcher.Open();
    RunFrames(2);
    const float midway = Panel().LocalPosition().x;
    EXPECT_GT(midway, 0);
    launcher.Close(); // During the slide: nothing.
    EXPECT_EQ(launcher.State(), UIClassics::ClassicsTweenState::Open);

    RunSeconds(0.5);
    EXPECT_EQ(launcher.State(), UIClassics::ClassicsTweenState::None);
    EXPECT_EQ(Panel().LocalPosition().x, 0);
    EXPECT_TRUE(Panel().IsActive());

    launcher.Close();
    RunSeconds(0.5);
    // The panel rests at 0 when open and at 1100 when closed, and it is switched off once it has
    // slid out.
    EXPECT_EQ(Panel().LocalPosition().x, 1100);
    EXPECT_FALSE(Panel().IsActive());
}

} // namespace
} // namespace vexa
