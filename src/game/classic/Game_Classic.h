#pragma once

#include "game/Game_Normal.h"
#include "game/classic/ClassicsLevel.h"

namespace vexa {

/// The endless mode: a new row is made after every volley, and the score is the number of rounds survived.
class Game_Classic final : public Game_Normal {
public:
    /// It makes its own level; one that is passed is ignored.
    void Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) override;
    void Start() override;
    /// Also stores and reports a new best score.
    void Stop() override;
    GameType Type() const override { return GameType::Classics; }

    void ChangeAimState() override;
    void ChangeShootState(Vec2 direction) override;
    void ChangeCleanState(bool roundEnd) override;
    void ChangeBackState(bool roundFin) override;
    void RoundBegin() override;
    void RoundEnd() override;

    /// Makes the next row, moves every brick one line down, and lets the waiting bricks in.
    void DropBrick();
    void AnnounceRound() const;

    /// 0 when none is stored, or what is stored is no number.
    static int BestScore();

private:
    void CreatOneLineBlock();
    void StepDown();
    void EnterWaitingBricks();
    void RecordBestScore() const;

    ClassicsLevel mClassics;
};

} // namespace vexa
