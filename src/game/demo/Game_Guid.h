#pragma once

#include "game/Game_Normal.h"

namespace vexa {

/// The small game that plays itself on the screen that introduces a brick or a prop: one volley, one step down, and
/// the same again; for the missile's lesson the missile strikes what is left before that. It stands far from the real
/// board, and is seen through its own camera.
///
/// The screen owns it, not the game manager: Init, Start, Update once a frame, and in the end Stop and Engine::Retire
/// it. It hears only its own play scene: the real game's buttons, props and results are not for it.
class Game_Guid final : public Game_Normal {
public:
    void Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) override;
    void Start() override { Play(); }
    void Stop() override;
    bool CountsForPlayer() const override { return false; }

    void SetAimDic(Vec2 direction) { mAimDic = direction; }
    /// Each play then ends with the missile prop fired at what is left of the board, free of charge.
    void ShowMissile() { mShowsMissile = true; }
    /// Resets the board and shoots.
    void Play();
    /// After the round: the missile when it is shown, and else the next play.
    void EndRound();

    void ChangeShootState(Vec2 direction) override;
    void ChangeCleanState(bool roundEnd) override;
    /// A rollback is meant for the real game.
    void ChangeBackState(bool /*roundFin*/) override {}
    void RoundBegin() override { BeginRoundOnBoard(); }
    void RoundEnd() override { EndRoundOnBoard(); }

private:
    void DestroyAll();

    Vec2 mAimDic{0, 1};
    bool mShowsMissile = false;
    /// The level's cells in entering order, without the bricks that a play adds.
    BlockRow mOriginalCells;
    Subject<SceneEvt> mScene;
};

} // namespace vexa
