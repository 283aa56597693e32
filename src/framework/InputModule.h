#pragma once

#include <array>

#include "framework/SubModule.h"
#include "platform/base/Math.h"

namespace vexa {

struct Touch;

/// One press, drag, release or cancel of a finger or a mouse button.
struct InputEvent {
    int fingerId = 0; // or the mouse button: 0 left, 1 right, 2 middle
    Vec2 screenPos{};
    Vec2 deltaPos{}; // since the last frame
};

using TouchEvent = Event<const InputEvent&>;
using TouchHandler = TouchEvent::Handler;

/// Turns fingers and mouse buttons into the pointer events that the player aims with. Nothing is reported beyond the
/// right or top edge of the screen, except the end of a press that began inside.
class InputModule : public SubModule<InputModule> {
public:
    static TouchEvent& OnTouchDown() { return Instance().mDown; }
    static TouchEvent& OnTouchUp() { return Instance().mUp; }
    /// A held mouse button drags in every frame, a finger only when it moves.
    static TouchEvent& OnTouchDrag() { return Instance().mDrag; }
    static TouchEvent& OnTouchCancel() { return Instance().mCancel; }

    bool Init() override { return true; }
    bool IsInited() const override { return true; }
    void LogicFrame() override;

    /// Forgets every press, so that none of them drags on.
    void ClearState();
    static void ProcessEvent(const TouchHandler& handler, InputEvent event) { handler(event); }

private:
    friend class Singleton<InputModule>;
    InputModule() = default;

    static constexpr int kFingers = 10;
    static constexpr int kMouseButtons = 3;

    void ProcessTouch(const Touch& touch);
    void ProcessMouse();

    TouchEvent mDown;
    TouchEvent mUp;
    TouchEvent mDrag;
    TouchEvent mCancel;
    std::array<bool, kFingers> mTouchDown{};
    std::array<bool, kMouseButtons> mMouseBtn{};
    Vec2 mLastPos{};
};

} // namespace vexa
