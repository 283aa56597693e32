/*
 * Runs one volley from release to hand-over. OnEnter gathers the balls to launch; each LogicFrame
 * then advances the clocks, launches at most one ball, picks the speed step and moves the balls,
 * until none flies and none waits. Hits come back through OnHitObj: a shape of type Recover takes
 * the ball out of flight and counts it, and other shapes are left to the ball's own answer. Finish
 * stops the frames through mRunning and starts the clean-up after a delay, whether the volley ran
 * out or was called in early.
 */
#include "game/turn/State_NL_Shoot.h"

#include <algorithm>

#include "board/balls/BallKinds.h"
#include "board/views/Shape.h"
#include "data/GlobalData.h"
#include "game/GameAssets.h"
#include "game/Props.h"
#include "platform/engine/Time.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// Seconds for the last balls to glide home before the clean-up.
constexpr float kRecoverTime = 0.5f;
/// Seconds that the balls fly on after the last brick has gone.
constexpr float kVictoryLap = 0.7f;
constexpr int kTenthsPerBall = 10;
constexpr int kTenthsPerPrismBall = 3;

} // namespace

void State_NL_Shoot::OnEnter() {
    BindPlayerEvtN(SceneEvt::PropBackRound, {this, &State_NL_Shoot::OnBackRound});
    BindPlayerEvt(SceneEvt::CoverBullet, {this, &State_NL_Shoot::OnCoverBall});
    BindEvt(SceneEvt::CleanAll, {this, &State_NL_Shoot::OnCleanAll});

    mGame.KeepAimedBalls();
    std::ranges::copy_if(mGame.AllBall(), std::back_inserter(mShootList),
                         [](const std::shared_ptr<Ball>& ball) { return ball->CanShoot() && ball->bDisabled; });
    mPace = VolleyPace::FromConfig();
    // The gathering point begins at the launch point, so a volley that ends before any ball has
    // returned leaves the next start where it was.
    mStartPos = mRecoverPos = mGame.StartPos();
    mBeginFrame = Time::Frame();
    mRunning = true;

    mGame.ShowShootBall(true);
    mGame.ShootBall()->ShowNum(false);
    UIManager::Notify(UIEvt::ShowRecycle);
    UIManager::Notify(UIEvt::BeginShoot);
    if (mGame.CountsForPlayer())
        GlobalData::SetBallShootNum(GlobalData::BallShootNum() + 1);
}

void State_NL_Shoot::OnLeave() {
    mRunning = false;
    // The next volley starts where the balls of this one gathered.
    mGame.SetStartPos(mRecoverPos);
    mGame.ShowShootBall(false);
    mGame.ShowRecoverBall(false, mRecoverPos);
    mShootList.clear();
}

void State_NL_Shoot::LogicFrame() {
    if (!mRunning)
        return;
    if (Time::Frame() != mBeginFrame) {
        mPlayedTime += mGame.Clock().Step();
        mSinceLaunch += mGame.Clock().Step();
    }
    if (mShootNum < mShootList.size())
        ShootOneBall();

    const auto inFlight = std::ranges::count_if(mGame.AllBall(), &Ball::IsActive);
    mSpeedStep = mPace.Step(mPlayedTime, static_cast<int>(inFlight));
    CheckSpeedUp();
    // Both must hold: between two launches the air can be empty while balls still wait their turn.
    if (inFlight == 0 && mShootNum == mShootList.size())
        Finish();
    else
        MoveBalls();
}

void State_NL_Shoot::ShootOneBall() {
    // The first ball waits too, as mSinceLaunch begins at zero. The reset below drops any
    // overshoot: with steps of 0.04 and an interval of 0.1, a ball leaves every 0.12.
    if (mSinceLaunch < mPace.launchInterval)
        return;
    mSinceLaunch = 0;
    Ball& ball = *mShootList[mShootNum++];
    if (!ball.IsInstant())
        ball.Instant(mGame.BallRoot());
    ball.OnHitObj = {this, &State_NL_Shoot::OnHitBrick};
    ball.Launch(mStartPos, mStartDric, mPace.Speed(mSpeedStep));
    if (mShootNum == mShootList.size())
        mGame.ShowShootBall(false);
}

void State_NL_Shoot::MoveBalls() {
    const float speed = mPace.Speed(mSpeedStep);
    // By index: the bricks that are hit add balls to the list, and those move in this frame too.
    for (int i = 0; mRunning && i < mGame.BallCount(); ++i) {
        // Refers to the ball itself and not to its slot in the list, so it stays valid when a hit
        // makes the list grow during Move.
        Ball& ball = *mGame.AllBall()[i];
        if (!ball.IsActive())
            continue;
        ball.FreshSpeed(speed);
        // Balls that join during the volley never pass through ShootOneBall, so they get their hit
        // handler here.
        if (!ball.OnHitObj)
            ball.OnHitObj = {this, &State_NL_Shoot::OnHitBrick};
        ball.Move();
    }
}

void State_NL_Shoot::CheckSpeedUp() {
    // Step 0 counts as announced from the start. Steps 1 and 2 are announced once each, even if
    // the pace falls back and rises again as the number of balls in flight changes.
    if (!std::exchange(mStepAnnounced[mSpeedStep], true))
        UIManager::Notify(UIEvt::BulletSpeedUp);
}

void State_NL_Shoot::OnHitBrick(Ball& ball, SceneObject& object) {
    Shape* shape = object.Get<Shape>();
    if (!shape)
        return;
    if (shape->Type() == ShapType::Recover)
        OnBallReturned(ball);
    else
        ball.AnswerHit(*shape);
}

void State_NL_Shoot::OnBallReturned(Ball& ball) {
    // The first ball home fixes the place and is replaced there by the marker; the later ones are
    // sent to glide to it.
    if (std::exchange(mFirstArive, true)) {
        ball.SubjectMsg<SceneEvt::MeetRecover>(mRecoverPos, false);
    } else {
        // Only x follows the ball, so the launch height stays the same from volley to volley.
        mRecoverPos.x = ball.Position().x;
        ball.Show(false);
        mGame.ShowRecoverBall(true, mRecoverPos);
    }
    ball.SetIsActive(false);
    CountBack(ball);
}

void State_NL_Shoot::CountBack(const Ball& ball) {
    if (ball.Type() == BallType::Prism) {
        // The three that a prism makes of one ball count as that one.
        mRecoverTenths += kTenthsPerPrismBall;
        // Three thirds make 9 tenths, so the last one is rounded up. After two plain balls, three
        // prism balls give 23, 26 and 29, which becomes 30, and the marker shows 2, 2 and then 3.
        if (mRecoverTenths % kTenthsPerBall == 3 * kTenthsPerPrismBall)
            ++mRecoverTenths;
    } else if (ball.Type() != BallType::Contain) {
        mRecoverTenths += kTenthsPerBall;
    }
    mGame.RecoverBall()->FreshNum(mRecoverTenths / kTenthsPerBall);
}

void State_NL_Shoot::OnCoverBall() {
    // Both the player's recall and the delayed call after CleanAll end here. Whichever comes
    // second finds the volley stopped, so Finish does not schedule a second clean-up.
    if (!mRunning)
        return;
    for (const auto& ball : mGame.AllBall()) {
        if (ball->IsActive()) {
            ball->SetIsActive(false);
            ball->SubjectMsg<SceneEvt::MeetRecover>(mRecoverPos, true);
        }
    }
    Finish();
}

void State_NL_Shoot::OnCleanAll() {
    DelayCall(kVictoryLap, {this, &State_NL_Shoot::OnCoverBall});
}

void State_NL_Shoot::OnBackRound(const EventValues<SceneEvt::PropBackRound>& values) {
    Props::PayForRollback(values.Get<0>());
    mGame.ChangeBackState(false);
}

void State_NL_Shoot::Finish() {
    // Must be cleared before the delay: LogicFrame goes on being called meanwhile and would
    // otherwise finish again in each frame.
    mRunning = false;
    CheckBallNumAnim();
    DelayCall(kRecoverTime, [this] { mGame.ChangeCleanState(true); });
}

void State_NL_Shoot::CheckBallNumAnim() {
    const auto gained = std::ranges::count(mGame.AllBall(), BallType::Add, &Ball::Type);
    Ball* marker = mGame.RecoverBall();
    if (gained == 0 || !marker)
        return;
    marker->AddEffect("GameEffect/Eff_huishou_xiaoqiu");
    SetEffectText(marker->PlayEffect("GameEffect/Eff_AddBallFly"), fmt::format("+{}", gained));
}

} // namespace vexa
