#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class ClipPlayer;
class Label;

/// A launcher of the endless mode alone, which slides in from the right edge of the main screen. No layout of the
/// game places it at present.
class UIClassics final : public UIViewSon {
public:
    enum class ClassicsTweenState { None, Close, Open };

    void Open();
    void Close();
    ClassicsTweenState State() const { return tween_state; }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnAfterFrame() override;
    void Slide();

    ClassicsTweenState tween_state = ClassicsTweenState::None;
    int screenWidth = 0;
    Ref<SceneObject> m_right;
    Ref<ClipPlayer> mAnim;
    Ref<SceneObject> m_back;
    Ref<SceneObject> mCloseUI;
    Ref<SceneObject> mOpenUI;
    Ref<SceneObject> mOpenButton;
    Ref<SceneObject> mChangeButton;
    Ref<Label> m_best_score;
    int open_end_x = 0;
    int close_end_x = 1100;
    float tween_speed = 3600;
};

} // namespace vexa
