#pragma once

#include "ui/core/UIView.h"

namespace vexa {

/// On a few early levels, a dotted line shows an angle worth aiming at; when the player's aim comes within two degrees
/// of it, the line lights up in gold. The first shot ends it. It is opened with the level's number.
class UIGoldAimGuidePanel final : public UIView {
public:
    /// Within this many degrees of the target the aim counts as on it.
    static constexpr float kWindow = 2;

    /// The guide's target angle for a level, or none for a level without one.
    static std::optional<float> TargetAngle(int level);

    void Describe(Fields& fields) override;
    void ShowPanel() override;

    /// Takes an aim angle; answers whether the highlight starts again, which it does as the aim enters the window.
    bool TakeAngle(float degrees);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnGetAngle(const EventValues<UIEvt::AimAngle>& values);
    void AskForAngles();

    Ref<SceneObject> m_Eff_dian;
    Ref<SceneObject> m_Eff_baoguang_dian;
    Ref<SceneObject> m_zuobiao_dian;
    Ref<SceneObject> m_zuobiao_guang;
    std::vector<Ref<SceneObject>> mZuoBiaoEff;
    float angle = 90;
    float mLast = 100;
};

} // namespace vexa
