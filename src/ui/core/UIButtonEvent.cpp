/*
 * Turns a press and release on its object into Clicked, unless the pointer was dragged in between.
 * OnCreate adds the tap area and the dip, and OnPress makes the decision on release.
 */
#include "ui/core/UIButtonEvent.h"

#include "framework/sound/SoundManager.h"
#include "platform/engine/Input.h"
#include "platform/widgets/ButtonScale.h"
#include "platform/widgets/TapArea.h"

namespace vexa {

VEXA_COMPONENT(UIButtonEvent);

void UIButtonEvent::Describe(Fields& fields) {
    fields.Attribute("clickScale", bClickScale).Attribute("pressedScale", mScale).Attribute("scaleTime", mScaleTime);
    fields.Attribute("clickPlayAudio", bClickPlayAudio).Attribute("audioId", AudioId);
}

void UIButtonEvent::OnCreate() {
    Object().GetOrAdd<TapArea>();
    // A ButtonScale already on the object keeps its own settings.
    if (bClickScale && !Object().Get<ButtonScale>()) {
        ButtonScale& dip = Object().Add<ButtonScale>();
        dip.SetPressedScale(mScale);
        dip.SetDuration(mScaleTime);
    }
}

void UIButtonEvent::OnPress(bool down) {
    if (down) {
        mPressPos = Input::PointerPosition();
        return;
    }
    // Each axis counts by itself: a move of 9 by 9 is still a tap, 10 by 0 is a drag.
    const Vec2 moved = glm::abs(Input::PointerPosition() - mPressPos);
    if (moved.x >= kDragDistance || moved.y >= kDragDistance)
        return;
    if (bClickPlayAudio)
        After(mScaleTime, &UIButtonEvent::Click);
    else
        Click();
}

void UIButtonEvent::OnClick() {
    if (bClickPlayAudio)
        SoundManager::Instance().Play(AudioId);
}

} // namespace vexa
