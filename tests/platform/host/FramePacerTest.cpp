/*
 * Checks that the frame pacer yields the asked rate at differing intervals between calls and drops
 * the backlog of a long stall.
 */
#include <gtest/gtest.h>

#include "platform/host/FramePacer.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, HoldsTheRateHoweverOftenItIsAsked) {
    for (const auto interval : {1ms, 7ms, 20ms, 50ms}) {
        FramePacer pacer({});
        int frames = 0;
        for (auto now = 0ms; now <= 7s; now += interval)
            frames += pacer.TakeDueFrames(FramePacer::Clock::time_point(now), 60);
        // Each interval divides 7 seconds, so the last call falls exactly on the end. The extra
        // frame is the one at time zero.
        EXPECT_EQ(frames, 7 * 60 + 1) << interval.count();
    }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    FramePacer pacer({});
    const FramePacer::Clock::time_point later(10s);
    EXPECT_EQ(pacer.TakeDueFrames(later, 60), FramePacer::kMostFramesPerPicture);
    EXPECT_GT(pacer.NextFrame(), later);
}

} // namespace
} // namespace vexa
