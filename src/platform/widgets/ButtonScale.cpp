/*
 * Moves a dip towards 1 while pressed and back to 0 after release, and shows it as a scale
 * relative to a remembered rest scale.
 */
#include "platform/widgets/ButtonScale.h"

#include "platform/animation/Ease.h"
#include "platform/engine/Time.h"

namespace vexa {

VEXA_COMPONENT(ButtonScale);

void ButtonScale::Describe(Fields& fields) {
    fields.Attribute("pressedScale", mPressedScale).Attribute("pressTime", mDuration);
}

void ButtonScale::OnDisable() {
    mPressed = false;
    if (mDip > 0)
        SetDip(0);
}

void ButtonScale::OnAfterFrame() {
    if (!mPressed && mDip == 0)
        return;
    // A duration of 0 goes the whole way in one frame.
    const float step = mDuration > 0 ? Time::Delta() / mDuration : 1;
    SetDip(Clamp01(mDip + (mPressed ? step : -step)));
}

void ButtonScale::SetDip(float dip) {
    // A scale other than the one last set here came from elsewhere, so it becomes the new rest
    // scale.
    if (mDip == 0 || Object().LocalScale() != mShownScale)
        mRestScale = Object().LocalScale();
    mDip = dip;
    mShownScale = mRestScale * Lerp(1.f, mPressedScale, ApplyEase(Ease::Out, dip));
    Object().SetLocalScale(mShownScale);
}

} // namespace vexa
