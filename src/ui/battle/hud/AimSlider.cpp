/*
 * Turns the slider's value into aim messages for the running game, and its release into a shot.
 * The state decides what a value change means: the first one after None only arms the slider,
 * later ones aim, and after DragOut they are ignored. Leaving the controls withdraws the aim and
 * detaches the thumb, and the release then resets instead of firing.
 */
#include "ui/battle/hud/AimSlider.h"

#include "framework/InputModule.h"
#include "game/GameManager.h"
#include "platform/widgets/PointerRouter.h"
#include "platform/widgets/Slider.h"

namespace vexa {

VEXA_COMPONENT(AimSlider);

namespace {

constexpr float kStraightUp = 0.5f;
// Lies outside the slider's range of 0 to 1, so it cannot be mistaken for an aim.
constexpr float kNoAim = -1;

void SendAim(float value, bool fire) {
    GameManager::Instance().SujectMsg<SceneEvt::SlidingBlock>(value, fire);
}

} // namespace

void AimSlider::Describe(Fields& fields) {
    fields.Part("Slide", mSlider).Part("Thumb", mThumb);
}

void AimSlider::OnCreate() {
    mSlider->ValueChanged.Add({this, &AimSlider::OnValueChanged});
    mSlider->DragFinished.Add({this, &AimSlider::OnDragFinished});
    InputModule::OnTouchDrag().Add({this, &AimSlider::OnTouchDrag});
}

void AimSlider::Centre() {
    // Only a finger aims: moving the thumb from here must not draw a line that nothing takes away.
    slide_state = SlideState::None;
    mSlider->SetValue(kStraightUp);
    // SetValue can come back through OnValueChanged, which turns None into Down. Left so, the
    // player's first change would already aim.
    slide_state = SlideState::None;
}

void AimSlider::Cancel() {
    SendAim(kNoAim, false);
    Reset();
}

void AimSlider::Reset() {
    mSlider->SetThumb(mThumb);
    Centre();
}

void AimSlider::OnValueChanged(float value) {
    if (slide_state == SlideState::DragOut)
        return;
    if (slide_state == SlideState::None) {
        slide_state = SlideState::Down;
        return;
    }
    slide_state = SlideState::Drag;
    SendAim(value, false);
}

void AimSlider::OnTouchDrag(const InputEvent& touch) {
    if (slide_state != SlideState::Drag || PointerRouter::HitTest(touch.screenPos, {"UI", "Fuzzy"}))
        return;
    // Set before the thumb is detached, so that value changes from here on are ignored. Coming
    // back onto the controls does not resume the aim; only the release leaves this state.
    slide_state = SlideState::DragOut;
    SendAim(kNoAim, false);
    mSlider->SetThumb(nullptr);
}

void AimSlider::OnDragFinished() {
    if (slide_state == SlideState::DragOut)
        return Reset();
    slide_state = SlideState::Up;
    SendAim(mSlider->Value(), true);
    Fired();
}

} // namespace vexa
