#pragma once

#include "platform/physics/ConvexShape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace vexa {

/// The broad phase: a balanced tree of bounding boxes that a sweep walks from near to far, so that it reaches only the
/// few shapes in its way. With a board's worth of boxes it is cheaper to rebuild than to keep up to date.
class BoundsTree {
public:
    struct Leaf {
        Vec2 min{};
        Vec2 max{};
        uint32_t id = 0;
    };

    /// Replaces the tree's contents. Reorders `leaves`.
    void Build(std::span<Leaf> leaves);

    /// Calls `visit(id)` for each leaf that the sweep may touch within `limit`. It answers the limit from then on.
    template <class Visitor>
    void Walk(const Sweep& sweep, float limit, Visitor&& visit) const;

private:
    static constexpr size_t kMaxDepth = 32;
    static constexpr float kMiss = std::numeric_limits<float>::infinity();

    /// A branch's first child follows it directly.
    struct Node {
        Vec2 min{};
        Vec2 max{};
        uint32_t secondChild = 0; ///< 0 in a leaf.
        uint32_t id = 0;
    };

    /// A sweep made ready for many box tests.
    class Ray {
    public:
        explicit Ray(const Sweep& sweep);

        /// The distance at which the circle may first touch the box, or `kMiss`.
        float Entry(const Node& box) const {
            const Vec2 toMin = (box.min - mHigh) * mInverse;
            const Vec2 toMax = (box.max - mLow) * mInverse;
            const float enter = std::max(std::min(toMin.x, toMax.x), std::min(toMin.y, toMax.y));
            const float leave = std::min(std::max(toMin.x, toMax.x), std::max(toMin.y, toMax.y));
            return std::max(enter, 0.0f) <= leave ? enter : kMiss;
        }

    private:
        Vec2 mLow;
        Vec2 mHigh;
        Vec2 mInverse;
    };

    void AddSubtree(std::span<Leaf> leaves);

    std::vector<Node> mNodes;
};

template <class Visitor>
void BoundsTree::Walk(const Sweep& sweep, float limit, Visitor&& visit) const {
    if (mNodes.empty())
        return;

    struct Stop {
        uint32_t node;
        float entry;
    };
    const Ray ray(sweep);
    std::array<Stop, kMaxDepth> postponed;
    size_t count = 0;
    postponed[count++] = {0, 0};
    limit = std::min(limit, std::numeric_limits<float>::max());

    while (count > 0) {
        Stop stop = postponed[--count];
        while (stop.entry <= limit && mNodes[stop.node].secondChild != 0) {
            const uint32_t second = mNodes[stop.node].secondChild;
            Stop other{second, ray.Entry(mNodes[second])};
            stop = {stop.node + 1, ray.Entry(mNodes[stop.node + 1])};
            if (other.entry < stop.entry)
                std::swap(stop, other);
            postponed[count] = other;
            count += other.entry <= limit;
        }
        if (stop.entry <= limit)
            limit = visit(mNodes[stop.node].id);
    }
}

} // namespace vexa
