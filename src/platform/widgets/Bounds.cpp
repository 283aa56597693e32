/*
 * Measures object trees by mutual recursion. BoundsInParent and BoundsOfChildren call each other
 * down the tree, gather rectangles in the object's own space and map the union up one level on
 * each return. A clipping panel, or a widget that takes no room, ends the descent.
 */
#include "platform/widgets/Bounds.h"

#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace vexa {
namespace {

Affine LocalTransform(const SceneObject& object) {
    return Affine::From(object.LocalPosition(), object.LocalAngle(), object.LocalScale());
}

void Include(std::optional<Rect>& bounds, const std::optional<Rect>& more) {
    // An empty rectangle is skipped, so a widget without a size does not stretch the bounds to its
    // position.
    if (more && !more->IsEmpty())
        bounds = more->Union(bounds.value_or(*more));
}

} // namespace

Affine TransformWithin(const SceneObject& object, const SceneObject& ancestor) {
    Affine transform;
    // Each parent's transform goes on the left, so the object's own applies first. If `ancestor`
    // is never met, the root's transform is included too.
    for (const SceneObject* step = &object; step && step != &ancestor; step = step->Parent())
        transform = LocalTransform(*step) * transform;
    return transform;
}

std::optional<Rect> BoundsInParent(const SceneObject& object) {
    if (const Panel* panel = object.Get<Panel>(); panel && panel->Clips())
        return LocalTransform(object).Bounds(panel->LocalClipRect());

    const Widget* widget = object.Get<Widget>();
    // This leaves out its descendants as well.
    if (widget && !widget->TakesRoom())
        return std::nullopt;
    std::optional<Rect> bounds = BoundsOfChildren(object);
    if (widget && widget->IsEnabled())
        Include(bounds, widget->LocalRect());
    return bounds ? std::optional(LocalTransform(object).Bounds(*bounds)) : std::nullopt;
}

std::optional<Rect> BoundsOfChildren(const SceneObject& object) {
    std::optional<Rect> bounds;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActive())
            Include(bounds, BoundsInParent(object.Child(i)));
    return bounds;
}

} // namespace vexa
