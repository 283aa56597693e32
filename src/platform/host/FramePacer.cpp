/*
 * Turns elapsed time into whole frames to run, keeping the remainder for the next call.
 */
#include "platform/host/FramePacer.h"

#include <algorithm>

namespace vexa {

int FramePacer::TakeDueFrames(Clock::time_point now, int framesPerSecond) {
    if (now < mNextFrame)
        return 0;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    const auto due = (now - mNextFrame) / period + 1;
    mNextFrame += due * period;
    // At 100 frames a second and 75 ms late, 8 are due but 4 run.
    return static_cast<int>(std::min<decltype(+due)>(due, kMostFramesPerPicture));
}

} // namespace vexa
