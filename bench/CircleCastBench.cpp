// Circle casts on a full board of mixed shapes, against Box2D's dynamic tree and shape cast doing the same work.

#include <deque>

#include <benchmark/benchmark.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include "platform/base/RandomStream.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Physics.h"
#include "support/MixedBoard.h"

namespace vexa {
namespace {

/// Small enough for balls to get in between the bricks.
constexpr float kBrickSize = 80;
constexpr size_t kBalls = 64;
constexpr size_t kBounces = 64;

/// The casts that a volley makes on the board.
std::vector<Sweep> RecordVolley(const MixedBoard& board) {
    std::vector<Sweep> sweeps;
    RandomStream random;
    for (size_t ball = 0; ball < kBalls; ++ball) {
        Sweep sweep{board.Launcher(), DirectionOf(random.Range(7.f, 173.f)), MixedBoard::kBallRadius};
        for (size_t bounce = 0; bounce < kBounces; ++bounce) {
            sweeps.push_back(sweep);
            const CastHit hit = Physics::Get().CircleCast(sweep.origin, sweep.radius, sweep.direction).value();
            sweep.origin = hit.point + hit.normal * sweep.radius;
            sweep.direction = Normalized(glm::reflect(sweep.direction, hit.normal));
        }
    }
    return sweeps;
}

/// The same board in Box2D, at its best: lengths are scaled to suit its tolerances, and the boxes in the tree are
/// widened by the ball's radius so that its ray cast can walk the tree and shorten the ray at each hit.
class Box2dBoard {
public:
    explicit Box2dBoard(const MixedBoard& board) {
        for (const Collider* collider : board.Colliders())
            Add(*collider);
    }

    /// How far the circle gets.
    float Cast(const Sweep& sweep) {
        mOrigin = Scaled(sweep.origin);
        // A hair smaller, or the surface that the ball has just bounced off would stop it again at once.
        mInput.proxyB.Set(&mOrigin, 1, sweep.radius * kScale - b2_linearSlop);
        mInput.translationB = Scaled(sweep.direction * kRange);
        mInput.transformA.SetIdentity();
        mInput.transformB.SetIdentity();
        mNearest = 1;
        mTree.RayCast(this, {mOrigin, mOrigin + mInput.translationB, 1});
        return mNearest * kRange;
    }

    float RayCastCallback(const b2RayCastInput&, int32 proxy) {
        const Shape& shape = *static_cast<const Shape*>(mTree.GetUserData(proxy));
        mInput.proxyA.Set(shape.points.data(), int32(shape.points.size()), shape.radius);
        b2ShapeCastOutput output;
        if (b2ShapeCast(&output, &mInput))
            mNearest = std::min(mNearest, output.lambda);
        return mNearest;
    }

private:
    static constexpr float kScale = 100;
    static constexpr float kRange = 3;

    struct Shape {
        std::vector<b2Vec2> points;
        float radius = 0;
    };

    static b2Vec2 Scaled(Vec2 point) { return {point.x * kScale, point.y * kScale}; }

    static std::vector<Vec2> Outline(const Collider& collider) {
        if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider))
            return polygon->Points();
        const auto* box = dynamic_cast<const BoxCollider*>(&collider);
        if (!box)
            return {Vec2{}};
        const Vec2 half = box->Size() / 2.f;
        return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }

    void Add(const Collider& collider) {
        Shape& shape = mShapes.emplace_back();
        if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider))
            shape.radius = circle->Radius() * collider.Object().WorldScale().x * kScale;
        for (const Vec2 point : Outline(collider))
            shape.points.push_back(Scaled(collider.Object().LocalToWorld(point)));

        const float reach = shape.radius + MixedBoard::kBallRadius * kScale;
        b2AABB bounds{shape.points[0], shape.points[0]};
        for (const b2Vec2 point : shape.points)
            bounds.Combine({point - b2Vec2(reach, reach), point + b2Vec2(reach, reach)});
        mTree.CreateProxy(bounds, &shape);
    }

    std::deque<Shape> mShapes;
    b2DynamicTree mTree;
    b2ShapeCastInput mInput;
    b2Vec2 mOrigin;
    float mNearest = 1;
};

/// `cast` answers a distance. Their mean is reported, to show that both sides find the same hits.
template <class Cast>
void Replay(benchmark::State& state, const MixedBoard& board, Cast cast) {
    const std::vector<Sweep> sweeps = RecordVolley(board);
    size_t next = 0;
    double total = 0;
    for ([[maybe_unused]] auto step : state)
        total += cast(sweeps[next++ % (kBalls * kBounces)]);
    state.counters["distance"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

float OwnCast(const Sweep& sweep) {
    return Physics::Get().CircleCast(sweep.origin, sweep.radius, sweep.direction).value().distance;
}

void CircleCast(benchmark::State& state) {
    const Engine engine;
    const MixedBoard board(kBrickSize);
    Replay(state, board, OwnCast);
}
BENCHMARK(CircleCast);

void CircleCastBox2d(benchmark::State& state) {
    const Engine engine;
    const MixedBoard board(kBrickSize);
    Box2dBoard yardstick(board);
    Replay(state, board, [&](const Sweep& sweep) { return yardstick.Cast(sweep); });
}
BENCHMARK(CircleCastBox2d);

/// What the first cast of a frame costs when a brick has moved.
void CircleCastAfterAMove(benchmark::State& state) {
    const Engine engine;
    const MixedBoard board(kBrickSize);
    SceneObject& brick = board.Colliders().back()->Object();
    Replay(state, board, [&](const Sweep& sweep) {
        brick.SetLocalAngle(brick.LocalAngle() + 1);
        return OwnCast(sweep);
    });
}
BENCHMARK(CircleCastAfterAMove);

} // namespace
} // namespace vexa
