#pragma once

#include <chrono>

namespace vexa {

/// Holds the frame rate whatever the display's rate is, because speeds in the game are distances per frame.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When drawing is slow, up to this many frames run for each one drawn. Beyond that the game slows down.
    static constexpr int kMostFramesPerPicture = 4;

    explicit FramePacer(Clock::time_point start) : mNextFrame(start) {}

    Clock::time_point NextFrame() const { return mNextFrame; }

    /// How many frames have fallen due by `now`; they count as run.
    int TakeDueFrames(Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point mNextFrame;
};

} // namespace vexa
