/*
 * Turns commands into touches, text, key strokes and wheel turns. Touches go through the driver;
 * the rest is pushed to the input and followed by one frame, so the game has had a turn before the
 * command is answered.
 */
#include "platform/engine/Input.h"
#include "Command.h"
#include "Driver.h"
#include "Targets.h"
#include "platform/widgets/TapArea.h"

namespace vexa::drive {

namespace {

void Tap(Driver& driver, Arguments& args) {
    const SceneObject& target = FindTarget(args.Rest());
    const Vec2 center = CanvasRect(target).Center();
    // Asks what really lies at the centre, so a target covered by something else fails the command
    // instead of tapping the cover.
    const SceneObject* receiver = TapReceiverAt(center);
    if (!receiver)
        Fail("nothing takes a tap at {}", target.Path());
    // A button's label stands for the button, and so does a wrapper round it.
    const TapArea* nearest = target.GetInParents<TapArea>();
    if (!receiver->IsWithin(target) && !(nearest && receiver == &nearest->Object()))
        Fail("{} would take the tap meant for {}", receiver->Path(), target.Path());
    driver.Press(center);
    driver.Release();
}

void Type(Driver& driver, Arguments& args) {
    Input::Current().PushText(args.Rest());
    driver.RunFrames(1);
}

void StrikeKey(Driver& driver, Arguments& args) {
    const std::string name = args.Word();
    const std::optional<Key> key = KeyNamed(name);
    if (!key)
        Fail("there is no key '{}'", name);
    // Both halves are pushed before the frame runs, so the key is never held across frames.
    Input::Current().PushKey(*key, true);
    Input::Current().PushKey(*key, false);
    driver.RunFrames(1);
}

void TurnWheel(Driver& driver, Arguments& args) {
    Input::Current().PushWheel(static_cast<float>(args.Number()));
    driver.RunFrames(1);
}

void Drag(Driver& driver, Arguments& args) {
    // Read on its own line because C++ may evaluate the arguments of a call in either order, which
    // could swap the two points.
    const Vec2 from = args.Point();
    driver.Drag(from, args.Point());
}

const Command kTap("tap", Tap);
const Command kPress("press", [](Driver& driver, Arguments& args) { driver.Press(args.Point()); });
const Command kMove("move", [](Driver& driver, Arguments& args) { driver.Move(args.Point()); });
const Command kRelease("release", [](Driver& driver, Arguments&) { driver.Release(); });
const Command kDrag("drag", Drag);
const Command kWheel("wheel", TurnWheel);
const Command kType("type", Type);
const Command kKey("key", StrikeKey);

} // namespace

} // namespace vexa::drive
