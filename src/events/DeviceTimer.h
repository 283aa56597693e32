#pragma once

#include <algorithm>
#include <cstdint>

#include "config/CommonTools.h"

namespace vexa {

/// The countdown of an event that runs on the device's clock. It ticks while the game runs and catches up afterwards.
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
    /// Takes a second off, and answers the same.
    bool Tick() {
        remainTime = std::max(remainTime - 1, 0.f);
        return remainTime > 0;
    }
};

} // namespace vexa
