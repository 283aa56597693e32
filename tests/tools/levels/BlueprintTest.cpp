#include "levels/recipes/Blueprint.h"

#include <gtest/gtest.h>

namespace vexa::levels {
namespace {

int ColourAt(const LevelData& level, int row, int column) {
    return level.mBlockDatas[row][column]->color;
}

TEST(Blueprint, ColoursEachBrickByItsStrengthInTheLevelWhateverColourItWasDrawnIn) {
    // Four rows drawn in one colour, stronger towards the top by the ramp, and a tough brick in the front row.
    Blueprint level{.number = 900, .lines = 12, .startRows = 4, .balls = 50, .ramp = 50};
    level.drawing = Drawing::Parse({"r  r  r  r", "r  r  r  r", "r  r  r  r", "r  R  r  r"});
    const LevelData built = level.Build(20);

    const int expected[] = {int(BrickColor::Red), int(BrickColor::Purple), int(BrickColor::Indigo),
                            int(BrickColor::Green)};
    for (int row = 0; row < 4; ++row)
        for (const int column : {0, 2, 3})
            EXPECT_EQ(ColourAt(built, row, column), expected[row]) << row << ", " << column;
    EXPECT_GT(built.mBlockDatas[3][1]->mHp, built.mBlockDatas[3][0]->mHp);
    EXPECT_NE(ColourAt(built, 3, 1), int(BrickColor::Green)); // the tough one stands out from its row
}

TEST(Blueprint, BricksAsStrongAsEachOtherShareTheColourOfTheWeakest) {
    Blueprint level{.number = 900, .lines = 12, .startRows = 1, .balls = 50, .ramp = 10};
    level.drawing = Drawing::Parse({"y  y  y"});
    const LevelData plain = level.Build(20);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(ColourAt(plain, 0, column), int(BrickColor::Green)) << column;
}

} // namespace
} // namespace vexa::levels
