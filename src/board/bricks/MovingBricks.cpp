/*
 * Moves bricks from cell to cell through a shared Patrol, and holds the rules of the cannon and
 * the rebound board. A patrol changes the brick's cell at the start of a step and lets the view
 * glide after it; mFrom keeps the cell just left and also marks that a step is under way. The end
 * of one step tries the next at once, while a countdown retries for a brick that was stuck. Owners
 * call Start in Init and Stop in Destory, which frees the cell left behind and cancels the
 * scheduled calls.
 */
#include "board/bricks/MovingBricks.h"

#include <algorithm>

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/GameHelp.h"
#include "board/Lattice.h"
#include "board/balls/Ball.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/SceneEffectManager.h"
#include "board/views/Shape.h"
#include "game/BoardGame.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

constexpr float kRotorSecondsPerCell = 1.5f;
constexpr float kMoverSecondsPerCell = 1.7f;

DirctionType Reversed(DirctionType heading) {
    switch (heading) {
    case DirctionType::L:
        return DirctionType::R;
    case DirctionType::R:
        return DirctionType::L;
    case DirctionType::U:
        return DirctionType::D;
    case DirctionType::D:
        return DirctionType::U;
    // Other values have no opposite and come back unchanged.
    default:
        return heading;
    }
}

} // namespace

void Patrol::Start(Brick& brick, float secondsPerCell, int lowestLine) {
    mBrick = &brick;
    mMoveTime = secondsPerCell;
    mLowestLine = lowestLine;
    PausableClock& clock = brick.Game().Clock();
    Scheduler::Every(clock, 0, 0, {this, &Patrol::Glide});
    // The one-second countdown to the next try.
    Scheduler::Every(clock, 1, 1, {this, &Patrol::LoopCheck});
}

void Patrol::Stop() {
    EndMove();
    Scheduler::CancelCalls(*this);
}

void Patrol::LoopCheck() {
    if (--mCheckTime > 0)
        return;
    mCheckTime = kRetrySeconds;
    LoopMove();
}

void Patrol::LoopMove() {
    // The view goes with the game; a brick has no cell while a belt carries it.
    if (mFrom || !mBrick->Shap() || mBrick->IsDie() || !mBrick->Grid())
        return;
    Lattice* next = FindNext();
    if (!next)
        return;
    mFrom = mBrick->Grid();
    mBrick->Game().BrickUnAttachGrid(mBrick, mFrom.Get());
    mBrick->Game().BrickAttachGrid(mBrick, next, false);
    // The cell just left stays locked during the glide, so that no brick steps into it while the
    // view is still on its way out.
    mFrom->SetLocked(true);
    mGlideFrom = mBrick->Position();
    mGlideTo = next->Position();
    mGlided = 0;
}

void Patrol::Glide() {
    if (!mFrom)
        return;
    mGlided += mBrick->Game().Clock().Step();
    // At 1.7 seconds per cell, 0.85 seconds of gliding gives 0.5, halfway. The cap at 1 makes a
    // late frame end exactly on the target cell.
    const float progress = std::min(1.f, static_cast<float>(mGlided / mMoveTime));
    if (SceneObject* view = mBrick->Trans())
        view->SetWorldPosition(Lerp(mGlideFrom, mGlideTo, progress));
    if (progress >= 1)
        MoveFin();
}

Lattice* Patrol::FindNext() {
    if (Lattice* forward = FreeCellTowards(mBrick->Heading()))
        return forward;
    // The new heading is kept even if that way is blocked too, so the next try begins with it and
    // then turns back.
    mBrick->SetHeading(Reversed(mBrick->Heading()));
    return FreeCellTowards(mBrick->Heading());
}

Lattice* Patrol::FreeCellTowards(DirctionType heading) const {
    const CellStep step = StepOf(heading);
    const int line = mBrick->Grid()->Line() + step.lines;
    if (step.IsZero() || (step.lines > 0 && line > mLowestLine))
        return nullptr;
    Lattice* cell = mBrick->Game().GridsOfRL(line, mBrick->Grid()->Row() + step.columns);
    return cell && cell->IsEmpty() ? cell : nullptr;
}

void Patrol::MoveFin() {
    EndMove();
    LoopMove();
}

void Patrol::EndMove() {
    // Another mover may have followed into the cell, and then the lock is its own.
    if (mFrom && !(mFrom->LiveBrick() && mFrom->LiveBrick()->HasTrait(Trait::Patrols)))
        mFrom->SetLocked(false);
    mFrom = nullptr;
}

void Behavior_Rotate::Init() {
    ObstacleBehavior::Init();
    mPatrol.Start(*mBrick, kRotorSecondsPerCell, Game().Line());
}

void Behavior_Rotate::Destory() {
    ObstacleBehavior::Destory();
    mPatrol.Stop();
}

void Behavior_MoveBound::Init() {
    Behavior_Brick::Init();
    // A new round prompts a try at once, without waiting for the countdown; LoopMove ignores it
    // during a glide.
    BindEvt(SceneEvt::RoundBeg, {&mPatrol, &Patrol::LoopMove});
    BindEvt(SceneEvt::EnterGrid, {this, [this] { LockCell(); }});
    // On the bottom line it would lose the level.
    mPatrol.Start(*mBrick, kMoverSecondsPerCell, Game().Line() - 1);
}

void Behavior_MoveBound::Destory() {
    Behavior_Brick::Destory();
    mPatrol.Stop();
}

// The ball is given the angle that the picture has at the moment of contact, or 0 if there is no
// picture.
void Behavior_Cannon::MeetBall(Ball& ball, SceneEvt meet) {
    ball.SubjectMsg(meet, GetCurRotate());
}

float Behavior_Cannon::GetCurRotate() const {
    const Shape* view = mBrick->Shap();
    return view && view->Img() ? WrapAngle(view->Img()->Object().LocalAngle()) : 0;
}

void Behavior_Board::Init() {
    Behavior::Init();
    BindEvt(SceneEvt::Collide, {this, &Behavior_Board::OnCollide});
    BindEvt(SceneEvt::AttachPos, {this, &Behavior_Board::AttachPos});
}

void Behavior_Board::AttachPos() {
    // The effect has no owner, so the board keeps hold of it and releases it by hand when its
    // points run out.
    mBoundEff = SceneEffectManager::Instance().ShowEffect(BrickEffect::Rebound, mBrick->Position(),
                                                          SceneEffectManager::kNoOwner, &Game().Clock());
}

void Behavior_Board::OnCollide() {
    if (!LoseHp(1))
        return;
    Vanish();
    SceneEffectManager& effects = SceneEffectManager::Instance();
    effects.ReleaseEffect(mBoundEff.Get());
    effects.ShowEffect(BrickEffect::Shield, mBrick->Position(), SceneEffectManager::kNoOwner, &Game().Clock());
    // Comes last, because the steps above still read the brick's position and its game's clock.
    mBrick->Destroy();
}

} // namespace vexa
