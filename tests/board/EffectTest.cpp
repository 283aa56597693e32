/*
 * Starts brick effects, camera shakes and a curved flight, lets time pass with RunSeconds or
 * RunFrames, and checks what is still shown, where objects come to rest and how often arrival is
 * reported.
 */
#include "board/BoardTest.h"

#include "board/effects/Bezier.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/SceneEffectManager.h"
#include "board/effects/ScreenShake.h"
#include "platform/engine/Template.h"

namespace vexa {
namespace {

using EffectTest = BoardTest;

TEST_F(EffectTest, EachOwnerKeepsToAnEffectsIntervalAndLimit) {
    SceneEffectManager& effects = SceneEffectManager::Instance();
    const auto show = [&](int owner) { return effects.ShowEffect(BrickEffect::Bomb_Gold, {0, 0}, owner); };
    const GameEffect* first = show(1);
    ASSERT_EQ(first->MaxInstCount(), 2);
    // The limit of 2 is not reached yet, so this refusal comes from the interval alone, and it
    // does not hold back owner 2.
    EXPECT_EQ(show(1), nullptr);
    EXPECT_NE(show(2), nullptr);

    RunSeconds(first->ShowTimeDif() + 0.02);
    EXPECT_NE(show(1), nullptr);
    // The interval is over once more, so the refusal that follows can only come from the limit:
    // owner 1 already has two showing.
    RunSeconds(first->ShowTimeDif() + 0.02);
    EXPECT_EQ(show(1), nullptr);

    RunSeconds(first->LifeTime());
    EXPECT_EQ(Shown(BrickEffect::Bomb_Gold), 0);
    EXPECT_FALSE(first->IsDestroyed()); // It waits in the pool.
}

TEST_F(EffectTest, AnEffectReleasedEarlyIsPooledOnlyOnce) {
    SceneEffectManager& effects = SceneEffectManager::Instance();
    const auto show = [&] { return effects.ShowEffectPos({0, 0}, BrickEffect::Shield); };
    const GameEffect* early = show();
    effects.ReleaseEffect(early);
    effects.ReleaseEffect(early);
    RunSeconds(1);
    // Had the second release pooled the object again, both calls would hand out the same one.
    EXPECT_NE(show(), show());
}

TEST_F(EffectTest, OverlappingShakesLeaveTheCameraWhereItWas) {
    SceneObject& camera = SceneObject::Create("Camera");
    auto& shake = camera.Add<ScreenShake>();
    shake.ShakePosition();
    RunSeconds(0.12);
    EXPECT_NE(camera.LocalPosition(), Vec2(0));
    // Starts while the camera is displaced: taking that spot as the rest position would leave it
    // off the origin.
    shake.ShakePosition();
    RunSeconds(0.6);
    EXPECT_EQ(camera.LocalPosition(), Vec2(0));
}

TEST_F(EffectTest, ABezierBowsToTheRightAndArrivesOnceEitherWay) {
    SceneObject& flyer =
        Template(R"(<object component="Bezier" end="2 0" bow="0.5 1" flightTime="0.5"/>)").Instantiate();
    Bezier& flight = *flyer.Get<Bezier>();
    int arrivals = 0;
    flight.OnPlayFin = [&] { ++arrivals; };

    flight.Play();
    RunFrames(15);
    // Half the flight is over. With the control point at (1, -1), the middle of the curve is 0.5 *
    // (1, -1) + 0.25 * (2, 0) = (1, -0.5), and its end heads from (1, -1) to (2, 0), at 45
    // degrees.
    EXPECT_LT(glm::distance(flyer.WorldPosition(), Vec2(1, -0.5f)), 1e-3f);
    RunSeconds(0.5);
    EXPECT_NEAR(flyer.WorldPosition().x, 2, 1e-5);
    EXPECT_NEAR(flyer.WorldAngle(), 45, 0.01);
    flight.Upend();
    RunSeconds(0.6);
    EXPECT_NEAR(flyer.WorldPosition().x, 0, 1e-5);
    EXPECT_EQ(arrivals, 2);
}

} // namespace
} // namespace vexa
