/*
 * Adds balls to the game, bomb, lightning and bonus laser balls at the head and the others at the
 * tail. The helpers at the top show a change on the launcher, and the buffs that use them do so
 * after adding their balls.
 */
#include "game/buffs/BallBuffs.h"

#include "board/BoardCells.h"
#include "board/balls/BallKinds.h"
#include "board/effects/EffectPaths.h"
#include "framework/resource/GameObjectPool.h"
#include "game/GameManager.h"
#include "game/Game_Normal.h"

namespace vexa {
namespace {

constexpr bool kAtHead = true;
constexpr bool kAtTail = false;

/// The launcher wears the effect until the next volley begins.
void DressLauncher(Game_Normal& game, const char* path) {
    // An effect that the pool cannot supply is skipped; the balls are added all the same.
    if (SceneObject* look = GameManager::Instance().Pool()->GetObj(path))
        game.ShootBall()->SubjectMsg<SceneEvt::AddBuff>(look);
}

void DressLauncherForLasers(Game_Normal& game, DirctionType dir) {
    using namespace BuffEffect;
    // Indexed by the direction of the laser. A direction without a shape gets neither the shape
    // nor the flash.
    constexpr ByReach<const char*> kShapes{LaserShap_H, LaserShap_A, LaserShap_X, LaserShap_S};
    if (!kShapes[dir])
        return;
    DressLauncher(game, kShapes[dir]);
    game.ShootBall()->AddEffect(dir == DirctionType::Around ? LaserBall_S_Guang : LaserBallGuang);
}

} // namespace

void GameBuf_AddBall::Execute(Game_Normal& game) {
    game.AddBonusBalls<Ball_NewUser>(mAddNum, kAtTail);
    if (mPlayEff)
        game.ShootBall()->AddEffect(BuffEffect::AddBall);
}

void GameBuf_DoubleBall::Execute(Game_Normal& game) {
    // The count is read once, before any ball is added, so the loop cannot chase a growing number:
    // 30 balls bring exactly 30 more.
    for (int count = game.BallCount(); count > 0; --count)
        game.AddNewBall<Ball_Extra>(kAtTail);
}

void GameBuf_BombBall::Execute(Game_Normal& game) {
    game.AddBonusBalls<Ball_Bomb>(mAddNum, kAtHead);
    DressLauncher(game, BuffEffect::BombBallShap);
    DressLauncher(game, BuffEffect::BombBallGuang);
}

void GameBuf_LaserBall::Execute(Game_Normal& game) {
    game.AddBonusBalls<Ball_Laser>(mAddNum, kAtHead, mDir);
    DressLauncherForLasers(game, mDir);
}

void GameBuf_LightBall::Execute(Game_Normal& game) {
    game.AddBonusBalls<Ball_Light>(mAddNum, kAtHead);
    DressLauncher(game, "GameBuff/Eff_shandian_kaishi");
}

void GameBuf_ToLaser::Execute(Game_Normal& game) {
    for (const auto& ball : game.AllBall())
        ball->bDisabled = false;
    // Here too the count is taken before the first laser ball joins.
    for (int count = game.BallCount(); count > 0; --count)
        game.AddNewBall<Ball_Laser>(kAtTail, mDir);
    DressLauncherForLasers(game, mDir);
}

} // namespace vexa
