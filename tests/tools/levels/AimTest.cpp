/*
 * Scores volleys on a small board and compares the scores, since only their order and whether they
 * are zero matter here. Angles are in degrees from the right, so 90 is straight up.
 */
#include "levels/bot/Aim.h"

#include <gtest/gtest.h>

namespace vexa::levels {
namespace {

/// A board of 9 columns and 11 lines of 100 units, the launcher under its middle.
BoardGeometry Board() {
    return {.left = 0, .right = 900, .top = 1200, .cell = 100, .columns = 9, .lines = 11};
}

TEST(Aim, PrefersTheVolleyThatMeetsTheLowBricks) {
    const BoardView view{
        .launcherX = 450,
        .launcherY = 100,
        .balls = 10,
        .bricks = {{.line = 9, .column = 5, .kind = 1, .hp = 5}, {.line = 2, .column = 1, .kind = 1, .hp = 5}}};
    // Lines count from the top and columns from the left, both from 1. The high brick is centred
    // at (50, 1050), 400 left of the launcher and 950 above it, which gives about 112.8 degrees.
    const double atTheHighBrick = JudgeVolley(Board(), view, 112.8);
    EXPECT_GT(atTheHighBrick, 0);
    EXPECT_GT(JudgeVolley(Board(), view, 90), atTheHighBrick);
    Aimer aimer(3);
    EXPECT_GT(JudgeVolley(Board(), view, aimer.Choose(Board(), view)), atTheHighBrick);
}

TEST(Aim, FollowsTheBallOffTheWalls) {
    const BoardView view{
        .launcherX = 450, .launcherY = 100, .balls = 5, .bricks = {{.line = 10, .column = 1, .kind = 1, .hp = 3}}};
    EXPECT_GT(JudgeVolley(Board(), view, 159), 0) << "straight at it";
    EXPECT_GT(JudgeVolley(Board(), view, 8), 0) << "off the right wall";
    EXPECT_EQ(JudgeVolley(Board(), view, 60), 0) << "a shot to the right misses it";
}

} // namespace
} // namespace vexa::levels
