#pragma once

namespace vexa {

/// How fast a volley runs. It speeds up in two steps as it drags on, sooner when few balls are left in flight.
struct VolleyPace {
    /// The least time of play between two launches.
    float launchInterval = 0;
    float baseSpeed = 0;
    float timeStepOne = 0;
    float timeStepTwo = 0;
    float numStepOne = 0;
    float numStepTwo = 0;
    float speedRatio1 = 1;
    float speedRatio2 = 1;

    static VolleyPace FromConfig();

    /// 0, 1 or 2, for a volley that began `seconds` ago.
    int Step(double seconds, int ballsInFlight) const;
    /// World units per frame.
    float Speed(int step) const;
};

} // namespace vexa
