/*
 * Keeps a world-space shape for each collider and rebuilds it lazily. A setter or a moved object
 * only marks the shape stale and asks Physics for a new index. The next cast that needs the index
 * refreshes the shapes of running colliders, where each kind of collider supplies its own
 * geometry.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <array>

#include "platform/physics/Physics.h"

namespace vexa {

VEXA_COMPONENT(BoxCollider);
VEXA_COMPONENT(CircleCollider);
VEXA_COMPONENT(PolygonCollider);

void Collider::SetOffset(Vec2 offset) {
    mOffset = offset;
    MarkChanged();
}

void Collider::Describe(Fields& fields) {
    fields.Attribute("offset", mOffset).Attribute("passThrough", mPassThrough);
}

void Collider::MarkChanged() {
    mShapeStale = true;
    // One that is neither indexed nor running cannot be hit, and enabling it later asks for the
    // rebuild. An indexed one counts even while switched off, since switching it back on reuses
    // its entry.
    if (mIndexed || IsRunning())
        Physics::Get().Invalidate();
}

void Collider::OnCreate() {
    Physics::Get().Add(*this);
}

void Collider::OnEnable() {
    if (!mIndexed)
        Physics::Get().Invalidate();
}

void Collider::RefreshShape() {
    // The offset applies before the object's transform, so it turns and scales with the object.
    if (std::exchange(mShapeStale, false))
        BuildShape(Object().WorldTransform() * Affine{.origin = mOffset}, mShape);
}

void BoxCollider::SetSize(Vec2 size) {
    mSize = size;
    MarkChanged();
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Attribute("size", mSize);
}

void BoxCollider::BuildShape(const Affine& toWorld, ConvexShape& shape) const {
    const Vec2 half = mSize / 2.f;
    shape.SetPolygon(std::array{toWorld.Point(-half), toWorld.Point({half.x, -half.y}), toWorld.Point(half),
                                toWorld.Point({-half.x, half.y})});
}

void CircleCollider::SetRadius(float radius) {
    mRadius = radius;
    MarkChanged();
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Attribute("radius", mRadius);
}

void CircleCollider::BuildShape(const Affine& toWorld, ConvexShape& shape) const {
    // The lengths of the transformed axes are the scales: radius 50 under a scale of 2 by 3
    // becomes 150.
    shape.SetCircle(toWorld.origin, mRadius * std::max(glm::length(toWorld.x), glm::length(toWorld.y)));
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    MarkChanged();
}

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Attribute("points", mPoints);
}

void PolygonCollider::Check(Checker& checker) const {
    // No points at all, the initial state, is reported too.
    if (!ConvexShape::IsConvex(mPoints))
        checker.Report("a polygon collider needs three or more points that form a convex shape");
}

void PolygonCollider::BuildShape(const Affine& toWorld, ConvexShape& shape) const {
    std::vector<Vec2> corners = mPoints;
    for (Vec2& corner : corners)
        corner = toWorld.Point(corner);
    shape.SetPolygon(corners);
}

} // namespace vexa
