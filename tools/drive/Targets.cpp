/*
 * Finds scene objects by the end of their path and tells where they lie on the canvas and what a
 * tap there would hit. FindTarget narrows the matches of FindTargets to one object, and those come
 * from the walk in ActiveObjects. World rects are turned into canvas rects by the camera view of
 * the object, and IsTappable sends the centre of such a rect through the same hit test that
 * answers for any point.
 */
#include "Targets.h"

#include "Arguments.h"
#include "platform/base/Text.h"
#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/Widget.h"

namespace vexa::drive {

namespace {

Rect WorldRectOf(const SceneObject& object) {
    // The tap area goes first, so for an object that has one the rect is where it takes taps, even
    // if its widget has another size. An object with none of the three gets an empty rect at its
    // position.
    if (const TapArea* area = object.Get<TapArea>())
        return area->WorldRect();
    if (const Widget* widget = object.Get<Widget>())
        return widget->WorldRect();
    if (const Panel* panel = object.Get<Panel>(); panel && panel->Clips())
        return panel->WorldClipRect();
    return Rect::Around(object.WorldPosition(), {});
}

} // namespace

std::vector<SceneObject*> ActiveObjects(SceneObject* root) {
    SceneObject& top = Scene::Current().Top();
    std::vector<SceneObject*> objects;
    (root ? *root : top).ForEachInTree([&](SceneObject& object) { objects.push_back(&object); }, Search::ActiveOnly);
    // The walk includes the object it starts from, so the scene's top has to be taken out again.
    std::erase(objects, &top);
    return objects;
}

std::vector<SceneObject*> FindTargets(std::string_view ending) {
    // The slash put before both sides makes whole names match: "Close" finds "Popup/Close" and a
    // plain "Close", but not "Popup/AutoClose".
    const std::string tail = "/" + std::string(ending);
    std::vector<SceneObject*> objects = ActiveObjects();
    std::erase_if(objects, [&](const SceneObject* object) { return !("/" + object->Path()).ends_with(tail); });
    return objects;
}

SceneObject& FindTarget(std::string_view target) {
    const std::size_t mark = target.rfind('@');
    // "Item@2" gives pick 2 and the ending "Item". If no whole number follows the last "@", the
    // mark counts as part of the name and the full target is searched.
    const std::optional<int> pick = mark == target.npos ? std::nullopt : text::ParseInt(target.substr(mark + 1));
    const std::vector<SceneObject*> matches = FindTargets(pick ? target.substr(0, mark) : target);

    const int number = pick.value_or(1);
    // Picks count from 1. Without a pick the number is 1, so an empty list fails here too, before
    // anything is indexed.
    if (number < 1 || number > std::ssize(matches))
        Fail("no active object matches '{}'", target);
    // An ambiguous name fails instead of taking the first match; "@1" asks for that one openly.
    if (!pick && matches.size() > 1)
        Fail("{} active objects match '{}', such as {} and {}", matches.size(), target, matches[0]->Path(),
             matches[1]->Path());
    return *matches[static_cast<std::size_t>(number - 1)];
}

Rect CanvasRect(const SceneObject& object) {
    return Camera::ViewOf(object).Bounds(WorldRectOf(object));
}

Rect DrawnCanvasRect(const SceneObject& object) {
    const Label* label = object.Get<Label>();
    if (!label)
        return CanvasRect(object);
    const Rect text = label->TextRect();
    const Vec2 a = object.LocalToWorld(text.min);
    const Vec2 b = object.LocalToWorld(text.max);
    // A mirrored or turned object can swap the corners, so the smaller and larger coordinates are
    // sorted out again.
    return Camera::ViewOf(object).Bounds({glm::min(a, b), glm::max(a, b)});
}

SceneObject* TapReceiverAt(Vec2 point) {
    // A finger cannot land beside the screen, on the pages scrolled out of it.
    if (!Rect{{}, kCanvasSize}.Contains(point))
        return nullptr;
    const TapArea* area = PointerRouter::HitTest(point);
    return area ? &area->Object() : nullptr;
}

bool IsTappable(const SceneObject& object) {
    // The hit must be this very object: a child with its own tap area over the centre makes the
    // answer false, and so does a centre off the canvas.
    return object.Get<TapArea>() && TapReceiverAt(CanvasRect(object).Center()) == &object;
}

} // namespace vexa::drive
