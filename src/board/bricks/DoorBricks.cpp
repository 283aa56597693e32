/*
 * Runs the doors, which take ball hits and bombs only while open, and the teleport entrance, which
 * rations its passes by round. The door handlers check IsOpen before they pass damage on to SubHp.
 * The entrance counts down in GetSendOutPos and fills up again at the round end.
 */
#include "board/bricks/DoorBricks.h"

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/Ball.h"
#include "board/effects/EffectPaths.h"
#include "board/views/BrickShapes.h"
#include "game/BoardGame.h"

namespace vexa {

void Behavior_Door::Init() {
    BrickBehavior::Init();
    BindEvt(SceneEvt::RoundEnd, {this, &Behavior_Door::OnRoundEnd});
}

void Behavior_Door::OnCollide() {
    if (mBrick->IsOpen())
        BrickBehavior::OnCollide();
}

void Behavior_Door::OnBombed() {
    SubHpIfOpen(mBrick->Hp());
}

void Behavior_Door::SubHpIfOpen(int hp) {
    if (mBrick->IsOpen())
        SubHp(hp, Kill::Break);
}

void Behavior_Door::LastBlow() {
    mBrick->AddEffect(BrickEffect::Die_Door);
}

void Behavior_Door::OnRoundEnd() {
    if (Shape* view = mBrick->Shap())
        view->FreshImg();
}

void Behavior_Ding::Init() {
    Behavior_Door::Init();
    // The lock waits for EnterGrid because the brick has no cell yet during Init.
    BindEvt(SceneEvt::EnterGrid, {this, [this] { LockCell(); }});
}

void Behavior_SendIn::OnEnterGrid() {
    FixedObstacle::OnEnterGrid();
    mSendNum = Game().BallCount();
}

void Behavior_SendIn::MeetBall(Ball& ball, SceneEvt meet) {
    ball.SubjectMsg(meet, GetSendOutPos());
}

Vec2 Behavior_SendIn::GetSendOutPos() {
    if (!sendOutPos) {
        const auto exits = CellsWithBrick(Game(), [](const Brick& brick) { return brick.IsType(BlockType::SendOut); });
        if (!exits.empty())
            sendOutPos = exits.front()->Position();
    }
    // The pass that reaches zero still sends its ball out. With three balls the count goes 2, 1,
    // 0, and the third ball closes the entrance behind it.
    if (--mSendNum <= 0) {
        SetOpen(false);
        mBrick->AddEffect(BrickEffect::Send_Close);
    }
    return sendOutPos.value_or(Vec2{});
}

void Behavior_SendIn::OnRoundEnd() {
    if (mSendNum <= 0)
        mBrick->AddEffect(BrickEffect::Send_Open);
    SetOpen(true);
    mSendNum = Game().BallCount();
}

void Behavior_SendIn::SetOpen(bool open) {
    if (auto* view = dynamic_cast<Shape_Send*>(mBrick->Shap()))
        view->ChangeState(open);
}

} // namespace vexa
