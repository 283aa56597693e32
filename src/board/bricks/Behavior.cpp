/*
 * Holds the rules that bricks and obstacles share for hearing events, losing strength and
 * vanishing. Init registers the behaviour with its brick and Destory unregisters it. Damage to a
 * brick runs from SubHp through LoseHp; at zero it goes on to Die and, for Kill::Break, to
 * LastBlow.
 */
#include "board/bricks/Behavior.h"

#include <algorithm>

#include "board/BoardSounds.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/Ball.h"
#include "board/effects/EffectPaths.h"
#include "board/views/Shape.h"
#include "game/BoardGame.h"

namespace vexa {
namespace {

constexpr int kTiers = 4;
/// A missile destroys bricks up to this strength and takes a third from stronger ones.
constexpr int kMissileKillsUpTo = 10;

} // namespace

void Behavior::Init() {
    mBrick->Events().Register(mObserver);
}

void Behavior::Destory() {
    mBrick->Events().Unregister(mObserver);
}

// The plain answer: the ball hears the event it would have raised by itself.
void Behavior::MeetBall(Ball& ball, SceneEvt meet) {
    ball.SubjectMsg(meet);
}

BoardGame& Behavior::Game() const {
    return mBrick->Game();
}

BlockData& Behavior::Data() const {
    return mBrick->Data();
}

bool Behavior::LoseHp(int hp) {
    // Never below zero: 5 taken from 3 leaves 0. The result is true whenever nothing is left,
    // including for a brick that was at zero already.
    mBrick->SetHp(std::max(mBrick->Hp() - hp, 0));
    if (Shape* view = mBrick->Shap())
        view->FreshNum(mBrick->Hp());
    return mBrick->Hp() == 0;
}

void Behavior::Vanish() {
    // Marks the brick dead and hides it; the brick and its cell are not removed here.
    mBrick->SetIsDie(true);
    if (Shape* view = mBrick->Shap())
        view->Show(false);
}

void Behavior::LockCell(bool canJump) {
    Lattice* cell = mBrick->Grid();
    if (!cell)
        return;
    // False for canJump leaves the cell's jump flag as it is and does not clear it. A brick
    // without a cell locks nothing.
    cell->SetLocked(true);
    if (canJump)
        cell->SetCanJump(true);
}

void BrickBehavior::Init() {
    Behavior::Init();
    BindEvt(SceneEvt::Collide, {this, &BrickBehavior::OnCollide});
    BindEvt(SceneEvt::Bombed, {this, &BrickBehavior::OnBombed});
    BindEvt(SceneEvt::Laser, {this, &BrickBehavior::OnLaser});
    BindEvt(SceneEvt::PropMissile, {this, &BrickBehavior::OnPropMissile});
    BindEvt(SceneEvt::PropClearLine1, {this, &BrickBehavior::OnPropSubOne});
    BindEvt(SceneEvt::Lightning, {this, &BrickBehavior::OnLightning});
    BindEvt(SceneEvt::Brust, {this, &BrickBehavior::OnBrust});
    BindEvt(SceneEvt::Rocket, {this, &BrickBehavior::OnRocket});
}

void BrickBehavior::OnCollide() {
    mBrick->PlaySound(BoardSound::kHit);
    ShowHit();
    SubHp(1, Kill::Break);
}

void BrickBehavior::OnRocket() {
    mBrick->AddEffect(BrickEffect::HuoJianBomb);
    SubAll(Kill::Break);
}

void BrickBehavior::ShowHit() {
    mBrick->AddEffect(BrickEffect::Beat);
    mBrick->AddEffect(BrickEffect::Beat_GH);
}

void BrickBehavior::SubHp(int hp, Kill kill) {
    if (!LoseHp(hp))
        return;
    // By the time LastBlow runs, the brick is already scored, marked dead and hidden.
    Die();
    if (kill == Kill::Break)
        LastBlow();
}

void BrickBehavior::SubAll(Kill kill) {
    SubHp(mBrick->Hp(), kill);
}

void BrickBehavior::Die() {
    // The score comes from the brick's data, since mBrick->Hp() is already zero when SubHp calls
    // this.
    Game().AddScore(Data().mHp, mBrick->Position());
    Vanish();
}

int BrickBehavior::MissileDamage() const {
    const int hp = mBrick->Hp();
    // The third is rounded up: 10 loses all 10, 11 and 12 lose 4, and 13 loses 5.
    return hp <= kMissileKillsUpTo ? hp : (hp - 1) / 3 + 1;
}

int BrickBehavior::TierWidth() const {
    return (Game().MaxHp() - Game().MinHp()) / kTiers;
}

// Tiers run from 1 to 4, and a strength outside the range gives 1. With MinHp 10 and MaxHp 50 the
// width is 10, so 20 is tier 1, 21 is tier 2 and 50 is tier 4. Division drops the remainder, which
// falls to the top tier: for 1 to 10 the width is 2 and tier 4 covers 8 to 10. A range narrower
// than 4 has width 0, where the minimum gets 1 and all above it 4.
int BrickBehavior::ColorStep() const {
    const int hp = mBrick->Hp();
    if (hp < Game().MinHp() || hp > Game().MaxHp())
        return 1;
    int tier = 1;
    while (tier < kTiers && hp > Game().MinHp() + tier * TierWidth())
        ++tier;
    return tier;
}

void ObstacleBehavior::Init() {
    Behavior::Init();
    BindEvt(SceneEvt::Collide, {this, &ObstacleBehavior::OnCollide});
    BindEvt(SceneEvt::RoundBeg, {this, &ObstacleBehavior::OnRoundBegin});
    BindEvt(SceneEvt::RoundEnd, {this, &ObstacleBehavior::OnRoundEnd});
    BindEvt(SceneEvt::EnterGrid, {this, &ObstacleBehavior::OnEnterGrid});
    BindEvt(SceneEvt::PropClearLine1, {this, &ObstacleBehavior::OnPropClearLine});
    BindEvt(SceneEvt::PropMissile, {this, &ObstacleBehavior::OnPropMissile});
}

void ObstacleBehavior::OnEnterGrid() {
    // Checked each time the obstacle enters a cell, so it is gone as soon as it arrives on the
    // last line.
    if (IsOnBottomLine())
        Vanish();
}

bool ObstacleBehavior::IsOnBottomLine() const {
    // An obstacle without a cell counts as not on the line; one past the line counts as on it.
    return mBrick->Grid() && mBrick->Grid()->Line() >= Game().Line();
}

void OneRoundObstacle::OnCollide() {
    // The obstacle stays and triggers again at each further hit in the round; the flag only makes
    // it vanish at the round's end. One that was not hit stays for the next round.
    bHit = true;
    Trigger();
}

void OneRoundObstacle::OnRoundEnd() {
    if (bHit)
        Vanish();
}

} // namespace vexa
