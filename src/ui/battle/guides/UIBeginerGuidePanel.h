#pragma once

#include "ui/core/UIView.h"

namespace vexa {

/// Opened over the battle screen at every level start, with the level's number. It holds the prop tutorials and the
/// slider and big-brick guides; each decides for itself whether it applies and destroys itself when it does not, and
/// the container closes once none is left.
class UIBeginerGuidePanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The missile, line, extra-ball, shield and rollback tutorials, then the locked-prop topic and the two guides.
    std::vector<Ref<SceneObject>> Topics() const;

    Ref<SceneObject> m_Boom;
    Ref<SceneObject> m_SubOne;
    Ref<SceneObject> m_AddBall;
    Ref<SceneObject> m_Shield;
    Ref<SceneObject> m_RollBack;
    Ref<SceneObject> m_Unknown;
    Ref<SceneObject> m_BigBrick;
    Ref<SceneObject> m_Slider;
    int m_currentLevel = 0;
};

} // namespace vexa
