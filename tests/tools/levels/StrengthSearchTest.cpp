/*
 * Checks by plain numbers, without playing a level, how NextStrength picks the strength to try
 * from the win rates played so far, and which win rates TargetWinRate aims at.
 */
#include "levels/bot/Matches.h"

#include <gtest/gtest.h>

namespace vexa::levels {
namespace {

TEST(StrengthSearch, StepsTheWayTheWinRateAsksUntilAStrengthWouldComeAgain) {
    struct Case {
        const char* what;
        std::map<int, double> played;
        int strength;
        bool stronger;
        double step;
        int next;
    };
    // The step multiplies or divides and the result is rounded: 10 / 1.6 = 6.25 gives 6, and 15 *
    // 1.26 = 18.9 gives 19. A next strength of 0 means that nothing is left to try.
    const Case cases[] = {
        {"stronger by the step", {{10, 0.9}}, 10, true, 1.6, 16},
        {"weaker by the step", {{10, 0.4}}, 10, false, 1.6, 6},
        {"one at least, when the step rounds to nothing", {{10, 0.9}}, 10, true, 1.01, 11},
        {"never below one", {{2, 0.1}}, 2, false, 1.6, 1},
        // Weaker from 19 to 12 and up from 15 would play 19 again: the middle of 15 and 19 comes instead.
        {"half way once the step would play a strength again", {{19, 0.57}, {12, 1}, {15, 0.97}}, 15, true, 1.26, 17},
        {"none when the strengths on either side are neighbours", {{18, 0.87}, {19, 0.57}}, 18, true, 1.06, 0},
        {"none when a weaker level is won less often", {{20, 0.9}, {16, 0.5}, {18, 0.95}}, 18, true, 1.12, 0},
        {"none below the weakest", {{1, 0.1}}, 1, false, 1.6, 0},
    };
    // The rate of 0.7 fits the direction in each case: the current strength is won more often than
    // that where a stronger one is asked for, and less often where a weaker one is.
    for (const Case& c : cases)
        EXPECT_EQ(NextStrength(c.played, c.strength, c.stronger, c.step, 0.7), c.next) << c.what;
}

TEST(StrengthSearch, TheNovicesAimsKeepTheSawAndLetABeginnerThroughTheFirstBands) {
    struct Band {
        int first;
        int last;
        double leastOnAverage;
    };
    // A group's places 5, 10 and 15 are its hard ones.
    const auto isHard = [](int level) { return (level - 1) % 15 % 5 == 4; };
    // The hard levels pull the average down: from 16 to 50 they are 7 of 35 (20, 25 and so on to
    // 50).
    for (const Band band : {Band{16, 50, 0.65}, Band{51, 150, 0.45}}) {
        double sum = 0;
        for (int level = band.first; level <= band.last; ++level) {
            sum += TargetWinRate(level, isHard(level), true);
            EXPECT_LT(TargetWinRate(level, true, true), TargetWinRate(level, false, true)) << level;
            EXPECT_GE(TargetWinRate(level, true, true), 0.3) << level; // a hard level is won one try in five at least
        }
        EXPECT_GE(sum / (band.last - band.first + 1), band.leastOnAverage) << band.first;
    }
    // Level 151 is the first past both bands, and there the third argument must make no
    // difference.
    for (const bool hard : {false, true})
        EXPECT_EQ(TargetWinRate(151, hard, true), TargetWinRate(151, hard, false));
}

} // namespace
} // namespace vexa::levels
