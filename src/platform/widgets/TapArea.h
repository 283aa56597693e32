#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// A rectangle that takes the pointer while it is enabled, and keeps it from whatever lies below. Areas are stacked as
/// widgets are drawn, and clipped by the same panels.
class TapArea final : public Component {
public:
    /// That of the object's widget, else of its panel, else `size`, else the bounds of its children. `tapSize` gives it
    /// another size about the same centre.
    Rect LocalRect() const;
    Rect WorldRect() const { return Object().WorldTransform().Bounds(LocalRect()); }
    void SetSize(Vec2 size) { mTapSize = size; }

    /// Whether a canvas point lies in it and in every clip above it.
    bool Contains(Vec2 screenPoint) const;
    bool IsAbove(const TapArea& other) const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Rect NaturalRect() const;
    int Depth() const;

    std::optional<Vec2> mSize;
    std::optional<Vec2> mTapSize;
    std::optional<int> mDepth;
};

/// Where a canvas point lies in an object's own space, as the object's camera sees it.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);

} // namespace vexa
