#pragma once

#include <array>
#include <cstdint>

#include "game/Game_Normal.h"
#include "game/turn/VolleyPace.h"

namespace vexa {

/// One volley: launches the balls one by one, moves those in flight, counts them back, and hands over to the clean-up.
class State_NL_Shoot : public StateOf<Game_Normal> {
public:
    State_NL_Shoot(Game_Normal& game, Vec2 direction) : StateOf(game), mStartDric(Normalized(direction)) {}

    void OnEnter() override;
    void OnLeave() override;
    void LogicFrame() override;

private:
    void ShootOneBall();
    void MoveBalls();
    void CheckSpeedUp();
    void OnHitBrick(Ball& ball, SceneObject& object);
    void OnBallReturned(Ball& ball);
    void CountBack(const Ball& ball);

    void OnCoverBall();
    void OnCleanAll();
    void OnBackRound(const EventValues<SceneEvt::PropBackRound>& values);
    void Finish();
    void CheckBallNumAnim();

    Vec2 mStartDric;
    Vec2 mStartPos{};
    /// Where the balls gather: where the first one came back.
    Vec2 mRecoverPos{};
    VolleyPace mPace;
    BallList mShootList;
    size_t mShootNum = 0;
    /// Balls counted back, in tenths, since a prism ball is worth three of those.
    int mRecoverTenths = 0;
    /// The volley's time and the time since the last launch, counted in the game's steps, so that a pause is left
    /// out. Nothing counts in the frame that the volley began in: a release comes before that frame's step.
    double mPlayedTime = 0;
    double mSinceLaunch = 0;
    std::int64_t mBeginFrame = 0;
    int mSpeedStep = 0;
    std::array<bool, 3> mStepAnnounced{true, false, false};
    bool mRunning = false;
    bool mFirstArive = false;
};

} // namespace vexa
