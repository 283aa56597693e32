/*
 * Compares this frame's touches and mouse buttons with the presses remembered from earlier frames,
 * and raises down, drag, up and cancel events from the difference. ClearState drops the remembered
 * presses without raising an event.
 */
#include "framework/InputModule.h"

#include "platform/engine/Input.h"

namespace vexa {

void InputModule::LogicFrame() {
    for (const Touch& touch : Input::Touches())
        ProcessTouch(touch);
    ProcessMouse();
}

void InputModule::ClearState() {
    mTouchDown = {};
    mMouseBtn = {};
}

void InputModule::ProcessTouch(const Touch& touch) {
    // The id indexes mTouchDown, so ids from 10 up are dropped here.
    if (touch.id < 0 || touch.id >= kFingers)
        return;
    bool& pressed = mTouchDown[touch.id];
    const bool inside = touch.position.x <= kCanvasSize.x && touch.position.y <= kCanvasSize.y;
    const InputEvent event{touch.id, touch.position, touch.delta};
    switch (touch.phase) {
    case TouchPhase::Began:
        if (inside)
            mDown(event);
        pressed = inside;
        break;
    case TouchPhase::Moved:
        if (inside && pressed)
            mDrag(event);
        break;
    case TouchPhase::Stationary:
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        // A finger that lifts inside is reported even if it came down outside, so a handler can
        // get an up without a down.
        if (inside || pressed)
            (touch.phase == TouchPhase::Ended ? mUp : mCancel)(event);
        pressed = false;
        break;
    }
}

void InputModule::ProcessMouse() {
    const Vec2 position = Input::MousePosition();
    const bool inside = position.x <= kCanvasSize.x && position.y < kCanvasSize.y;
    for (int index = 0; index < kMouseButtons; ++index) {
        const auto button = static_cast<MouseButton>(index);
        const InputEvent event{index, position, position - mLastPos};
        bool& pressed = mMouseBtn[index];
        // Release is tested first and whatever the position, so a button let go outside still gets
        // its up event.
        if (pressed && !Input::IsHeld(button)) {
            mUp(event);
            pressed = false;
        } else if (pressed && inside) {
            mDrag(event);
        } else if (inside && Input::WasPressed(button)) {
            mDown(event);
            pressed = true;
        }
    }
    // The position is kept only while inside. A pointer that leaves at x = 1000 and returns at 900
    // reports a delta of -100 in one go.
    if (inside)
        mLastPos = position;
}

} // namespace vexa
