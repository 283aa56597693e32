#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class ClipPlayer;

/// A pulsing button that shrinks and grows back when pressed, and only then tells its listeners. The button is its part
/// "button", or its own object; the pulse is that object's default clip.
class UITweenAfterAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Tells the listeners, once, if there was a click and the press animation has finished.
    void TryClickEnd();

    Event<> OnClickTweenFin;

private:
    enum class TweenScaleType { None, TweenBig, TweenSmall };

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnButtonPress(SceneObject& button, bool down);
    void OnButtonClick();
    void Finish();

    Ref<SceneObject> mButton;
    Ref<ClipPlayer> mAnim;
    bool is_click = false;
    bool tween_finished = false;
    TweenScaleType tween_scale = TweenScaleType::None;
    float scale = 1;
    float scale_speed = 1;
};

} // namespace vexa
