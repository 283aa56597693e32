/*
 * Ties a ball's view to its behaviour and turns what the ball meets into events. Instant builds
 * the two together and Destroy takes both down. Moves, speed changes and meetings reach the
 * behaviour as events through SubjectMsg, which drops them while there is no behaviour.
 */
#include "board/balls/Ball.h"

#include "board/Brick.h"
#include "board/GameHelp.h"
#include "board/Spawn.h"
#include "board/balls/BallBev.h"
#include "board/bricks/Behavior.h"
#include "board/effects/SceneEffectManager.h"
#include "board/views/BallShap.h"
#include "board/views/Shape.h"
#include "framework/sound/SoundManager.h"
#include "game/BoardGame.h"
#include "platform/engine/Engine.h"

namespace vexa {

Ball::Ball(BoardGame& game, const char* name)
    : mGame(game), mName(name), mEffectOwner(SceneEffectManager::Instance().NewOwner()) {}

Ball::~Ball() {
    if (SceneObject* view = mTrans.GetIfAlive())
        view->Destroy();
}

void Ball::Instant(SceneObject* parent) {
    Destroy();
    // Type is asked again at each build, so a ball whose type has changed since the last one gets
    // the new view and behaviour.
    mTrans = Spawn(GameHelp::BallShape(Type()), parent);
    if (mTrans) {
        mTrans->SetName(mName);
        mTrans->SetLocalPosition(kOffBoard);
        mShap = mTrans->Get<BallShap>();
    }
    if (mShap)
        mShap->Init(*this);
    mBehavior = GameHelp::BallBehavior(Type());
    // The ball must be set before Init, which registers the behaviour with that ball's events.
    mBehavior->SetBall(*this);
    mBehavior->Init();
}

void Ball::Destroy() {
    if (!IsInstant())
        return;
    if (mTrans)
        mTrans->Destroy();
    mShap = nullptr;
    // Unregisters from mSubject while the behaviour is still owned here.
    mBehavior->Destory();
    Engine::Retire(std::move(mBehavior));
}

void Ball::WearSkin() {
    if (mShap)
        mShap->FreshImg(mGame.CurBall(), mGame.BallSize());
}

void Ball::Launch(Vec2 pos, Vec2 direction, float speed) {
    mMoveDric = direction;
    UpdatePos(pos);
    FreshSpeed(speed);
    mIsActive = true;
    Show(true);
}

void Ball::Halt() {
    mIsActive = false;
    Show(false);
}

void Ball::FreshSpeed(float value) {
    // The new value is stored before the event goes out, so listeners read it from MoveDis.
    // Setting the same speed again raises nothing.
    if (std::exchange(mMoveDis, value) != value)
        SubjectMsg(SceneEvt::BallSpeedChange);
}

void Ball::Show(bool bshow) {
    if (mShap)
        mShap->Show(bshow);
}

void Ball::UpdatePos(Vec2 pos) {
    // Without a view the position is dropped, not kept for later.
    if (mShap)
        mTrans->SetWorldPosition(pos);
}

float Ball::Radius() const {
    return mShap ? mShap->Radius() : 0;
}

void Ball::AnswerHit(const Shape& shape) {
    switch (shape.Type()) {
    case ShapType::Board:
        SubjectMsg(SceneEvt::MeetBound);
        break;
    case ShapType::ReBound:
        SubjectMsg(SceneEvt::MeetReBound);
        break;
    case ShapType::Obstacle:
        MeetObstacle(shape);
        break;
    default:
        SubjectMsg(SceneEvt::MeetBrick);
        break;
    }
    // The ball answers first, so its behaviour judges the brick as it was before this hit.
    if (Brick* brick = shape.GetBrick())
        brick->SubjectMsg(SceneEvt::Collide);
}

void Ball::MeetObstacle(const Shape& shape) {
    const Brick* brick = shape.GetBrick();
    const SceneEvt meet = FactsOf(brick ? brick->Data().mBlockType : BlockType::None).ballMeets;
    // The brick's behaviour decides what the ball hears; Behavior::MeetBall passes the event on
    // unchanged.
    if (Behavior* rules = brick ? brick->Action() : nullptr)
        return rules->MeetBall(*this, meet);
    // A brick destroyed earlier in this frame has no behaviour left to ask. The ball hears the bare event, which lets
    // it pass an entrance or a cannon as if unmet.
    SubjectMsg(meet);
}

ShapType Ball::HitObjShapType(const SceneObject& object) {
    const Shape* shape = object.Get<Shape>();
    return shape ? shape->Type() : ShapType::Empty;
}

GameEffect* Ball::PlayEffect(std::string_view effPath) {
    return SceneEffectManager::Instance().ShowEffect(effPath, Position(), mEffectOwner, &mGame.Clock());
}

void Ball::PlaySound(const std::string& soundId) const {
    SoundManager::Instance().Play(soundId);
}

} // namespace vexa
