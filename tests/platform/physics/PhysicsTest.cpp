/*
 * Checks circle casts against colliders: contact values on each shape, starts in contact, changes
 * within a frame, layers and length. Simple tests cast a circle from the left at a box round the
 * origin and compare distances worked out by hand. The last two use a crowded board, once to
 * follow bouncing balls and once to compare the full search with casts at single colliders.
 */
#include "platform/physics/Physics.h"

#include "platform/base/RandomStream.h"
#include "support/MixedBoard.h"
#include "support/SceneFixture.h"

namespace vexa {
namespace {

constexpr float kRadius = 0.5f;
constexpr Vec2 kRight{1, 0};

class PhysicsTest : public SceneFixture {
protected:
    static std::optional<CastHit> Cast(Vec2 origin, Vec2 direction = kRight) {
        return Physics::Get().CircleCast(origin, kRadius, direction);
    }
    /// How far a circle gets to the right from (-10, 0); -1 when it meets nothing.
    static float Reach(float maxDistance = Physics::kUnlimited, LayerMask layers = Physics::DefaultLayers()) {
        const auto hit = Physics::Get().CircleCast({-10, 0}, kRadius, kRight, maxDistance, layers);
        return hit ? hit->distance : -1;
    }
};

TEST_F(PhysicsTest, FindsPointNormalAndDistanceOnEveryShape) {
    const float half = std::sqrt(0.5f);
    // The circle has radius 0.5. At height 1.3 it passes 0.3 above the box's top and meets the
    // corner, so the normal's y is 0.3 / 0.5 = 0.6. The last polygon is mirrored by its scale onto
    // the triangle before it and must give the same answer.
    const struct {
        const char* xml;
        float y;
        Vec2 point;
        Vec2 normal;
    } cases[] = {
        {R"(<boxCollider size="2"/>)", 0.5f, {-1, 0.5f}, {-1, 0}},
        {R"(<boxCollider size="2"/>)", 1.3f, {-1, 1}, {-0.8f, 0.6f}},
        {R"(<boxCollider size="2" angle="45"/>)", 0, {-2 * half, 0}, {-1, 0}},
        {R"(<circleCollider radius="1" offset="1 0" scale="2"/>)", -1.5f, {0.4f, -1.2f}, {-0.8f, -0.6f}},
        {R"(<polygonCollider points="-1 -1, 1 -1, 1 1"/>)", half / 2, {0, 0}, {-half, half}},
        {R"(<polygonCollider points="1 -1, -1 -1, -1 1" scale="-1 1"/>)", half / 2, {0, 0}, {-half, half}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.xml);
        SceneObject& object = Make(test.xml);
        // The direction is not of unit length, yet the distance must come out in world units.
        const auto hit = Cast({-10, test.y}, {3, 0});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &object);
        EXPECT_LT(glm::distance(hit->point, test.point), 1e-5f);
        EXPECT_LT(glm::distance(hit->normal, test.normal), 1e-5f);
        // On contact the circle's centre lies one radius from the point along the normal. Its x
        // less the start at -10 is the way travelled.
        EXPECT_NEAR(hit->distance, 10 + test.point.x + test.normal.x * kRadius, 1e-5f);
        // The next case must find its own shape alone.
        object.Destroy();
    }
}

TEST_F(PhysicsTest, AStartInContactCountsOnlyWhenMovingIntoASolid) {
    Collider& box = *Make(R"(<boxCollider size="2"/>)").Get<Collider>();
    // Just touching, overlapping, with the centre on the face, and with the centre inside.
    for (const Vec2 start : {Vec2(-1.5f, 0), Vec2(-1.2f, 0), Vec2(-1, 0), Vec2(-0.5f, 0)}) {
        SCOPED_TRACE(start.x);
        box.SetPassThrough(false);
        EXPECT_FALSE(Cast(start, {-1, 0}));
        EXPECT_FALSE(Cast(start, {0, 1}));
        const auto hit = Cast(start);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->distance, 0);
        EXPECT_EQ(hit->point, Vec2(-1, 0));
        box.SetPassThrough(true);
        EXPECT_FALSE(Cast(start));
    }
    EXPECT_EQ(Reach(), 8.5f) << "a pass-through collider is still hit from afar";
}

TEST_F(PhysicsTest, SeesEveryChangeWithinTheFrame) {
    SceneObject& parent = Make(R"(<object><boxCollider size="2"/></object>)");
    BoxCollider& box = *parent.GetInTree<BoxCollider>();
    // The circle stops with its centre 0.5 before the face at -1, so it travels 10 - 1 - 0.5 =
    // 8.5. No frame runs until the object is destroyed, so each change must count at once.
    EXPECT_EQ(Reach(), 8.5f);
    parent.SetLocalPosition({1, 0});
    EXPECT_EQ(Reach(), 9.5f);
    box.SetSize({4, 2});
    EXPECT_EQ(Reach(), 8.5f);
    parent.SetLocalAngle(90);
    // Turned by 90 degrees the 4 by 2 box is 2 wide, so its face lies at 1 - 1 = 0.
    EXPECT_EQ(Reach(), 9.5f);
    box.SetEnabled(false);
    EXPECT_EQ(Reach(), -1);
    box.SetEnabled(true);
    EXPECT_EQ(Reach(), 9.5f);

    parent.SetActive(false);
    parent.SetLocalScale(3);
    EXPECT_EQ(Reach(), -1);
    parent.SetActive(true);
    // The scale set while hidden counts now: half the width is 3, the face lies at 1 - 3 = -2, and
    // 10 - 2 - 0.5 = 7.5.
    EXPECT_EQ(Reach(), 7.5f);
    parent.Destroy();
    EXPECT_EQ(Reach(), -1);
    RunFrames(1);
    EXPECT_EQ(Reach(), -1);
}

TEST_F(PhysicsTest, KeepsToItsLayersAndItsLength) {
    Make(R"(<object>
              <boxCollider size="2" pos="-4 0" layer="UI"/>
              <boxCollider size="2" layer="Brick"/>
              <boxCollider size="2" pos="4 0" layer="Border"/>
            </object>)");
    // By default the nearer box on "UI" is passed over. Asked for by name below, it stops the
    // circle at 4.5.
    EXPECT_EQ(Reach(), 8.5f);
    EXPECT_EQ(Reach(100, {"Border"}), 12.5f);
    EXPECT_EQ(Reach(100, {"UI", "Border"}), 4.5f);
    EXPECT_EQ(Reach(8.4f), -1);
}

TEST_F(PhysicsTest, ABouncingBallNeitherEscapesNorSticksNorSinksIn) {
    const MixedBoard board(80);
    const float radius = MixedBoard::kBallRadius;
    RandomStream random;
    for (int ball = 0; ball < 20; ++ball) {
        Vec2 position = board.Launcher();
        Vec2 direction = DirectionOf(random.Range(7.f, 173.f));
        const Collider* last = nullptr;
        for (int bounce = 0; bounce < 300; ++bounce) {
            const auto hit = Physics::Get().CircleCast(position, radius, direction);
            ASSERT_TRUE(hit);
            // The ball starts in contact with what it last hit. Meeting that again at once would
            // mean it sticks.
            ASSERT_NE(hit->collider, last);
            const Vec2 rest = hit->point + hit->normal * radius;
            // The resting place from the contact must agree with the one from the distance, or
            // errors would add up over the bounces.
            ASSERT_LT(glm::distance(rest, position + direction * hit->distance), 1e-5f);
            ASSERT_TRUE(board.WorldInside().Contains(rest));
            position = rest;
            // Normalized again so that rounding does not build up over 300 bounces.
            direction = Normalized(glm::reflect(direction, hit->normal));
            last = hit->collider;
        }
    }
}

TEST_F(PhysicsTest, TheBroadPhaseAgreesWithTryingEachColliderAlone) {
    const MixedBoard board(60);
    RandomStream random;
    for (int i = 0; i < 100; ++i) {
        const Vec2 origin(random.Range(-0.5f, 0.5f), random.Range(-0.8f, 0.8f));
        // Even turns go along an axis, as i = 2 gives 90 degrees. Odd ones take a random
        // direction.
        const Vec2 direction = DirectionOf(i % 2 ? random.Range(0.f, 360.f) : 45.f * float(i));
        const auto cast = [&](LayerMask layers) {
            const auto hit =
                Physics::Get().CircleCast(origin, MixedBoard::kBallRadius, direction, Physics::kUnlimited, layers);
            return hit ? hit->distance : Physics::kUnlimited;
        };
        float nearest = Physics::kUnlimited;
        for (Collider* collider : board.Colliders()) {
            // Only one collider at a time is on the layer being cast at, so the smallest result is
            // the true nearest, found without choosing among colliders.
            collider->Object().SetLayer(Layer("Brick"));
            nearest = std::min(nearest, cast({"Brick"}));
            collider->Object().SetLayer(Layer());
        }
        ASSERT_EQ(cast(LayerMask::All()), nearest);
    }
}

} // namespace
} // namespace vexa
