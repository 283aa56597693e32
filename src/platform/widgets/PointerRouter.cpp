/*
 * Turns touches and the mouse into one gesture at a time and tells the object under it. Both
 * sources feed Press, Hold and Lift: Press fixes the pressed area and the nearest Draggable above
 * it, Hold reports movement to both, and Lift ends the gesture before it sends a click. Hooks may
 * change the scene midway, so the pressed area and the draggable are kept as Refs.
 */
#include "platform/widgets/PointerRouter.h"

#include "platform/engine/Input.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {
namespace {

/// Calls a hook of each of the object's handlers, any of which may add, remove or hide the others.
template <class... Args>
void Tell(const SceneObject& object, void (PointerHandler::*hook)(Args...), Args... args) {
    // A hook may change the component list, so the loop runs over a copy; whether a handler still
    // runs is asked just before its call.
    std::vector<Component*> components;
    for (const auto& component : object.Components())
        components.push_back(component.get());
    for (Component* component : components)
        if (auto* handler = dynamic_cast<PointerHandler*>(component); handler && component->IsRunning())
            Guard([&] { (handler->*hook)(args...); });
}

Draggable* AsDraggable(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Draggable*>(component) : nullptr;
}

Component* DraggableAbove(const TapArea* area) {
    for (const SceneObject* object = area ? &area->Object() : nullptr; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (AsDraggable(component.get()))
                return component.get();
    return nullptr;
}

} // namespace

TapArea* PointerRouter::HitTest(Vec2 screenPoint, LayerMask layers) {
    TapArea* top = nullptr;
    for (TapArea* area : Get().mAreas) {
        if (area && area->IsRunning() && layers.Has(area->Object().GetLayer()) && area->Contains(screenPoint) &&
            (!top || area->IsAbove(*top)))
            top = area;
    }
    return top;
}

void PointerRouter::Select(SceneObject* object) {
    const Ref<SceneObject> old = std::exchange(Get().mSelected, object);
    if (old == object)
        return;
    if (old)
        Tell(*old, &PointerHandler::OnSelect, false);
    if (object)
        Tell(*object, &PointerHandler::OnSelect, true);
}

void PointerRouter::Add(TapArea& area) {
    // Entries of areas that are gone are swept out just when the list would have to grow: with
    // room for 8 and 3 of them gone, it drops to 5 and needs no new memory.
    if (mAreas.size() == mAreas.capacity())
        std::erase_if(mAreas, [](const Ref<TapArea>& other) { return !other; });
    mAreas.emplace_back(&area);
}

void PointerRouter::OnFrameUpdate() {
    if (mSelected && !mSelected->IsActiveInTree())
        Select(nullptr);
    FollowFingers();
    // Without this test a held finger would be lifted at once, as FollowMouse lifts whatever is
    // down while the button is not.
    if (!mFinger)
        FollowMouse();
    if (Input::Wheel() != 0 && !mIsDown)
        if (Draggable* draggable = AsDraggable(DraggableAbove(HitTest(Input::MousePosition()))))
            draggable->OnWheel(Input::Wheel());
}

void PointerRouter::FollowFingers() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && !mIsDown) {
            mFinger = touch.id;
            Press(touch.position);
        } else if (mFinger != touch.id) {
            continue;
        } else if (touch.phase == TouchPhase::Ended) {
            Lift(touch.position);
        } else if (touch.phase == TouchPhase::Cancelled) {
            EndGesture();
        } else {
            Hold(touch.position);
        }
    }
}

void PointerRouter::FollowMouse() {
    if (Input::WasPressed(MouseButton::Left))
        Press(Input::MousePosition());
    else if (mIsDown && Input::IsHeld(MouseButton::Left))
        Hold(Input::MousePosition());
    else if (mIsDown)
        Lift(Input::MousePosition());
}

void PointerRouter::Press(Vec2 point) {
    mIsDown = true;
    mPressPoint = mLastPoint = point;
    mPressed = HitTest(point);
    mDragged = DraggableAbove(mPressed);
    // The selection's hooks may remove the pressed area, so mPressed is tested after this, not
    // before.
    Select(mPressed ? &mPressed->Object() : nullptr);
    if (!mPressed)
        return;
    Tell(mPressed->Object(), &PointerHandler::OnPress, true);
    if (Draggable* draggable = AsDraggable(mDragged))
        draggable->OnGrab(point, mPressed->Object());
}

void PointerRouter::Hold(Vec2 point) {
    const Vec2 delta = point - std::exchange(mLastPoint, point);
    if (mPressed && delta != Vec2{})
        Tell(mPressed->Object(), &PointerHandler::OnDrag, delta);
    // A draggable that takes over ends the press, so no click follows, but it stays in mDragged
    // and goes on being held.
    if (Draggable* draggable = AsDraggable(mDragged); draggable && draggable->OnHold(point))
        ReleaseTarget();
}

void PointerRouter::Lift(Vec2 point) {
    if (point != mLastPoint)
        Hold(point);
    // A button that shrinks under the finger may no longer reach the point where it was pressed.
    const bool stayed = glm::distance(point, mPressPoint) <= kTapSlack;
    // Must be settled before EndGesture empties mPressed. With a slack of 16, a release 10 units
    // away still clicks, and one 30 away does so if the same area is topmost there.
    const TapArea* clicked = mPressed && (stayed || HitTest(point) == mPressed) ? mPressed.Get() : nullptr;
    EndGesture();
    if (clicked && clicked->IsRunning())
        Tell(clicked->Object(), &PointerHandler::OnClick);
}

void PointerRouter::EndGesture() {
    mIsDown = false;
    mFinger.reset();
    ReleaseTarget();
    if (Draggable* draggable = AsDraggable(std::exchange(mDragged, nullptr)))
        draggable->OnLetGo();
}

void PointerRouter::ReleaseTarget() {
    // Emptied before the hook is called, so one press gets one release even when Hold has already
    // sent it.
    if (const TapArea* area = std::exchange(mPressed, nullptr))
        Tell(area->Object(), &PointerHandler::OnPress, false);
}

} // namespace vexa
