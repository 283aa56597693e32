#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace vexa {

/// A circle moving in a straight line.
struct Sweep {
    Vec2 origin{};
    Vec2 direction{}; ///< Unit length.
    float radius = 0;
};

/// Where a moving circle first touches a shape.
struct Contact {
    Vec2 point{};       ///< On the shape's surface.
    Vec2 normal{};      ///< Unit length, pointing away from the shape.
    float distance = 0; ///< How far the circle's centre travelled.
};

/// What a shape does to a circle that already touches it when the sweep begins.
enum class Solidity {
    Solid,       ///< Stops it at distance 0 if it moves inward, and lets it go otherwise.
    PassThrough, ///< Always lets it go.
};

/// A convex polygon or a circle in world space, with the exact sweep of a circle against it.
class ConvexShape {
public:
    void SetCircle(Vec2 centre, float radius);
    /// The corners may go round either way.
    void SetPolygon(std::span<const Vec2> corners);
    static bool IsConvex(std::span<const Vec2> corners);

    bool IsEmpty() const { return mCorners.empty(); }
    const Rect& Bounds() const { return mBounds; }

    std::optional<Contact> Cast(const Sweep& sweep, Solidity solidity) const;

private:
    /// A corner and the edge that leaves it counter-clockwise. A circle is one corner, rounded, with no edge.
    struct Corner {
        Vec2 point{};
        Vec2 along{};
        float length = 0;

        Vec2 Normal() const { return {along.y, -along.x}; }
    };

    std::optional<Contact> CastPolygon(const Sweep& sweep, Solidity solidity) const;

    std::vector<Corner> mCorners;
    float mRounding = 0;
    Rect mBounds;
};

} // namespace vexa
