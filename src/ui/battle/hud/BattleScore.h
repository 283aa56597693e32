#pragma once

#include "game/GameStatistics.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class ClipPlayer;
class Label;
class ProgressBar;

/// All zero when the game failed to start.
GameStatistics RunningStatistics();

/// The head of the battle screen: level, score, star bar and share of bricks destroyed, or the classic mode's rows.
class BattleScore final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    /// Call it once the level is loaded.
    void BeginLevel(int level);
    void BeginClassic();
    void Refresh() override;

    int StarsFor(int score) const;
    std::string ProgressText() const;

private:
    void OnCreate() override;
    void PlaceStarMarks();
    void ShowScore(int score);

    Ref<SceneObject> mBaseMode;
    Ref<SceneObject> mClassicsMode;
    Ref<SceneObject> mNormalCenter;
    Ref<Label> m_FallRow;
    Ref<Label> m_BestScore;
    Ref<Label> m_Level;
    Ref<Label> m_Score;
    Ref<Label> m_Progress;
    Ref<ProgressBar> m_ScoreProgress;
    Ref<ClipPlayer> m_ScoreAni;
    std::vector<Ref<SceneObject>> m_Stars;

    std::string mLevelId;
    int m_allHpBrick = 0;
    int mGoalScore = 0;
};

} // namespace vexa
