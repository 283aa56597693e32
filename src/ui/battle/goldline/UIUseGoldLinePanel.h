#pragma once

#include <memory>

#include "platform/engine/Layer.h"
#include "ui/core/UIView.h"

namespace vexa {

class AimLine;
class ClipPlayer;
class Label;

/// Shows the golden aim line drawing itself from a cannon, bouncing off the walls. Opened with a level, it tells the
/// player the line is lent for a few levels; without one, from the shop, it only explains. Opening it switches the
/// line on.
class UIUseGoldLinePanel final : public UIView {
public:
    /// Every two seconds the line draws itself again.
    static constexpr double kCycleSeconds = 2;

    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowOpenAnim();
    void GetGoldLine();
    void ClosePanel();
    void DrawLine(double cycleStart);
    int DrawGoldLine(Vec2 start, Vec2 end);
    void SetCannonAngle(float angle);
    /// Puts the object and everything under it on that layer.
    static void ChangeLayer(SceneObject& trans, Layer targetLayer);
    AimLine& Segment(size_t index);

    Ref<SceneObject> m_preview;
    Ref<SceneObject> m_use_button;
    Ref<SceneObject> m_Introduction;
    Ref<SceneObject> m_Colse;
    Ref<SceneObject> m_GetButton;
    Ref<SceneObject> m_Lines;
    Ref<SceneObject> mStartPoint;
    Ref<SceneObject> mTouchPoint;
    Ref<SceneObject> mCannon;
    Ref<Label> m_Title;
    Ref<SceneObject> mShow;
    Ref<ClipPlayer> mButton;
    Ref<SceneObject> mButton2;
    Ref<ClipPlayer> m_anim;

    std::vector<std::unique_ptr<AimLine>> mLines;
    bool preview = true;
    int m_CurrentLevel = 0;
    double curTime = 0;
};

} // namespace vexa
