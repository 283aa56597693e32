/*
 * Derives the speed of a volley from the configuration, the time played and the balls in flight.
 */
#include "game/turn/VolleyPace.h"

#include "config/GameConfig.h"

namespace vexa {

VolleyPace VolleyPace::FromConfig() {
    return {.launchInterval = GameConfig::Emit100Time(),
            .baseSpeed = GameConfig::BulletSpeed(),
            .timeStepOne = GameConfig::Time1(),
            .timeStepTwo = GameConfig::Time2(),
            .numStepOne = GameConfig::BulletNum1(),
            .numStepTwo = GameConfig::BulletNum2(),
            .speedRatio1 = GameConfig::SpeedRatio1(),
            .speedRatio2 = GameConfig::SpeedRatio2()};
}

int VolleyPace::Step(double seconds, int ballsInFlight) const {
    // Past the second time the step is at least 1, however many balls fly; numStepOne matters only
    // before it.
    if (seconds >= timeStepTwo)
        return ballsInFlight < numStepTwo ? 2 : 1;
    return seconds >= timeStepOne && ballsInFlight < numStepOne ? 1 : 0;
}

float VolleyPace::Speed(int step) const {
    const float ratio = step == 2 ? speedRatio2 : step == 1 ? speedRatio1 : 1;
    // A base speed of 50 with a ratio of 1.5 gives 7.5.
    return baseSpeed * ratio / 10;
}

} // namespace vexa
