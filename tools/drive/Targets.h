#pragma once

#include "platform/engine/SceneObject.h"

namespace vexa::drive {

/// The active objects, in the order of the tree, whose path is `ending` or ends in "/" and `ending`.
std::vector<SceneObject*> FindTargets(std::string_view ending);
/// The one such object; "ending@2" picks the second of several. Fails the command otherwise.
SceneObject& FindTarget(std::string_view target);

/// The active objects at and below `root`, or in the whole scene.
std::vector<SceneObject*> ActiveObjects(SceneObject* root = nullptr);

/// Where an object is on the canvas; a point for one without a size.
Rect CanvasRect(const SceneObject& object);
/// Where it draws on the canvas: for a label, where its text lies; else its rect.
Rect DrawnCanvasRect(const SceneObject& object);

/// The object that would take a tap at that canvas point; none when it would go through to the board, or when the
/// point is off the canvas.
SceneObject* TapReceiverAt(Vec2 point);
/// Whether it takes taps and nothing covers its centre.
bool IsTappable(const SceneObject& object);

} // namespace vexa::drive
