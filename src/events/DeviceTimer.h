#pragma once

#include <algorithm>
#include <cstdint>

#include "config/CommonTools.h"

namespace vexa {

/// The countdown of an event that runs on the device's clock. Every reading takes the time left from the clock, so a
/// countdown follows the clock when it jumps, as the gift pack's does, whether the game ran meanwhile or not.
struct DeviceTimer {
    std::int64_t closeTime = 0; // milliseconds
    float remainTime = 0;       // seconds

    void Start(float seconds, std::int64_t milliseconds) {
        remainTime = seconds;
        closeTime = CommonTools::LocalNow() + milliseconds;
    }
    /// Takes the seconds left from the clock, and answers whether there is any time left.
    bool CatchUp() {
        const std::int64_t left = closeTime - CommonTools::LocalNow();
        const std::int64_t wholeSeconds = std::max<std::int64_t>(left, 0) / kMillisecondsPerSecond;
        remainTime = float(wholeSeconds);
        return left > 0;
    }
    /// The one-second step of a running countdown: the same reading. It answers whether a whole second is left, so
    /// that the countdown ends when its label reaches 0:00:00.
    bool Tick() { return CatchUp() && remainTime > 0; }
};

} // namespace vexa
