#pragma once

#include "platform/engine/Component.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

/// Makes its object dip while it is pressed. The dip multiplies whatever scale code or a clip gives the object.
class ButtonScale final : public Component, public PointerHandler {
public:
    void SetPressedScale(float scale) { mPressedScale = scale; }
    void SetDuration(float seconds) { mDuration = seconds; }

    void Describe(Fields& fields) override;

private:
    void OnPress(bool down) override { mPressed = down; }
    void OnDisable() override;
    void OnAfterFrame() override;

    void SetDip(float dip);

    float mPressedScale = 0.9f;
    float mDuration = 0.1f;
    bool mPressed = false;
    float mDip = 0; ///< From 0 at rest to 1.
    Vec2 mRestScale{1, 1};
    Vec2 mShownScale{1, 1};
};

} // namespace vexa
