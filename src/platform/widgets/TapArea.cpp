/*
 * Tells whether a screen point hits an area and which of two areas is on top. The point is taken
 * back through the camera's view into world space, where the clips are tested, and from there into
 * the object's own space, where the rectangle is. Each area joins the `PointerRouter` when it is
 * created.
 */
#include "platform/widgets/TapArea.h"

#include <limits>
#include <tuple>

#include "platform/render/Camera.h"
#include "platform/widgets/Bounds.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/Widget.h"

namespace vexa {

VEXA_COMPONENT(TapArea);

namespace {

/// Sibling indices from the top down; they compare as the tree is walked.
std::vector<int> PlaceInTree(const SceneObject* object) {
    // The root's index comes first. An ancestor's list is the beginning of its descendant's and so
    // compares as less, which puts the descendant above.
    std::vector<int> place;
    for (; object; object = object->Parent())
        place.insert(place.begin(), object->SiblingIndex());
    return place;
}

// Starts at the object itself and climbs to the root; one running, clipping panel that misses the
// point is enough.
bool IsClippedAway(const SceneObject& object, Vec2 worldPoint) {
    const Panel* panel = object.Get<Panel>();
    if (panel && panel->IsRunning() && panel->Clips() && !panel->WorldClipRect().Contains(worldPoint))
        return true;
    return object.Parent() && IsClippedAway(*object.Parent(), worldPoint);
}

} // namespace

Rect TapArea::LocalRect() const {
    const Rect rect = NaturalRect();
    return mTapSize ? Rect::Around(rect.Center(), *mTapSize) : rect;
}

bool TapArea::Contains(Vec2 screenPoint) const {
    const Camera* camera = Camera::Showing(Object());
    if (camera && !camera->IsOnScreen())
        return false;
    const Vec2 world = (camera ? camera->WorldToCanvas() : Camera::View()).Inverse().Point(screenPoint);
    const Rect rect = LocalRect();
    // Emptiness is tested first, so an object scaled to nothing is turned down before a point is
    // mapped into its space.
    return !Object().WorldTransform().Bounds(rect).IsEmpty() && rect.Contains(Object().WorldToLocal(world)) &&
           !IsClippedAway(Object(), world);
}

bool TapArea::IsAbove(const TapArea& other) const {
    // Tuples compare from the left, so the area's own depth decides only between areas whose
    // panels tie in both depth and place.
    const auto rank = [](const TapArea& area) {
        const Panel* panel = area.Object().GetInParents<Panel>();
        return std::tuple(panel ? panel->Depth() : 0, PlaceInTree(panel ? &panel->Object() : nullptr), area.Depth(),
                          PlaceInTree(&area.Object()));
    };
    return rank(*this) > rank(other);
}

void TapArea::Describe(Fields& fields) {
    fields.Attribute("size", mSize).Attribute("tapSize", mTapSize).Attribute("depth", mDepth);
}

void TapArea::OnCreate() {
    PointerRouter::Get().Add(*this);
}

Rect TapArea::NaturalRect() const {
    // A widget with an empty rectangle does not count, and the next source is tried.
    if (const Widget* widget = Object().Get<Widget>(); widget && !widget->LocalRect().IsEmpty())
        return widget->LocalRect();
    if (const Panel* panel = Object().Get<Panel>())
        return panel->LocalClipRect();
    return mSize ? Rect::Around({}, *mSize) : BoundsOfChildren(Object()).value_or(Rect{});
}

int TapArea::Depth() const {
    if (Object().Get<Panel>()) // A panel's own area lies behind everything on it.
        return std::numeric_limits<int>::min();
    if (const Widget* widget = Object().Get<Widget>())
        return widget->Depth();
    const Widget* backdrop = Object().GetInTree<Widget>();
    // The depth given in the attributes wins over the found widget's; with neither it is 0.
    return mDepth.value_or(backdrop ? backdrop->Depth() : 0);
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
    // The product takes local points to the screen, world transform first, so its inverse leads
    // back.
    return (Camera::ViewOf(object) * object.WorldTransform()).Inverse().Point(screenPoint);
}

} // namespace vexa
