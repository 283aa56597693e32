#pragma once

#include <vector>

#include "framework/Observer.h"
#include "framework/events/SceneEvt.h"
#include "platform/base/Math.h"
#include "platform/physics/Physics.h"

namespace vexa {

class Ball;
class Brick;

/// Flies one ball. It casts ahead to the next thing in the way, covers the whole steps up to it without casting again,
/// reports the meeting to the ball's hit callback, and carries out the event that comes back.
class BallBev : public Trackable {
public:
    void SetBall(Ball& ball) { mBall = &ball; }
    /// Starts listening to the ball.
    virtual void Init();
    void Destory();

protected:
    virtual void OnBallMove();
    virtual void OnMeetSceneObj(const CastHit& hit);
    virtual void OnMeetBrick() { Bounce(); }
    virtual void OnMeetAddBall() { PickUp(); }
    virtual void OnMeetRecover(const EventValues<SceneEvt::MeetRecover>& values);

    /// Starts hearing the ball's events without binding any.
    void Listen();
    /// Takes a step, unless something is nearer than that: then it stays and answers what.
    std::optional<CastHit> Advance();
    void Step();
    /// Puts the ball against the surface that it hit.
    void RestOn(const CastHit& hit);
    /// Goes on through what it hit, which stays unseen until it meets something else.
    void PassThrough();
    /// The brick that it hit last; null for a wall.
    Brick* HitBrick() const;

    Ball* mBall = nullptr;
    Observer<SceneEvt> mObserver;

private:
    std::optional<CastHit> CastAhead();
    void DeailIgnore(bool flag);
    void BallProtect();
    void Reflect();
    void OnMeetBound() { Bounce(); }
    void Bounce();
    void BreakOrbit();
    void OnRoundEnd();
    void OnMeetCoin() { PickUp(); }
    void OnMeetGift() { PickUp(); }
    void OnMeetLaser() { PassThrough(); }
    /// The prism takes the ball in and sends out its own.
    void OnMeetPrism();
    void PickUp();
    /// One of the scatter angles, at random.
    static float RandomAngle();
    void ShootFromCentre(float angle);
    void MoveOn();
    void OnMeetReBound();
    void OnMeetScatte();
    void OnMeetSend(const EventValues<SceneEvt::MeetSend>& values);
    void OnMeetCannon(const EventValues<SceneEvt::MeetCannon>& values);
    /// The next step casts again.
    void OnSpeedChange() { mFrameDif = 0; }

    std::vector<Ref<Collider>> mIgnore;
    CastHit mHitObj;
    int mFrameDif = 0;    ///< Steps left before the next cast.
    int mIdleBounces = 0; ///< Bounces since the last one that damaged something.
    int mRelays = 0;      ///< How many obstacles are passing the ball on within this one step.
};

} // namespace vexa
