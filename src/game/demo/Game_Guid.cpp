#include "game/demo/Game_Guid.h"

#include "board/Brick.h"
#include "board/balls/BallKinds.h"
#include "game/Props.h"
#include "game/turn/State_NL_Clean.h"
#include "game/turn/State_NL_Shoot.h"
#include "game/turn/StepDown.h"
#include "game/turn/TurnStates.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr float kCellScale = 0.81666666f;
constexpr float kReplayDelay = 1;

} // namespace

/// Places the first rows, without a snapshot.
class State_Guid_Start final : public StateOf<Game_Normal> {
public:
    using StateOf::StateOf;

    void OnEnter() override {
        PlaceStartRows(mGame);
        mGame.ChangeAimState();
    }
};

/// A volley after which the launcher goes back to where it stood, so that every play is the same.
class State_Guid_Shoot final : public State_NL_Shoot {
public:
    using State_NL_Shoot::State_NL_Shoot;

    void OnLeave() override {
        const Vec2 start = mGame.StartPos();
        State_NL_Shoot::OnLeave();
        mGame.SetStartPos(start);
    }
};

/// Runs the conveyors, and then the whole demo again.
class State_Guid_Trans final : public State_NL_Trans {
public:
    explicit State_Guid_Trans(Game_Guid& game) : State_NL_Trans(game), mDemo(game) {}

private:
    void OnArrived() override { DelayCall(kReplayDelay, {&mDemo, &Game_Guid::EndRound}); }

    Game_Guid& mDemo;
};

/// Steps the bricks down after a volley, or takes away those that a prop destroyed; a demo is neither won nor lost.
class State_Guid_Clean final : public State_NL_Clean {
public:
    State_Guid_Clean(Game_Guid& game, bool roundEnd) : State_NL_Clean(game, roundEnd), mDemo(game) {}

private:
    void AfterProp() override {
        mGame.ClearDieBrick();
        mGame.CheckImgRefresh();
        DelayCall(kReplayDelay, {&mDemo, &Game_Guid::Play});
    }
    void AfterVolley() override {
        mGame.RoundEnd();
        DropBrick(mGame);
        mGame.RoundBegin();
        mGame.CheckImgRefresh();
        if (mGame.Conveyors().empty())
            DelayCall(kReplayDelay, {&mDemo, &Game_Guid::EndRound});
        else
            mGame.Sm().Change<State_Guid_Trans>(mDemo);
    }

    Game_Guid& mDemo;
};

void Game_Guid::Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) {
    if (levelData) {
        mCol = levelData->mColumn;
        mLine = levelData->mRow;
    }
    mScal = kCellScale;
    JoinScene(mScene);
    BuildBoard("GameNew/GameArea_Guid", gameRoot, std::move(levelData));
    for (const auto& brick : mBricks)
        mOriginalCells.push_back(brick->SharedData());
}

void Game_Guid::Stop() {
    mSm.Close();
    DestroyBoard();
    LeaveScene();
    // The real battle screen has heard the demo's volleys, and must go back to showing its props.
    UIManager::Notify(UIEvt::ShowProp);
}

void Game_Guid::Play() {
    DestroyAll();
    mSm.Change<State_Guid_Start>(*this);
    ChangeShootState(mAimDic);
}

void Game_Guid::EndRound() {
    if (!mShowsMissile)
        return Play();
    // As the prop does on the real board between volleys, but nobody pays for it.
    Props::FireMissile(*this, Props::Strike::OncePerBrick);
    ChangeCleanState(false);
}

void Game_Guid::DestroyAll() {
    // Each play is the level from its start: the balls that the last one gained go with its bricks and its score.
    EmptyBoard();
    for (const auto& cell : mOriginalCells) {
        cell->mIceValue = 0;
        AddBrick(std::make_shared<Brick>(*this, cell));
    }
    for (int i = 0; i < Level()->mStartBallCount; ++i)
        AddNewBall<Ball_Normal>(false);
    mRoundCount = 0;
    mGameStatistics = {};
}

void Game_Guid::ChangeShootState(Vec2 direction) {
    mSm.Change<State_Guid_Shoot>(*this, direction);
}

void Game_Guid::ChangeCleanState(bool roundEnd) {
    mSm.Change<State_Guid_Clean>(*this, roundEnd);
}

} // namespace vexa
