#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Slider;

/// On level 2, shows how to aim finely: first the rocker button, then a hand that sweeps the slider, until the player
/// takes over or presses elsewhere.
class UISliderGuide final : public UIViewSon {
public:
    static constexpr int kLevel = 2;

    void Describe(Fields& fields) override;

    /// Written by the container before the guide starts.
    int currentLevel = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnRocketBtn();
    void PressAnyWhere(SceneObject&, bool down);
    void ClickOtherArea();
    void PressSlider(SceneObject&, bool down);
    /// Stops the sweep and steps aside; `announce` tells the battle screen to put the slider back.
    void End(bool announce);

    Ref<SceneObject> m_FirstStep;
    Ref<SceneObject> m_SecondStep;
    Ref<SceneObject> m_Bg;
    Ref<SceneObject> m_Hand;
    Ref<SceneObject> m_RocketBtn;
    Ref<SceneObject> m_BottomBg;
    Ref<SceneObject> m_LeftBg;
    Ref<SceneObject> m_RightBg;

    Ref<SceneObject> m_Slider;
    Ref<Slider> TempSlider;
    bool flag = true;
    bool StopSlider = false;
    bool mSweeping = false;
};

} // namespace vexa
