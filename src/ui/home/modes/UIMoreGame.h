#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;

/// The main screen's page of the other modes: the endless mode and the merge mode, each with the player's best, and the
/// achievements below them.
class UIMoreGame final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    void OnStart() override;
    void ShowScores();
    void StartClassic();
    void StartMerge();

    Ref<Label> mClassic_best_score;
    Ref<Label> mShootMerge_best_score;
    Ref<SceneObject> m_classic;
    Ref<SceneObject> m_ShootMerge;
    Ref<UIViewSon> mAchievements;
};

} // namespace vexa
