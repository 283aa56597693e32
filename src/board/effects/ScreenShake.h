#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// Shakes the camera that it is on. However many shakes overlap, the camera ends where it was before the first.
class ScreenShake final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShakePosition() { ShakePosition(mDuration, mStrength); }
    void ShakePosition(float duration, float strength);
    /// Ends the shake at once.
    void RecoverPos();

private:
    float mDuration = 0.5f;
    float mStrength = 50;
};

} // namespace vexa
