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

} // namespace

void ConvexShape::SetCircle(Vec2 centre, float radius) {
    mCorners.assign(1, {.point = centre});
    mRounding = radius;
    mMin = centre - radius;
    mMax = centre + radius;
}

void ConvexShape::SetPolygon(std::span<const Vec2> corners) {
    mCorners.clear();
    mRounding = 0;
    mMin = Vec2(kInfinity);
    mMax = Vec2(-kInfinity);

    const size_t count = corners.size();
    const bool reverse = IsClockwise(corners);
    const auto at = [&](size_t i) { return corners[reverse ? count - 1 - i % count : i % count]; };
    for (size_t i = 0; i < count; ++i) {
        const Vec2 edge = at(i + 1) - at(i);
        const float length = glm::length(edge);
        if (length == 0)
            continue;
        mCorners.push_back({at(i), edge / length, length});
        mMin = glm::min(mMin, at(i));
        mMax = glm::max(mMax, at(i));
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
    if (const std::optional<Contact> overlap = Overlap(sweep)) {
        const bool movesInward = glm::dot(overlap->normal, sweep.direction) < -kMinApproach;
        return solidity == Solidity::Solid && movesInward ? overlap : std::nullopt;
    }
    // A line enters a convex shape only once, so a contact with an edge leaves no corner to try.
    if (const std::optional<Contact> contact = CastEdges(sweep))
        return contact;
    return CastCorners(sweep);
}

Contact ConvexShape::Nearest(Vec2 from) const {
    // The nearest point lies on the edge whose line the point is farthest outside of, or at one of its ends.
    const auto height = [from](const Corner& corner) { return glm::dot(corner.Normal(), from - corner.point); };
    const Corner& edge = *std::ranges::max_element(mCorners, {}, height);
    const float along = glm::dot(edge.along, from - edge.point);
    const Vec2 point = edge.point + edge.along * std::clamp(along, 0.0f, edge.length);

    const bool isCircle = edge.length == 0;
    if (!isCircle && (height(edge) <= 0 || (along >= 0 && along <= edge.length)))
        return {point, edge.Normal(), height(edge)};

    const float distance = glm::length(from - point);
    const Vec2 normal = distance > 0 ? (from - point) / distance : Vec2(0, 1);
    return {point + normal * mRounding, normal, distance - mRounding};
}

std::optional<Contact> ConvexShape::Overlap(const Sweep& sweep) const {
    const Vec2 gap = glm::max(mMin - sweep.origin, sweep.origin - mMax);
    if (IsEmpty() || std::max(gap.x, gap.y) > sweep.radius)
        return std::nullopt;
    const Contact nearest = Nearest(sweep.origin);
    if (nearest.distance > sweep.radius)
        return std::nullopt;
    return Contact{nearest.point, nearest.normal, 0};
}

std::optional<Contact> ConvexShape::CastEdges(const Sweep& sweep) const {
    for (const Corner& edge : mCorners) {
        const Vec2 normal = edge.Normal();
        const Vec2 start = sweep.origin - edge.point;
        const float approach = -glm::dot(normal, sweep.direction);
        const float gap = glm::dot(normal, start) - sweep.radius;
        if (approach <= kMinApproach || gap < -kTolerance)
            continue;
        const float distance = std::max(gap, 0.0f) / approach;
        const float along = glm::dot(edge.along, start + sweep.direction * distance);
        if (along >= 0 && along <= edge.length)
            return Contact{edge.point + edge.along * along, normal, distance};
    }
    return std::nullopt;
}

std::optional<Contact> ConvexShape::CastCorners(const Sweep& sweep) const {
    const float reach = sweep.radius + mRounding;
    const Vec2 left(-sweep.direction.y, sweep.direction.x);
    std::optional<Contact> first;
    for (const Corner& corner : mCorners) {
        const float ahead = glm::dot(sweep.direction, corner.point - sweep.origin);
        const float aside = glm::dot(left, corner.point - sweep.origin);
        // The tolerance lets a circle slide along a row of flush bricks without catching on their seams.
        if (ahead <= 0 || std::abs(aside) >= reach - kTolerance)
            continue;
        const float halfChord = std::sqrt(reach * reach - aside * aside);
        const float distance = std::max(ahead - halfChord, 0.0f);
        if (first && first->distance <= distance)
            continue;
        const Vec2 normal = -(sweep.direction * halfChord + left * aside) / reach;
        first = Contact{corner.point + normal * mRounding, normal, distance};
    }
    return first;
}

} // namespace vexa
