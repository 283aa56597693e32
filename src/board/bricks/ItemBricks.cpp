/*
 * Plays out what pickups and ball-holding bricks do when touched, broken or brought to the bottom
 * line. Balls set free by a hit go through Release, which places a new ball on the brick, moves it
 * one step and hands it to the game. Coins, gems and gifts reach the player's screens only if the
 * game counts for the player. A touched gift lasts into the next round: OnCollide sends it to the
 * corner, OnRoundBegin brings it out and PlayFin ends it.
 */
#include "board/bricks/ItemBricks.h"

#include <array>

#include "board/BoardSounds.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "board/effects/EffectPaths.h"
#include "board/views/Shape.h"
#include "game/BoardGame.h"
#include "platform/animation/Tween.h"
#include "platform/engine/Random.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr float kStraightDown = 270;
constexpr std::array<float, 3> kPrismAngles{45, 90, 135};
constexpr std::array<float, 16> kContainerAngles{22,  32,  42,  52,  62,  72,  82,  92,
                                                 102, 112, 122, 132, 142, 152, 162, 170};
// A released ball takes only its first step at these speeds; after that the volley sets the pace.
constexpr float kReleaseSpeed = 0.02f;
constexpr float kContainerSpeed = 0.01f;
constexpr float kGiftFlightTime = 0.5f;
constexpr float kGiftOpenScale = 1.5f;

/// Adds a ball to the running volley, starting on the brick.
template <class Kind>
void Release(const Brick& brick, float angle, float speed) {
    BoardGame& game = brick.Game();
    const auto ball = std::make_shared<Kind>(game);
    ball->Instant(game.BallRoot());
    // The cell's position is preferred to the brick's own; the latter serves a brick that has no
    // cell.
    ball->Launch(brick.Grid() ? brick.Grid()->Position() : brick.Position(), DirectionOf(angle), speed);
    ball->Move();
    game.AddBall(ball, false);
}

} // namespace

void Behavior_AddBall::OnCollide() {
    mBrick->AddEffect(BrickEffect::AddBall_Collide);
    mBrick->PlaySound(BoardSound::kAddBall);
    Vanish();
    for (int i = 0; i < Data().mBallValue; ++i)
        Release<Ball_Add>(*mBrick, kStraightDown, kReleaseSpeed);
}

void Behavior_AddBall::OnEnterGrid() {
    if (!IsOnBottomLine())
        return;
    Vanish();
    // These balls are added without a launch from the brick, unlike those that a touch releases.
    for (int i = 0; i < Data().mBallValue; ++i)
        Game().AddBall(std::make_shared<Ball_Normal>(Game()), false);
}

void Behavior_ContainBall::ShowHit() {
    mBrick->AddEffect(BrickEffect::ConBall_Collide);
}

void Behavior_ContainBall::LastBlow() {
    mBrick->AddEffect(BrickEffect::AddBall_Die);
    // Each ball draws its own angle, so two may leave in the same direction. The angles run from
    // 22 to 170, and so point upward.
    for (int i = 0; i < Data().mBallValue; ++i)
        Release<Ball_Contain>(*mBrick, Random::Pick(kContainerAngles), kContainerSpeed);
}

void Behavior_Prism::Trigger() {
    mBrick->AddEffect(BrickEffect::Prism);
    // With 270 as straight down, 90 goes straight up, and 45 and 135 go to either side of it.
    for (const float angle : kPrismAngles)
        Release<Ball_Prism>(*mBrick, angle, kReleaseSpeed);
}

void Behavior_Scatte::Trigger() {
    mBrick->AddEffect(BrickEffect::Scatte);
}

void Behavior_Coin::OnCollide() {
    mBrick->AddEffect(BrickEffect::Bomb_Gold);
    if (Game().CountsForPlayer()) // the battle screen credits every coin that it hears of
        UIManager::Notify<UIEvt::ObtainGold>(mBrick);
    mBrick->PlaySound(BoardSound::kCoin);
    Vanish();
}

void Behavior_Gem::OnCollide() {
    mBrick->AddEffect(BrickEffect::Bomb_Gold);
    mBrick->PlaySound(BoardSound::kGem);
    Vanish();
    // The statistics count the gem even in a game that does not count for the player; only the
    // notice depends on that.
    Game().Statistics().AddGem(1);
    if (Game().CountsForPlayer())
        UIManager::Notify<UIEvt::GemChange>(mBrick);
}

void Behavior_Gift::OnCollide() {
    Shape* view = mBrick->Shap();
    // Balls and props both end up here, so a second touch must not start the flight again.
    if (!view || bHite)
        return;
    bHite = true;
    mBrick->PlaySound(BoardSound::kGift);
    view->SetSolid(false);
    mEndPos = Game().GridsOfRL(Game().Line(), 1)->Position();
    Tween::Move(view->Object(), mEndPos, kGiftFlightTime);
}

void Behavior_Gift::OnEnterGrid() {
    ObstacleBehavior::OnEnterGrid();
    if (bHite)
        mBrick->Trans()->SetWorldPosition(mEndPos);
}

void Behavior_Gift::OnRoundBegin() {
    if (!bHite)
        return;
    // The move and the growth take the same time, and only the move carries the callback, so
    // PlayFin runs once, when both are done.
    Tween::Move(*mBrick->Trans(), Vec2{}, kGiftFlightTime).OnFinished({this, &Behavior_Gift::PlayFin});
    Tween::Scale(*mBrick->Trans(), Vec2(kGiftOpenScale), kGiftFlightTime);
}

void Behavior_Gift::PlayFin() {
    if (mBrick->IsDie())
        return;
    Vanish();
    if (Game().CountsForPlayer())
        UIManager::OpenUI("UIGiftBarrierPanel");
}

} // namespace vexa
