// The lucky roulette's highlight: five laps and the way to the target, speeding up, running and slowing down.

#include <gtest/gtest.h>

#include "ui/shop/bonuses/UILuckyRoulettePanel.h"

namespace vexa {
namespace {

TEST(RouletteSteps, RunFiveLapsAndStopOnTheTarget) {
    struct Case {
        int cells, target;
        std::size_t steps;
        int last;
    };
    for (const Case& c : {Case{8, 3, 43, 3}, Case{8, 0, 40, 0}, Case{6, 5, 35, 5}, Case{25, 7, 100, 0}}) {
        const std::vector<StopData> steps = BuildRouletteSteps(c.cells, c.target, {});
        ASSERT_EQ(steps.size(), c.steps) << c.cells << " cells, target " << c.target;
        EXPECT_EQ(steps.back().index, c.last);
    }
}

TEST(RouletteSteps, SpeedUpThenSlowDown) {
    const std::vector<StopData> steps = BuildRouletteSteps(8, 3, {});
    EXPECT_FLOAT_EQ(steps[0].waitTime, 0.072f);
    EXPECT_FLOAT_EQ(steps[1].waitTime, 0.064f);
    EXPECT_LT(steps[20].waitTime, steps.back().waitTime);
}

} // namespace
} // namespace vexa
