/*
 * Varies the basic flight by overriding its hooks. Prism-proof balls sort out prisms before the
 * hit callback hears of them; powered balls bounce or pick up as usual and then let CheckBuf act
 * on the brick last hit. The pickup replaces the whole move, and the launcher binds its own events
 * in place of the flight.
 */
#include "board/balls/SpecialBallBevs.h"

#include "board/BoardCells.h"
#include "board/BoardSounds.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "board/effects/EffectPaths.h"
#include "board/views/BallShap.h"
#include "config/CommonTools.h"
#include "game/BoardGame.h"
#include "platform/animation/Tween.h"

namespace vexa {
namespace {

constexpr float kPickupFadeTime = 0.3f;
constexpr int kStrikesPerHit = 3;

} // namespace

void BallBev_Normal::Init() {
    BallBev::Init();
    mObserver.BindEvt(SceneEvt::ChangeUseBall, {this, &BallBev_Normal::OnChangeUseBall});
}

void BallBev_Normal::OnChangeUseBall() {
    mBall->WearSkin();
    if (BallShap* view = mBall->Shap())
        view->FreshMoveEff(mBall->Game().MoveEff());
}

void BallBev_Add::OnBallMove() {
    const std::optional<CastHit> hit = Advance();
    if (!hit)
        return;
    const ShapType type = Ball::HitObjShapType(*hit->object);
    if (type != ShapType::Recover && type != ShapType::ReBound) {
        // Advance held the ball back because of the hit, so the step is made here. The hit
        // callback is not called, so neither the ball nor the brick hears of the meeting.
        Step();
        return;
    }
    RestOn(*hit);
    // The ball leaves the volley at once, while Halt hides it only when the fade has finished.
    mBall->SetIsActive(false);
    Tween::Alpha(*mBall->Trans(), 0, kPickupFadeTime).OnFinished({mBall, &Ball::Halt});
}

void BallBev_Add::OnMeetRecover(const EventValues<SceneEvt::MeetRecover>&) {
    // Replaces the glide home of the other balls.
    mBall->Show(false);
}

void PrismProofBallBev::OnMeetSceneObj(const CastHit& hit) {
    // Advance has already stored this hit, so HitBrick gives the brick being met now. Passing
    // through puts the prism in the ignore list, and the ball keeps its direction.
    if (const Brick* brick = HitBrick(); brick && brick->IsType(BlockType::Prism))
        PassThrough();
    else
        BallBev::OnMeetSceneObj(hit);
}

void PoweredBallBev::OnMeetBrick() {
    // The bounce comes first, so that BreakOrbit judges the brick before the power has touched it.
    BallBev::OnMeetBrick();
    CheckBuf();
}

void PoweredBallBev::OnMeetAddBall() {
    BallBev::OnMeetAddBall();
    CheckBuf();
}

void BallBev_Bomb::CheckBuf() {
    Brick* brick = HitBrick();
    // Off walls and bricks that do not yield, the bomb just bounces and keeps its charge for a
    // later brick.
    if (!brick || !brick->YieldsToBalls())
        return;
    brick->SubjectMsg(SceneEvt::Bombed);
    brick->AddEffect(BuffEffect::BombBall);
    mBall->PlaySound(BoardSound::kBombBall);
    mBall->Halt();
}

void BallBev_Laser::CheckBuf() {
    Brick* brick = HitBrick();
    if (!brick)
        return;
    using namespace BuffEffect;
    // This behaviour must belong to a Ball_Laser: the cast to a reference throws for another kind
    // of ball.
    Blast(*brick, dynamic_cast<Ball_Laser&>(*mBall).Dir(), SceneEvt::Laser, {Laser_H, Laser_A, Laser_X, Laser_S});
    mBall->PlaySound(BoardSound::kLaser);
}

void BallBev_Light::OnMeetBrick() {
    PoweredBallBev::OnMeetBrick();
    // Sounds at each brick met, even if no cell is struck. An add-ball reaches CheckBuf without
    // this sound.
    mBall->PlaySound(BoardSound::kLightningBall);
}

void BallBev_Light::CheckBuf() {
    // The cells are drawn once, before the first strike, so each one is asked again for a live
    // brick when its turn comes.
    for (const Lattice* cell : CommonTools::Random(CellsWithBrick(mBall->Game(), DrawsLightning), kStrikesPerHit)) {
        // An earlier strike may have broken a split brick, which clears cells.
        if (Brick* brick = cell->LiveBrick()) {
            brick->AddEffect(BuffEffect::LightBall);
            brick->SubjectMsg(SceneEvt::Lightning);
        }
    }
}

void BallBev_Ready::Init() {
    // Listen replaces BallBev::Init, so the flight handlers stay unbound and a BallMove does
    // nothing here.
    Listen();
    mObserver.BindEvt(SceneEvt::ChangeUseBall, {this, &BallBev_Ready::OnChangeUseBall});
    mObserver.BindEvt(SceneEvt::BeginShoot, {this, &BallBev_Ready::OnBeginShoot});
    mObserver.BindEvtN(SceneEvt::AddBuff, {this, &BallBev_Ready::OnAddBufEff});
    mObserver.BindEvtN(SceneEvt::ChangeAimAngle, {this, &BallBev_Ready::OnChangeAimAngle});
}

void BallBev_Ready::OnChangeUseBall() {
    mBall->WearSkin();
    if (BallShap* view = mBall->Shap())
        view->FreshReadyEff(mBall->Game().ReadyEff());
}

void BallBev_Ready::OnAddBufEff(const EventValues<SceneEvt::AddBuff, 1>& values) {
    SceneObject* effect = values.Get<0>();
    // Kept so that OnBeginShoot can end the effect, whether or not the view took it.
    mEffs.emplace_back(effect);
    if (auto* view = dynamic_cast<BallShap_Ready*>(mBall->Shap()))
        view->AddBufEff(effect);
}

void BallBev_Ready::OnBeginShoot() {
    // The list is emptied before the effects are destroyed, so a second BeginShoot does not touch
    // them again. An effect may have ended by itself, hence the check.
    for (const Ref<SceneObject>& effect : std::exchange(mEffs, {}))
        if (effect)
            effect->Destroy();
    SetCannonAngle(0);
}

void BallBev_Ready::OnChangeAimAngle(const EventValues<SceneEvt::ChangeAimAngle>& values) {
    SetCannonAngle(values.Get<0>());
}

void BallBev_Ready::SetCannonAngle(float angle) {
    if (auto* view = dynamic_cast<BallShap_Ready*>(mBall->Shap()))
        view->SetCannonAngle(angle);
}

} // namespace vexa
