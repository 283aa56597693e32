/*
 * Moves a ball frame by frame: cast ahead, step, answer what is met. OnBallMove asks Advance for a
 * hit and hands it to the ball's OnHitObj callback; the meet event that comes back runs one of the
 * handlers bound in Init, which sets a new place or direction. Those handlers read the hit from
 * mHitObj, so it has to be stored before the callback runs. Colliders to fly through wait in
 * mIgnore and are switched off just for the ball's own cast.
 */
#include "board/balls/BallBev.h"

#include <array>

#include "board/Brick.h"
#include "board/balls/Ball.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/SceneEffectManager.h"
#include "board/views/Shape.h"
#include "config/GameConfig.h"
#include "game/BoardGame.h"
#include "platform/animation/Tween.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider.h"

namespace vexa {
namespace {

constexpr std::array<float, 8> kScatterAngles{22.5f, 50, 72.5f, 95, 117.5f, 130, 155.5f, 170};
/// A bounce that is closer to head-on than this is turned by as much, so that no ball shuttles on one line for ever.
constexpr float kLeastBounceAngle = 2;
/// More than the flattest flight up and down an empty board takes.
constexpr int kMostIdleBounces = 80;
constexpr float kOrbitExitAngle = 60;
constexpr float kGlideHomeTime = 0.5f;
/// Two cannons that face each other would otherwise pass a fast ball to and fro without end.
constexpr int kMostRelaysInOneStep = 4;
// Keeps the quotient within int when the stride is tiny: distance 10 at stride 0.000001 would give
// ten million steps and is cut to one million.
constexpr float kMostStepsPerCast = 1e6f;

// Gives 0 to 180 for vectors of any length. Unlike an arc cosine of the dot product, atan2 stays
// exact near 0, which is where Bounce needs it.
double DegreesBetween(Vec2 a, Vec2 b) {
    const glm::dvec2 u = a;
    const glm::dvec2 v = b;
    return std::atan2(std::abs(u.x * v.y - u.y * v.x), glm::dot(u, v)) * 180 / std::numbers::pi;
}

} // namespace

void BallBev::Listen() {
    mBall->Events().Register(mObserver);
}

void BallBev::Init() {
    Listen();
    mObserver.BindEvt(SceneEvt::BallMove, {this, &BallBev::OnBallMove});
    mObserver.BindEvt(SceneEvt::BallSpeedChange, {this, &BallBev::OnSpeedChange});
    mObserver.BindEvt(SceneEvt::RoundEnd, {this, &BallBev::OnRoundEnd});
    mObserver.BindEvt(SceneEvt::MeetBrick, {this, &BallBev::OnMeetBrick});
    mObserver.BindEvt(SceneEvt::MeetBound, {this, &BallBev::OnMeetBound});
    mObserver.BindEvt(SceneEvt::MeetReBound, {this, &BallBev::OnMeetReBound});
    mObserver.BindEvt(SceneEvt::MeetAddBall, {this, &BallBev::OnMeetAddBall});
    mObserver.BindEvt(SceneEvt::MeetCoin, {this, &BallBev::OnMeetCoin});
    mObserver.BindEvt(SceneEvt::MeetGift, {this, &BallBev::OnMeetGift});
    mObserver.BindEvt(SceneEvt::MeetLaser, {this, &BallBev::OnMeetLaser});
    mObserver.BindEvt(SceneEvt::MeetPrism, {this, &BallBev::OnMeetPrism});
    mObserver.BindEvt(SceneEvt::MeetScatte, {this, &BallBev::OnMeetScatte});
    mObserver.BindEvtN(SceneEvt::MeetSend, {this, &BallBev::OnMeetSend});
    mObserver.BindEvtN(SceneEvt::MeetCannon, {this, &BallBev::OnMeetCannon});
    mObserver.BindEvtN(SceneEvt::MeetRecover, {this, &BallBev::OnMeetRecover});
}

void BallBev::Destory() {
    mBall->Events().Unregister(mObserver);
}

void BallBev::OnBallMove() {
    if (std::optional<CastHit> hit = Advance())
        OnMeetSceneObj(*hit);
    // Also checked after a meeting, since a handler such as OnMeetSend may have put the ball
    // somewhere else.
    BallProtect();
}

std::optional<CastHit> BallBev::Advance() {
    const float stride = mBall->MoveDis();
    if (mFrameDif <= 0) {
        std::optional<CastHit> hit = stride > 0 ? CastAhead() : std::nullopt;
        // With no stride, or nothing ahead, the ball stays where it is.
        if (!hit)
            return std::nullopt;
        if (hit->distance < stride) {
            // What was passed earlier can be met again from now on. The handler that follows may
            // add the collider just hit, so this must come before it.
            mIgnore.clear();
            mHitObj = *hit;
            return hit;
        }
        // Whole steps only. With a hit at 1.0 and a stride of 0.3 the ball takes 3 steps; the next
        // cast finds the rest, about 0.1, shorter than a stride and reports the hit. The distance
        // is at least one stride here, so the count starts at 1 or more.
        mFrameDif = static_cast<int>(std::min(hit->distance / stride, kMostStepsPerCast));
    }
    Step();
    --mFrameDif;
    return std::nullopt;
}

std::optional<CastHit> BallBev::CastAhead() {
    // The colliders are off only for the length of this cast, so that other balls still meet them.
    DeailIgnore(false);
    std::optional<CastHit> hit = Physics::Get().CircleCast(mBall->Position(), mBall->Radius(), mBall->MoveDric());
    DeailIgnore(true);
    return hit;
}

void BallBev::DeailIgnore(bool flag) {
    for (const Ref<Collider>& collider : mIgnore)
        if (collider)
            collider->SetEnabled(flag);
}

void BallBev::Step() {
    // The direction may have any length, so it is normalized to make the step exactly MoveDis
    // long.
    mBall->UpdatePos(mBall->Position() + Normalized(mBall->MoveDric()) * mBall->MoveDis());
}

void BallBev::BallProtect() {
    if (!mBall->Game().CheckInGameArea(mBall->Position()))
        mBall->Halt();
}

void BallBev::OnMeetSceneObj(const CastHit& hit) {
    mBall->OnHitObj(*mBall, *hit.object);
}

Brick* BallBev::HitBrick() const {
    const Shape* shape = mHitObj.object ? mHitObj.object->Get<Shape>() : nullptr;
    return shape ? shape->GetBrick() : nullptr;
}

void BallBev::RestOn(const CastHit& hit) {
    // The centre goes one radius off the surface: point (0, 2), normal (0, -1) and radius 0.1 give
    // (0, 1.9).
    mBall->UpdatePos(hit.point + hit.normal * mBall->Radius());
}

void BallBev::Reflect() {
    RestOn(mHitObj);
    mBall->SetMoveDric(glm::reflect(Normalized(mBall->MoveDric()), mHitObj.normal));
}

void BallBev::Bounce() {
    Reflect();
    const Vec2 direction = mBall->MoveDric();
    // Measured after the reflection, when direction and normal both point away from the surface,
    // so a head-on bounce reads near 0.
    if (DegreesBetween(direction, mHitObj.normal) < kLeastBounceAngle)
        mBall->SetMoveDric(Rotated(direction, direction.y > 0 ? kLeastBounceAngle : -kLeastBounceAngle));
    // Comes last because it may replace the direction just set.
    BreakOrbit();
}

// Passing through a laser or a prism pulls a ball towards its middle, which can hold the ball on a closed path between
// walls and iron for ever.
void BallBev::BreakOrbit() {
    const Brick* brick = HitBrick();
    // Walls and bricks that do not yield count as idle. The 80th such bounce in a row sends the
    // ball off at random within 60 degrees of the normal, and the count starts again.
    mIdleBounces = brick && brick->YieldsToBalls() ? 0 : mIdleBounces + 1;
    if (mIdleBounces < kMostIdleBounces)
        return;
    mIdleBounces = 0;
    mBall->SetMoveDric(Rotated(mHitObj.normal, Random::Range(-kOrbitExitAngle, kOrbitExitAngle)));
}

void BallBev::OnRoundEnd() {
    OnSpeedChange();
    mIdleBounces = 0;
}

void BallBev::OnMeetReBound() {
    SceneEffectManager::Instance().ShowEffect(BrickEffect::Special, mHitObj.point, SceneEffectManager::kNoOwner,
                                              &mBall->Game().Clock());
    // Uses Reflect and not Bounce, so this meeting neither turns a head-on ball nor counts as
    // idle.
    Reflect();
}

void BallBev::OnMeetPrism() {
    mBall->Halt();
}

void BallBev::PickUp() {
    // Moves the centre to the point of contact and keeps the direction, so the ball flies on.
    mBall->UpdatePos(mHitObj.point);
}

void BallBev::PassThrough() {
    PickUp();
    // Without this the next cast would report the same object again.
    mIgnore.emplace_back(mHitObj.collider);
}

void BallBev::OnMeetScatte() {
    ShootFromCentre(RandomAngle());
}

float BallBev::RandomAngle() {
    return Random::Pick(kScatterAngles);
}

void BallBev::OnMeetCannon(const EventValues<SceneEvt::MeetCannon>& values) {
    ShootFromCentre(values.Get<0>());
}

void BallBev::OnMeetSend(const EventValues<SceneEvt::MeetSend>& values) {
    mBall->UpdatePos(values.Get<0>());
    MoveOn();
}

void BallBev::ShootFromCentre(float angle) {
    // The ball now sits inside the object, so the collider has to be ignored before MoveOn casts
    // again.
    mBall->UpdatePos(mHitObj.object->WorldPosition());
    mBall->SetMoveDric(DirectionOf(angle));
    mIgnore.emplace_back(mHitObj.collider);
    MoveOn();
}

// Runs another whole move inside the current one, so the ball leaves the obstacle in the same
// frame. The nested move may overwrite mHitObj, so callers must not read it afterwards. Four moves
// can nest; a fifth obstacle still sets place and direction, but the ball flies on in the next
// frame.
void BallBev::MoveOn() {
    if (mRelays >= kMostRelaysInOneStep)
        return;
    ++mRelays;
    OnBallMove();
    --mRelays;
}

void BallBev::OnMeetRecover(const EventValues<SceneEvt::MeetRecover>& values) {
    const bool recalled = values.Get<1>();
    // A recalled ball did not come here by a hit, so mHitObj may describe an older meeting.
    if (!recalled)
        RestOn(mHitObj);
    // The next flight starts with nothing ignored.
    mIgnore.clear();
    // The end of the glide hides the view and leaves IsActive as it is.
    Tween::Move(*mBall->Trans(), values.Get<0>(), kGlideHomeTime)
        .Ease(GameConfig::BallRecoverCurve())
        .OnFinished({this, [this] { mBall->Show(false); }});
}

} // namespace vexa
