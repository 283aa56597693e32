#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace vexa {

enum class MouseButton { Left, Right, Middle };
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Home, End, F7, F9, F10 };

/// The key of that name, whatever its case: "Escape", "F9".
std::optional<Key> KeyNamed(std::string_view name);

struct Touch {
    int id = 0;
    Vec2 position{};
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// The state of mouse, fingers and keys for this frame. Points are canvas points, origin bottom-left.
/// A click can be shorter than a frame, so edges queue up and each button or finger shows at most one a frame.
class Input {
public:
    static Vec2 MousePosition() { return Current().mMousePosition; }
    static bool IsHeld(MouseButton button) { return Current().mButtons[size_t(button)].held; }
    static bool WasPressed(MouseButton button) { return IsHeld(button) && Current().mButtons[size_t(button)].changed; }
    static bool WasReleased(MouseButton button) {
        return !IsHeld(button) && Current().mButtons[size_t(button)].changed;
    }
    /// Notches turned in this frame; away from the user is positive.
    static float Wheel() { return Current().mNow.wheel; }
    static const std::vector<Touch>& Touches() { return Current().mTouches; }
    /// Where the mouse or a finger was last seen.
    static Vec2 PointerPosition() { return Current().mPointerPosition; }
    /// The keys that went down or repeated in this frame, in order.
    static const std::vector<Key>& PressedKeys() { return Current().mNow.pressed; }
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);
    /// The text typed in this frame, as UTF-8.
    static const std::string& TypedText() { return Current().mNow.text; }

    /// What the host feeds in; it shows from the next frame on.
    static Input& Current();
    void PushMouseMove(Vec2 position) { mPointerQueue.push_back({Source::Mouse, 0, TouchPhase::Moved, position}); }
    void PushMouseButton(MouseButton button, bool down, Vec2 position);
    void PushTouch(int id, TouchPhase phase, Vec2 position) {
        mPointerQueue.push_back({Source::Finger, id, phase, position});
    }
    void PushWheel(float notches) { mNext.wheel += notches; }
    void PushKey(Key key, bool down) { (down ? mNext.pressed : mNext.released).push_back(key); }
    void PushText(std::string_view text) { mNext.text += text; }

    /// Begins a frame.
    void Advance();

private:
    enum class Source { Mouse, Finger };
    struct PointerEvent {
        Source source;
        int id;
        TouchPhase phase;
        Vec2 position;
    };
    struct Button {
        bool held = false;
        bool changed = false;
    };
    struct Keyboard {
        std::vector<Key> pressed;
        std::vector<Key> released;
        std::string text;
        float wheel = 0;
    };

    /// Each answers false when the event must wait for the next frame.
    bool ApplyMouse(const PointerEvent& event);
    bool ApplyFinger(const PointerEvent& event);

    std::deque<PointerEvent> mPointerQueue;
    std::array<Button, 3> mButtons;
    std::vector<Touch> mTouches;
    Vec2 mMousePosition{};
    Vec2 mPointerPosition{};
    Keyboard mNow;
    Keyboard mNext;
};

} // namespace vexa
