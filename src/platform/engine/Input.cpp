/*
 * Turns the events that the host queues into one steady state per frame. Advance swaps in the
 * collected keys, text and wheel, ages the buttons and touches, then replays pointer events until
 * one has to wait. That event stays at the front of the queue, so those behind it keep their
 * order.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/engine/Engine.h"

namespace vexa {
namespace {

bool HasLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    // In the order of the Key enum, since the index is cast to the key: "F9" is at 9, and Key(9)
    // is F9.
    static constexpr std::string_view kNames[] = {"Escape", "Enter", "Backspace", "Delete", "Left", "Right",
                                                  "Home",   "End",   "F7",        "F9",     "F10"};
    for (size_t i = 0; i < std::size(kNames); ++i)
        if (text::EqualsIgnoringCase(kNames[i], name))
            return Key(i);
    return std::nullopt;
}

Input& Input::Current() {
    return Engine::Service<Input>();
}

bool Input::WasPressed(Key key) {
    return std::ranges::count(Current().mNow.pressed, key) > 0;
}

bool Input::WasReleased(Key key) {
    return std::ranges::count(Current().mNow.released, key) > 0;
}

void Input::PushMouseButton(MouseButton button, bool down, Vec2 position) {
    mPointerQueue.push_back({Source::Mouse, int(button), down ? TouchPhase::Began : TouchPhase::Ended, position});
}

void Input::Advance() {
    mNow = std::exchange(mNext, {});
    for (Button& button : mButtons)
        button.changed = false;
    // A lifted touch has been visible for one frame by now; the others start this one without
    // movement.
    std::erase_if(mTouches, HasLifted);
    for (Touch& touch : mTouches)
        touch = {touch.id, touch.position, {}, TouchPhase::Stationary};

    for (; !mPointerQueue.empty(); mPointerQueue.pop_front()) {
        const PointerEvent& event = mPointerQueue.front();
        if (!(event.source == Source::Mouse ? ApplyMouse(event) : ApplyFinger(event)))
            break;
        mPointerPosition = event.position;
    }
}

bool Input::ApplyMouse(const PointerEvent& event) {
    // An edge is seen at the point where it happened, so nothing follows it in its frame.
    if (std::ranges::any_of(mButtons, &Button::changed))
        return false;
    mMousePosition = event.position;
    if (event.phase != TouchPhase::Moved) {
        Button& button = mButtons[size_t(event.id)];
        const bool down = event.phase == TouchPhase::Began;
        // A press of a button that is already held changes nothing, so it shows no second edge and
        // does not hold up the queue.
        button.changed = std::exchange(button.held, down) != down;
    }
    return true;
}

bool Input::ApplyFinger(const PointerEvent& event) {
    const auto touch = std::ranges::find(mTouches, event.id, &Touch::id);
    if (touch == mTouches.end()) {
        if (event.phase == TouchPhase::Began)
            mTouches.push_back({event.id, event.position});
        // Moves and lifts of a finger that is not being tracked are used up without effect.
        return true;
    }
    // A tap queued as Began and Ended shows Began in one frame and Ended in the next.
    if (touch->phase == TouchPhase::Began || HasLifted(*touch))
        return false;
    // Moves within a frame add up: from x 10 to 14 and on to 20 gives a delta of 4 + 6 = 10.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
}

} // namespace vexa
