#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace vexa {

class SceneObject;

// Both work from local transforms alone, so they stay right while a pop-up that is opening is scaled to nothing.

/// Maps an object's own space into that of `ancestor`.
Affine TransformWithin(const SceneObject& object, const SceneObject& ancestor);

/// The rectangle, in the parent's space, round the widgets of an object and of its active descendants; none when there
/// are none. A clipping panel counts as its clip.
std::optional<Rect> BoundsInParent(const SceneObject& object);

/// The rectangle round an object's active children, in its own space.
std::optional<Rect> BoundsOfChildren(const SceneObject& object);

} // namespace vexa
