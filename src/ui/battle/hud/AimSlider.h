#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class Slider;
struct InputEvent;

/// Aims with the slider on its object, and fires when that is let go. Dragging off the controls calls the shot off.
class AimSlider final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Points straight up.
    void Centre();
    /// Takes the aim line away and starts afresh.
    void Cancel();

    Event<> Fired;

private:
    enum class SlideState { None, Down, Drag, DragOut, Up };

    void OnCreate() override;
    void OnValueChanged(float value);
    void OnTouchDrag(const InputEvent& touch);
    void OnDragFinished();
    void Reset();

    Ref<Slider> mSlider;
    Ref<SceneObject> mThumb;
    SlideState slide_state = SlideState::None;
};

} // namespace vexa
