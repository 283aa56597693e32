/*
 * Drives a scroll view with simulated presses, moves and wheel turns, then checks how far it has
 * moved and how many stops and clicks were counted. Each test gets a freshly built view, so the
 * offset and both counters start at 0. DragBy leaves the finger down, and the test ends the drag
 * with its own Release.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/widgets/PointerListener.h"
#include "support/PointerFixture.h"

namespace vexa {
namespace {

/// A window 400 high on a list 2000 high, so its local y runs from 0 to 1600.
class ScrollViewTest : public PointerFixture {
protected:
    ScrollViewTest() {
        mView.StoppedMoving.Add([this] { ++mStops; });
        PointerListener::Of(Named("list")).Clicked.Add([this] { ++mClicks; });
    }

    float Scrolled() const { return mView.Object().LocalPosition().y; }
    void DragBy(float distance, int frames) {
        Press({});
        for (int i = 1; i <= frames; ++i)
            MoveTo({0, distance * float(i) / float(frames)});
    }

    ScrollView& mView = *Show(R"(<scrollView component="Panel" clip="true" size="400">
                                   <widget id="list" size="300 2000" pivot="top" pos="0 200"/>
                                 </scrollView>)")
                             .Get<ScrollView>();
    int mStops = 0;
    int mClicks = 0;
};

TEST_F(ScrollViewTest, ADragFromAnItemScrollsUnderAStillWindowAndMakesNoClick) {
    const Rect window = mView.WorldRect();
    Press({});
    Release({0, 8});
    EXPECT_EQ(mClicks, 1);
    EXPECT_EQ(Scrolled(), 0);

    DragBy(150, 5);
    RunSeconds(0.5f);
    Release({0, 150});
    RunFrames(2);
    EXPECT_NEAR(Scrolled(), 150, 0.1f) << "a finger that has rested throws nothing";
    EXPECT_NEAR(mView.WorldRect().max.y, window.max.y, 1e-5f);
    EXPECT_EQ(mClicks, 1);
    EXPECT_EQ(mStops, 1);
}

TEST_F(ScrollViewTest, AFlingCoastsAndStopsOnce) {
    DragBy(150, 5);
    Release({0, 150});
    RunSeconds(3);
    EXPECT_GT(Scrolled(), 400);
    EXPECT_EQ(mStops, 1);
}

TEST_F(ScrollViewTest, ResistsPastAnEndAndSpringsBack) {
    DragBy(-300, 10);
    // The finger goes 300 past the end, but the view follows by less than 250.
    EXPECT_TRUE(Scrolled() < -50 && Scrolled() > -250) << Scrolled();
    Release({0, -300});
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_FALSE(mView.IsMoving());
}

TEST_F(ScrollViewTest, TheWheelWorksBetweenItemsAndStopsAtTheEndAsItIsNow) {
    // The list is 300 wide, so x 180 is off its items but still inside the 400 wide window.
    MoveTo({180, 0});
    // Lowering the list's top from 200 to -100 moves the end from 1600 to 1900 after the view was
    // built.
    Named("list").SetLocalPosition({0, -100});
    for (int i = 0; i < 20; ++i) {
        Input::Current().PushWheel(-1);
        RunFrames(5);
    }
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 1900, 0.1f);
}

TEST_F(ScrollViewTest, CodeCanPlaceItEvenWhileItsScreenIsScaledToNothing) {
    mView.MoveByWorld({0, -0.5f});
    RunSeconds(1);
    // This lies 480 beyond the start and is still there a second later: a move made by code is not
    // sprung back.
    EXPECT_NEAR(Scrolled(), -480, 0.1f);
    // At scale 0 world distances say nothing of local ones, so placement has to work in local
    // units.
    mRoot.SetLocalScale(0);
    for (const float position : {1.f, 0.5f, 0.f}) {
        mView.SetRelativePosition(position);
        EXPECT_NEAR(Scrolled(), 1600 * position, 0.1f);
    }
}

TEST_F(ScrollViewTest, SwitchedOffItLetsClicksThroughAndStandsStill) {
    mView.SetEnabled(false);
    DragBy(100, 5);
    Release({0, 100});
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_EQ(mClicks, 1);
}

} // namespace
} // namespace vexa
