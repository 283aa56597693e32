/*
 * Answers questions about the running game as JSON: its objects, how many match a target, the
 * stored preferences and the traced events. The commands push no input and run no frames, so a
 * script can look between two actions without moving the game on.
 */
#include "Command.h"
#include "Driver.h"
#include "Targets.h"
#include "platform/engine/Prefs.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"

namespace vexa::drive {

namespace {

// Gives the lowest x and y, then width and height, each rounded to a whole unit: a corner at 10.4,
// 20.6 reads 10, 21.
Json RectJson(const Rect& rect) {
    const auto whole = [](float value) { return Json(std::lround(value)); };
    return Json::Array{whole(rect.min.x), whole(rect.min.y), whole(rect.Size().x), whole(rect.Size().y)};
}

Json ObjectJson(const SceneObject& object) {
    Json json =
        Json::Object{{"path", object.Path()}, {"rect", RectJson(CanvasRect(object))}, {"tappable", IsTappable(object)}};
    // These members appear only on objects that carry the widget, so a reader must expect them to
    // be absent.
    if (const Label* label = object.Get<Label>())
        json.Set("text", label->Text());
    if (const Sprite* sprite = object.Get<Sprite>())
        json.Set("sprite", sprite->SpriteName());
    if (const Picture* picture = object.Get<Picture>())
        json.Set("texture", picture->TexturePath());
    return json;
}

Json ListTree(Driver&, Arguments& args) {
    Json objects = Json::Array{};
    for (const SceneObject* object : ActiveObjects(args.Empty() ? nullptr : &FindTarget(args.Rest())))
        objects.Append(ObjectJson(*object));
    return Json::Object{{"objects", objects}};
}

Json CountTargets(Driver&, Arguments& args) {
    return Json::Object{{"count", FindTargets(args.Rest()).size()}};
}

/// A value as the store holds it. A float goes whole: in the fewest digits that name it as a float, a time in
/// milliseconds would read as another.
Json StoredJson(const Prefs::Value& value) {
    return std::visit(
        [](const auto& held) {
            // Widening to double is exact. The time 1700000000000 is held in a float as
            // 1700000038912, and that is the number handed on.
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, float>)
                return Json(static_cast<double>(held));
            else
                return Json(held);
        },
        value);
}

Json ListPrefs(Driver&, Arguments&) {
    Json prefs = Json::Object{};
    for (const auto& [key, value] : Prefs::All())
        prefs.Set(key, StoredJson(value));
    return Json::Object{{"prefs", prefs}};
}

// The first word filters by kind and the second by name, so a name needs a kind before it. A
// filter left out matches everything.
Json ListEvents(Driver& driver, Arguments& args) {
    const std::string kind = args.Empty() ? "" : args.Word();
    const std::string name = args.Empty() ? "" : args.Word();
    Json events = Json::Array{};
    for (const TraceEvent& event : driver.TakeEvents())
        if ((kind.empty() || event.kind == kind) && (name.empty() || event.name == name))
            events.Append(Json::Object{{"kind", event.kind}, {"name", event.name}, {"body", event.body}});
    return Json::Object{{"events", events}};
}

const Command kTree("tree", ListTree);
const Command kCount("count", CountTargets);
const Command kPrefs("prefs", ListPrefs);
const Command kEvents("events", ListEvents);

} // namespace

} // namespace vexa::drive
