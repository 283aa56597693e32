/*
 * Runs a press animation on a button and holds back its click until that ends. A press starts the
 * shrink, OnAfterFrame moves the scale down and then back up, and Finish restores it; the click
 * arrives separately. Whichever of the click and Finish comes second delivers OnClickTweenFin,
 * through TryClickEnd.
 */
#include "ui/core/UITweenAfterAnimation.h"

#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Time.h"
#include "platform/widgets/PointerListener.h"

namespace vexa {
namespace {

constexpr float kPressedScale = 0.9f;

} // namespace

VEXA_COMPONENT(UITweenAfterAnimation);

void UITweenAfterAnimation::Describe(Fields& fields) {
    fields.OptionalPart("button", mButton).Attribute("scaleSpeed", scale_speed);
}

void UITweenAfterAnimation::OnCreate() {
    if (!mButton)
        mButton = &Object();
    mAnim = mButton->Get<ClipPlayer>();
    PointerListener& listener = PointerListener::Of(*mButton);
    listener.Pressed.Set({this, &UITweenAfterAnimation::OnButtonPress});
    listener.Clicked.Set({this, &UITweenAfterAnimation::OnButtonClick});
}

void UITweenAfterAnimation::OnButtonPress(SceneObject&, bool down) {
    if (!down)
        return;
    tween_finished = false;
    tween_scale = TweenScaleType::TweenSmall;
    if (mAnim)
        mAnim->Stop();
}

void UITweenAfterAnimation::OnButtonClick() {
    is_click = true;
    SoundManager::Instance().Play(SoundManager::kClick);
    TryClickEnd();
}

void UITweenAfterAnimation::TryClickEnd() {
    // The order of the test matters: while the tween runs, is_click stays set for Finish to
    // deliver. Clearing it on delivery means that several clicks during one tween reach the
    // listeners once.
    if (tween_finished && std::exchange(is_click, false))
        OnClickTweenFin();
}

void UITweenAfterAnimation::OnAfterFrame() {
    if (tween_scale == TweenScaleType::None)
        return;
    const float step = scale_speed * Time::Delta();
    if (tween_scale == TweenScaleType::TweenSmall) {
        if (scale < kPressedScale) {
            tween_scale = TweenScaleType::TweenBig;
            scale = kPressedScale;
        }
        scale -= step;
    } else if (scale < 1) {
        scale += step;
    } else {
        Finish();
        return;
    }
    mButton->SetLocalScale(scale);
}

void UITweenAfterAnimation::Finish() {
    // Growth may overshoot by part of a step, so the scale is put back to exactly 1.
    scale = 1;
    mButton->SetLocalScale(scale);
    tween_scale = TweenScaleType::None;
    tween_finished = true;
    if (mAnim)
        mAnim->Play();
    TryClickEnd();
}

} // namespace vexa
