/*
 * Runs a shake as a tween on the component's own object, stopping a running one before the next
 * starts, so two never add up.
 */
#include "board/effects/ScreenShake.h"

#include "platform/animation/Tween.h"

namespace vexa {

VEXA_COMPONENT(ScreenShake);

void ScreenShake::Describe(Fields& fields) {
    fields.Attribute("duration", mDuration).Attribute("strength", mStrength);
}

void ScreenShake::ShakePosition(float duration, float strength) {
    RecoverPos();
    Tween::Shake(Object(), duration, strength);
}

void ScreenShake::RecoverPos() {
    Tween::Stop(Object(), Tween::Kind::Shake);
}

} // namespace vexa
