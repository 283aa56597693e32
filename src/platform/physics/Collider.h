#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/physics/ConvexShape.h"

namespace vexa {

/// A shape, in its object's own units, that circle casts hit while it is enabled and its object is shown.
class Collider : public Component {
public:
    Vec2 Offset() const { return mOffset; }
    void SetOffset(Vec2 offset);
    /// A pass-through collider is not hit by a cast that starts inside it or touching it.
    bool IsPassThrough() const { return mPassThrough; }
    void SetPassThrough(bool passThrough) { mPassThrough = passThrough; }

    void Describe(Fields& fields) override;

protected:
    void MarkChanged();
    /// `toWorld` includes the offset.
    virtual void BuildShape(const Affine& toWorld, ConvexShape& shape) const = 0;

private:
    friend class Physics;

    void OnCreate() final;
    void OnEnable() final;
    void OnDestroy() final { MarkChanged(); }
    void OnTransformChanged() final { MarkChanged(); }
    void RefreshShape();

    Vec2 mOffset{};
    bool mPassThrough = false;
    ConvexShape mShape;
    bool mShapeStale = true;
    /// Whether the broad phase holds it. One that is switched off stays there until the next rebuild.
    bool mIndexed = false;
};

/// A rectangle around its object's origin.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size);

    void Describe(Fields& fields) override;

private:
    void BuildShape(const Affine& toWorld, ConvexShape& shape) const override;

    Vec2 mSize{100, 100};
};

/// A circle. It stays round under an uneven scale, taking the larger one.
class CircleCollider final : public Collider {
public:
    float Radius() const { return mRadius; }
    void SetRadius(float radius);

    void Describe(Fields& fields) override;

private:
    void BuildShape(const Affine& toWorld, ConvexShape& shape) const override;

    float mRadius = 50;
};

/// A convex polygon whose points go round either way.
class PolygonCollider final : public Collider {
public:
    const std::vector<Vec2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points);

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    void BuildShape(const Affine& toWorld, ConvexShape& shape) const override;

    std::vector<Vec2> mPoints;
};

} // namespace vexa
