#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

class Panel;

/// Scrolls the children of a clipping panel by drag and by wheel, with momentum, and springs back at their ends.
/// It moves its own object and shifts the clip the other way, so its local y rises as a list is scrolled down.
/// The ends are measured as it goes: rows may be added, moved or recycled at any time.
class ScrollView final : public Component, public Draggable {
public:
    /// The player has begun to drag it or turned the wheel.
    Event<> DragStarted;
    /// It has come to rest after that.
    Event<> StoppedMoving;

    bool IsMoving() const { return mMoving; }
    Panel& GetPanel() const;
    /// The window that the content shows through, in world units.
    Rect WorldRect() const;

    /// 0 shows the top or left end, 1 the other end.
    float RelativePosition() const;
    void SetRelativePosition(float position);
    /// Moves the content at once along its axis, even past its ends, and stops any momentum or spring.
    void MoveByWorld(Vec2 worldDelta);
    /// Lets it spring back if it is past an end, as after the content has shrunk.
    void SpringBack() { mMoving = true; }

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override;

private:
    /// The offsets at which the first and the last end are in view.
    struct Ends {
        float first = 0;
        float last = 0;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnGrab(Vec2 point, const SceneObject& pressed) override;
    bool OnHold(Vec2 point) override;
    void OnLetGo() override { mHeld = mDragging = false; }
    void OnWheel(float notches) override;

    int Axis() const { return mHorizontal ? 0 : 1; }
    /// Where the middle of the window is in the content.
    float Offset() const;
    void SetOffset(float offset);
    Ends MeasureEnds() const;
    /// How far the offset is past the nearer end, with its sign.
    float Overshoot() const;
    void BeginMoving();
    void Halt();

    bool mHorizontal = false;
    float mPadding = 0;

    Vec2 mPointer{};
    float mVelocity = 0;
    bool mHeld = false;
    bool mDragging = false;
    bool mMoving = false;
};

} // namespace vexa
