#include "platform/physics/ConvexShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexa {
namespace {

/// Rounding error allowed for in world units: a hundredth of a design unit.
constexpr float kTolerance = 1e-5f;
/// A circle that closes in on a surface more slowly than this, per unit travelled, slides along it.
constexpr float kMinApproach = 1e-5f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool IsClockwise(std::span<const Vec2> corners) {
    float area = 0;
    for (size_t i = 2; i < corners.size(); ++i)
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return area < 0;
}

/// The rule for a circle that touches the surface, at `point`, before it has moved.
std::optional<Contact> StartInContact(Vec2 point, Vec2 normal, const Sweep& sweep, Solidity solidity) {
    if (solidity == Solidity::Solid && glm::dot(normal, sweep.direction) < -kMinApproach)
        return Contact{point, normal, 0};
    return std::nullopt;
}

/// A polygon's corner is a disc of radius 0.
std::optional<Contact> CastDisc(Vec2 centre, float radius, const Sweep& sweep, Solidity solidity) {
    const float reach = sweep.radius + radius;
    const Vec2 toCentre = centre - sweep.origin;
    const float ahead = glm::dot(sweep.direction, toCentre);
    const float aside = Cross(sweep.direction, toCentre);
    // The tolerance lets a circle slide along a row of flush bricks without catching on their seams.
    if (ahead <= 0 || std::abs(aside) >= reach - kTolerance)
        return std::nullopt;

    const float halfChord = std::sqrt(reach * reach - aside * aside);
    if (ahead <= halfChord) {
        const Vec2 normal = -glm::normalize(toCentre);
        return StartInContact(centre + normal * radius, normal, sweep, solidity);
    }
    const Vec2 left(-sweep.direction.y, sweep.direction.x);
    const Vec2 normal = -(sweep.direction * halfChord + left * aside) / reach;
    return Contact{centre + normal * radius, normal, ahead - halfChord};
}

} // namespace

void ConvexShape::SetCircle(Vec2 centre, float radius) {
    mCorners.assign(1, {.point = centre});
    mRounding = radius;
    mBounds = {centre - radius, centre + radius};
}

void ConvexShape::SetPolygon(std::span<const Vec2> corners) {
    mCorners.clear();
    mRounding = 0;
    mBounds = {Vec2(kInfinity), Vec2(-kInfinity)};

    const size_t count = corners.size();
    const bool reverse = IsClockwise(corners);
    const auto at = [&](size_t i) { return corners[reverse ? count - 1 - i % count : i % count]; };
    for (size_t i = 0; i < count; ++i) {
        const Vec2 edge = at(i + 1) - at(i);
        const float length = glm::length(edge);
        if (length == 0)
            continue;
        mCorners.push_back({at(i), edge / length, length});
        mBounds = mBounds.Union({at(i), at(i)});
    }
    if (mCorners.size() < 3) // Scaled down to nothing.
        mCorners.clear();
}

bool ConvexShape::IsConvex(std::span<const Vec2> corners) {
    const size_t count = corners.size();
    const float inward = IsClockwise(corners) ? -1.0f : 1.0f;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 edge = corners[(i + 1) % count] - corners[i];
        if (std::ranges::any_of(corners, [&](Vec2 other) { return inward * Cross(edge, other - corners[i]) < 0; }))
            return false;
    }
    return count >= 3;
}

std::optional<Contact> ConvexShape::Cast(const Sweep& sweep, Solidity solidity) const {
    if (mCorners.size() == 1)
        return CastDisc(mCorners[0].point, mRounding, sweep, solidity);
    return IsEmpty() ? std::nullopt : CastPolygon(sweep, solidity);
}

/// With every edge pushed out by the circle's radius, the circle is a point and its sweep a ray. The last of those
/// lines that the ray crosses inward names the edge where it can touch: on the edge itself, or at one of its ends.
std::optional<Contact> ConvexShape::CastPolygon(const Sweep& sweep, Solidity solidity) const {
    const Corner* nearest = nullptr;
    const Corner* entered = nullptr;
    float widestGap = -kInfinity;
    float entry = -kInfinity;
    for (const Corner& edge : mCorners) {
        const float gap = glm::dot(edge.Normal(), sweep.origin - edge.point) - sweep.radius;
        const float approach = -glm::dot(edge.Normal(), sweep.direction);
        // An edge that it is outside of and does not approach is never crossed: that comes out as out of reach.
        const float crossing = gap / std::max(approach, kMinApproach);
        nearest = gap > widestGap ? &edge : nearest;
        widestGap = std::max(widestGap, gap);
        entered = crossing > entry ? &edge : entered;
        entry = std::max(entry, crossing);
    }

    // A circle that starts inside all the lines can only touch where it is nearest.
    const bool startsInside = widestGap <= 0;
    const Corner& edge = startsInside ? *nearest : *entered;
    if (!startsInside && glm::dot(edge.Normal(), sweep.direction) >= -kMinApproach)
        return std::nullopt;

    const float distance = startsInside ? 0 : entry;
    const float along = glm::dot(edge.along, sweep.origin - edge.point + sweep.direction * distance);
    const Vec2 point = edge.point + edge.along * std::clamp(along, 0.f, edge.length);
    if (along < 0 || along > edge.length)
        return CastDisc(point, 0, sweep, solidity);
    if (startsInside)
        return StartInContact(point, edge.Normal(), sweep, solidity);
    return Contact{point, edge.Normal(), distance};
}

} // namespace vexa
