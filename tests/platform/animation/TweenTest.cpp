/*
 * Checks that easing curves are smooth and read correctly from text, and that tweens bring an
 * object to the expected state in the expected frame. The fixture supplies one nested object and a
 * counter that finish callbacks raise. A test starts tweens, runs the scene for some frames or
 * seconds and compares position, scale, angle or alpha. The sums rest on sixty frames a second, so
 * half a second is 30 frames.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Fade.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "support/SceneFixture.h"

namespace vexa {
namespace {

class TweenTest : public SceneFixture {
protected:
    // The parent's offset and scale keep world and local positions apart: the child starts at 5
    // locally and at 100 + 2 * 5 = 110 in the world.
    SceneObject& mObject = Make(R"(<object pos="100 0" scale="2"><object pos="5 0"/></object>)").Child(0);
    int mFinished = 0;
    const Action mCount = [this] { ++mFinished; };
};

TEST(CurveTest, EveryEaseButTheStepRunsFromZeroToOneWithoutAJump) {
    for (int ease = 0; ease < int(Ease::Step); ++ease)
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(ApplyEase(Ease(ease), i / 1000.f), ApplyEase(Ease(ease), (i + 1) / 1000.f), 0.02f) << ease;
}

TEST(CurveTest, ReadsEasesAndKeys) {
    Curve curve;
    ASSERT_TRUE(ParseAttribute("0.2: 1, 0.6: 3 in, 1: 0", curve));
    // Outside the keys the end values hold. An ease belongs to the stretch that leads to its key:
    // at 0.4, halfway to the key marked "in", the value is 1 + 2 * 0.5 * 0.5 = 1.5.
    for (const auto& [progress, value] : {std::pair{0.f, 1.f}, {0.4f, 1.5f}, {0.8f, 1.5f}, {2.f, 0.f}})
        EXPECT_NEAR(curve.At(progress), value, 1e-5f);
    ASSERT_TRUE(ParseAttribute("out", curve));
    EXPECT_EQ(curve.At(0.5f), 0.75f);
    for (const char* malformed : {"", "sideways", "0 1", "0: x", "1: 0, 0: 1", "0: 1 sideways", "0: 1,"})
        EXPECT_FALSE(ParseAttribute(malformed, curve)) << malformed;
}

TEST_F(TweenTest, ArrivesOnTimeEvenWhileHidden) {
    mObject.SetActive(false);
    Tween::Move(mObject, {210, 40}, 0.5f).OnFinished(mCount);
    Tween::Alpha(mObject, 0, 1);
    RunFrames(15);
    // Halfway from 110 to 210 after 15 of 30 frames.
    EXPECT_NEAR(mObject.WorldPosition().x, 160, 1e-3f);
    RunFrames(14);
    EXPECT_EQ(mFinished, 0);
    RunFrames(1);
    EXPECT_EQ(mFinished, 1);
    EXPECT_EQ(mObject.WorldPosition(), Vec2(210, 40));
    EXPECT_NEAR(AlphaOf(mObject), 0.5f, 1e-4f);
}

TEST_F(TweenTest, ANewTweenReplacesOnlyItsKindAndDropsTheOldCallback) {
    Tween::Move(mObject, {0, 0}, 0.1f).OnFinished(mCount);
    Tween::Scale(mObject, 3, 0.1f);
    // World and local moves are one kind, so this one drops the first move and its callback, while
    // the scaling goes on.
    Tween::MoveLocal(mObject, {7, 7}, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(mFinished, 0);
    EXPECT_EQ(mObject.LocalPosition(), Vec2(7, 7));
    EXPECT_EQ(mObject.LocalScale(), Vec2(3, 3));
}

TEST_F(TweenTest, ACallbackCanStartTheNextTweenOfItsKind) {
    Tween::MoveLocal(mObject, {10, 0}, 0.1f).OnFinished([&] {
        Tween::MoveLocal(mObject, {20, 0}, 0.1f).OnFinished(mCount);
    });
    RunFrames(6);
    EXPECT_EQ(mObject.LocalPosition().x, 10);
    RunFrames(6);
    EXPECT_EQ(mObject.LocalPosition().x, 20);
    EXPECT_EQ(mFinished, 1);
}

TEST_F(TweenTest, EndsWithItsObjectEvenInTheFrameItWouldFinish) {
    Tween::Scale(mObject, 2, 0.1f).OnFinished([&] { mObject.Parent()->Destroy(); });
    // Both tweens end in the sixth frame, but the callback above destroys the parent first, so
    // this one must not report.
    Tween::MoveLocal(mObject, {}, 0.1f).OnFinished(mCount);
    RunSeconds(1);
    EXPECT_EQ(mFinished, 0);
}

TEST_F(TweenTest, ALoopKeepsTurningAndAPingPongComesBack) {
    Tween::Rotate(mObject, -360, 1).Loop();
    Tween::Scale(mObject, 5, 3).PingPong();
    RunSeconds(5.25f);
    // Turning for 5.25 rounds leaves -90 degrees, read as 270. The scale reaches 5 after 3 seconds
    // and then spends 2.25 going back towards 1: 5 - 4 * 0.75 = 2.
    EXPECT_NEAR(mObject.LocalAngle(), 270, 0.01f);
    EXPECT_NEAR(mObject.LocalScale().x, 2, 0.001f);
}

// Under an object put on a game's clock, a tween steps with that clock: not while it stands still, a frame's length
// for each of its moves, and never again once it is cleared.
TEST_F(TweenTest, OnAPausableClockStepsOnlyWithIt) {
    PausableClock clock;
    mObject.Parent()->SetClock(&clock);
    Tween::MoveLocal(mObject, {65, 0}, 1).OnFinished(mCount);
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(Time::Delta());
            RunFrames(1);
        }
    };
    RunFrames(30);
    EXPECT_EQ(mObject.LocalPosition(), Vec2(5, 0));
    play(30);
    // The move covers 60 units in 60 frames, so 30 of them lead from 5 to 35.
    EXPECT_NEAR(mObject.LocalPosition().x, 35, 1e-3f);
    clock.Clear();
    play(60);
    EXPECT_NEAR(mObject.LocalPosition().x, 35, 1e-3f);
    EXPECT_EQ(mFinished, 0);
}

TEST_F(TweenTest, OverlappingShakesLeaveTheObjectWhereItWas) {
    for (int i = 0; i < 3; ++i) {
        Tween::Shake(mObject, 0.5f, 50);
        RunFrames(5);
        // Measured from the place before the first shake. A shake that took an already shaken
        // place for its rest would end elsewhere.
        const float away = glm::distance(mObject.LocalPosition(), Vec2(5, 0));
        EXPECT_TRUE(away > 25 && away <= 50) << away;
    }
    RunSeconds(0.5f);
    EXPECT_EQ(mObject.LocalPosition(), Vec2(5, 0));
}

} // namespace
} // namespace vexa
