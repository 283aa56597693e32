/*
 * Scrolls by shifting the panel's clip and moving the object the other way, both in SetOffset.
 * OnGrab, OnHold and OnLetGo follow a drag and leave a velocity behind; OnUpdate then carries the
 * content on, slows it and pulls it back from past an end until Halt reports the rest. mMoving
 * outlasts the hold, which is what lets OnUpdate finish the motion.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/widgets/Bounds.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PointerRouter.h"

namespace vexa {

VEXA_COMPONENT(ScrollView);

namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kFrictionPastEnd = 35;
constexpr float kSpring = 14;

constexpr float kMaxSpeed = 7000;
constexpr float kRestSpeed = 12;
constexpr float kRestOvershoot = 0.5f;
constexpr float kWheelStep = 220;
/// The overshoot at which the content follows the pointer at half its speed.
constexpr float kRubberBand = 80;
/// How much the latest frame of a drag counts in the speed of a fling.
constexpr float kFlingResponse = 0.4f;

float Decay(float rate) {
    return std::exp(-rate * Time::Delta());
}

} // namespace

Panel& ScrollView::GetPanel() const {
    return *Ref(Object().Get<Panel>());
}

Rect ScrollView::WorldRect() const {
    return GetPanel().WorldClipRect();
}

float ScrollView::RelativePosition() const {
    const Ends ends = MeasureEnds();
    // The signs cancel when the first end is the greater, as on a vertical list: from 500 to -300,
    // an offset of 100 gives -400 / -800 = 0.5. Equal ends would divide by 0.
    return ends.first == ends.last ? 0 : Clamp01((Offset() - ends.first) / (ends.last - ends.first));
}

void ScrollView::SetRelativePosition(float position) {
    const Ends ends = MeasureEnds();
    SetOffset(Lerp(ends.first, ends.last, Clamp01(position)));
    Halt();
}

void ScrollView::MoveByWorld(Vec2 worldDelta) {
    SetOffset(Offset() - Object().WorldTransform().Inverse().Vector(worldDelta)[Axis()]);
    Halt();
}

void ScrollView::Describe(Fields& fields) {
    fields.Attribute("horizontal", mHorizontal).Attribute("padding", mPadding);
}

void ScrollView::Check(Checker& checker) const {
    if (const Panel* panel = Object().Get<Panel>(); !panel || !panel->Clips())
        checker.Report("a scroll view needs a clipping panel on its own object");
}

void ScrollView::OnCreate() {
    Object().GetOrAdd<TapArea>(); // For drags that begin between the items.
}

void ScrollView::OnDisable() {
    // mMoving is kept, so a view turned off midway settles and raises StoppedMoving once it
    // updates again.
    mHeld = mDragging = false;
    mVelocity = 0;
}

void ScrollView::OnUpdate() {
    if (!mMoving || mHeld)
        return;
    const float overshoot = Overshoot();
    if (std::abs(mVelocity) < kRestSpeed && std::abs(overshoot) < kRestOvershoot) {
        SetOffset(Offset() - overshoot);
        Halt();
        return;
    }
    SetOffset(Offset() + mVelocity * Time::Delta() - overshoot * (1 - Decay(kSpring)));
    mVelocity *= Decay(overshoot * mVelocity > 0 ? kFrictionPastEnd : kFriction);
}

void ScrollView::OnGrab(Vec2 point, const SceneObject&) {
    mHeld = true;
    mPointer = point;
    mVelocity = 0;
}

bool ScrollView::OnHold(Vec2 point) {
    // Until the slack is passed mPointer stays at the press, so the first step makes up the whole
    // distance.
    if (!mHeld || (!mDragging && glm::distance(point, mPointer) <= PointerRouter::kTapSlack))
        return false;
    if (!std::exchange(mDragging, true))
        BeginMoving();

    // Both points are made local here, since the object itself moves as it scrolls and an older
    // local point would be stale.
    float step = (ScreenToLocal(Object(), mPointer) - ScreenToLocal(Object(), point))[Axis()];
    mPointer = point;
    // Outward steps shrink, to a half at an overshoot of 80 and to a quarter at 240. Steps back
    // count in full.
    if (const float overshoot = Overshoot(); overshoot * step > 0)
        step *= kRubberBand / (kRubberBand + std::abs(overshoot));
    SetOffset(Offset() + step);
    mVelocity = std::clamp(Lerp(mVelocity, step / Time::Delta(), kFlingResponse), -kMaxSpeed, kMaxSpeed);
    return true;
}

void ScrollView::OnWheel(float notches) {
    // Friction turns this much speed into one step's distance.
    const float push = (mHorizontal ? -notches : notches) * kWheelStep * kFriction;
    // One notch pushes by 220 * 4 = 880. On top of 500 the same way that makes 1380; against 500
    // the old speed is dropped and 880 is left.
    mVelocity = std::clamp(push + (push * mVelocity > 0 ? mVelocity : 0), -kMaxSpeed, kMaxSpeed);
    BeginMoving();
}

float ScrollView::Offset() const {
    return GetPanel().ClipOffset()[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec2 shift{};
    shift[Axis()] = offset - Offset();
    GetPanel().SetClipOffset(GetPanel().ClipOffset() + shift);
    Object().SetLocalPosition(Object().LocalPosition() - Rotated(shift * Object().LocalScale(), Object().LocalAngle()));
}

ScrollView::Ends ScrollView::MeasureEnds() const {
    const std::optional<Rect> content = BoundsOfChildren(Object());
    if (!content)
        return {};
    // With content from 0 to 1000, a window of 400 and a padding of 10, reach is 190 and the ends
    // are 190 and 810.
    const float reach = GetPanel().ClipSize()[Axis()] / 2 - mPadding;
    const float low = content->min[Axis()] + reach;
    const float high = content->max[Axis()] - reach;
    // Content that fits rests against the first end.
    return mHorizontal ? Ends{low, std::max(low, high)} : Ends{high, std::min(low, high)};
}

float ScrollView::Overshoot() const {
    const Ends ends = MeasureEnds();
    // Vertical ends run from high to low, and clamp needs its bounds in order.
    return Offset() - std::clamp(Offset(), std::min(ends.first, ends.last), std::max(ends.first, ends.last));
}

void ScrollView::BeginMoving() {
    mMoving = true;
    DragStarted();
}

void ScrollView::Halt() {
    mVelocity = 0;
    // A halt during a drag is not reported; mMoving stays set until the content rests after the
    // release.
    if (!mDragging && std::exchange(mMoving, false))
        StoppedMoving();
}

} // namespace vexa
