/*
 * Maps the pointer to a bar value. A grab on the track sets the value at once, a grab on the thumb
 * records an offset, and each hold adds that offset to the value under the new point.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/TapArea.h"

namespace vexa {

VEXA_COMPONENT(Slider);

void Slider::OnCreate() {
    ProgressBar::OnCreate();
    Object().GetOrAdd<TapArea>();
    if (Thumb())
        Thumb()->GetOrAdd<TapArea>();
}

void Slider::OnGrab(Vec2 point, const SceneObject& pressed) {
    const float before = Value();
    const bool onThumb = Thumb() && pressed.IsWithin(*Thumb());
    mPointer = point;
    // Taken at value 0.5 where the track reads 0.47, the thumb gets a grip of 0.03, so the first
    // small move starts from 0.5.
    mGrip = onThumb ? before - ValueUnder(point) : 0;
    if (!onThumb)
        SetValue(ValueUnder(point));
    if (Value() == before)
        ValueChanged(before);
}

bool Slider::OnHold(Vec2 point) {
    if (std::exchange(mPointer, point) != point)
        SetValue(ValueUnder(point) + mGrip);
    return false;
}

float Slider::ValueUnder(Vec2 screenPoint) const {
    return ValueAt(ScreenToLocal(Object(), screenPoint));
}

} // namespace vexa
