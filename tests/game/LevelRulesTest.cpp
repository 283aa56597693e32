/*
 * Checks the level rules on small levels built in memory, with no game running. One sound level
 * must give no message, a table pairs broken levels with a part of the message expected, and two
 * further tests pin down the full list of messages for iron that shields a brick and for conveyor
 * belts. Rows in the messages count from 1 at the top of the file, whereas belt messages name
 * lines of the board.
 */
#include <gmock/gmock.h>

#include "game/LevelRules.h"

namespace vexa {
namespace {

using Kind = BlockType;
using enum DirctionType;

/// A board of nine columns whose file has these rows, top first, each of a few cells from the left; `start` of them
/// stand on the board.
LevelData Level(std::initializer_list<std::initializer_list<BlockData>> rows, int start) {
    LevelData level{.mStartRow = start};
    for (const auto& cells : rows) {
        BlockRow& row = level.mBlockDatas.emplace_back();
        for (const BlockData& cell : cells)
            row.push_back(std::make_shared<BlockData>(cell));
        // Every cell gets an object of its own, so a test may overwrite one through its pointer
        // without changing the others. An empty list makes a row of nine empty cells.
        while (row.size() < 9)
            row.push_back(std::make_shared<BlockData>());
    }
    return level;
}

const BlockData kEmpty{};
const BlockData kPlain{.mBlockType = Kind::Normal, .mHp = 5};
const BlockData kIron{.mBlockType = Kind::Iron};

TEST(LevelRules, ASoundLevelBreaksNone) {
    // Several near misses are allowed here. The 2x2 brick of row 3 covers rows 2 and 3 in columns
    // 1 and 2, which are otherwise empty; the teleport entrance has its exit beside it; and the
    // iron of row 4 has no brick above it in its column.
    LevelData level = Level({{kPlain},
                             {kEmpty, kEmpty, kPlain},
                             {{.mBlockType = Kind::Normal, .mHp = 9, .size_x = 2, .size_y = 2}, kEmpty, kPlain},
                             {{.mBlockType = Kind::SendIn}, {.mBlockType = Kind::SendOut}, kPlain, kIron},
                             {{.mBlockType = Kind::Triangle, .mDirType = RD, .mHp = 3, .mIceValue = 2},
                              {.mBlockType = Kind::Bomb, .mDirType = Cross, .mHp = 2},
                              {.mBlockType = Kind::AddBall, .mBallValue = 3},
                              {.mBlockType = Kind::MoveBound, .mDirType = L, .mHp = 4},
                              {.mBlockType = Kind::Gift}}},
                            3);
    // The two belt cells swap their bricks: column 4 sends to 5 and column 5 back to 4, so each
    // place is filled by exactly one cell.
    level.mConveyDatas = {{.mDirType = R, .isHead = true, .mRow = 1, .mCol = 4, .mTransRow = 1, .mTransCol = 5},
                          {.mDirType = L, .isEnd = true, .mRow = 1, .mCol = 5, .mTransRow = 1, .mTransCol = 4}};
    EXPECT_THAT(LevelRules::Check(level), testing::IsEmpty());
}

TEST(LevelRules, EachBrokenRuleIsNamed) {
    // Covers its own row and the one above it. In row 2 it therefore collides with a brick in row
    // 1, and in row 1 it sticks out of the level.
    const BlockData tall{.mBlockType = Kind::Normal, .mHp = 5, .size_y = 2};
    // Each case needs enough else in order for its own fault to be reported. In the iron cases the
    // start count decides where the iron is: of three rows, two start rows put row 2 on the board
    // as the upper one, while one start row leaves it waiting as the next to enter. Both shut out
    // the brick of row 1.
    const struct {
        LevelData level;
        const char* fault;
    } cases[] = {
        {Level({{{.mBlockType = Kind::Gem, .mHp = 3}}}, 2), "row 1, column 1: kind 26 takes no damage"},
        {Level({{{.mBlockType = Kind::Normal}}}, 2), "row 1, column 1: a brick that takes damage needs hit points"},
        {Level({{{.mBlockType = Kind::Fission, .mHp = 1}}}, 2), "at least 2 hit points"},
        {Level({{{.mBlockType = Kind::Triangle, .mDirType = Cross, .mHp = 2}}}, 2), "a triangle's direction"},
        {Level({{kEmpty, kEmpty}, {{.mBlockType = Kind::Triangle, .mDirType = LD, .mHp = 2, .size_x = 2}}}, 2),
         "as wide as it is high"},
        {Level({{}, {{.mBlockType = Kind::Door, .mHp = 2, .size_x = 2}}}, 2), "may be larger than a cell"},
        {Level({{kPlain}, {tall}}, 2), "row 2, column 1: the cells that a large brick covers must be empty"},
        {Level({{tall}}, 2), "reaches beyond the level"},
        {Level({{{.mBlockType = Kind::Laser}}}, 2), "a bomb's or laser's reach"},
        {Level({{{.mBlockType = Kind::Rotate, .mDirType = LU}}}, 2), "a mover heads"},
        {Level({{{.mBlockType = Kind::AddBall, .mBallValue = 4}}}, 2), "gives 1 to 3 balls, not 4"},
        {Level({{{.mBlockType = Kind::Normal, .mHp = 2, .mIceValue = 4}}}, 2), "ice has 1 to 3 layers"},
        {Level({{{.mBlockType = Kind::Circle, .mHp = 2, .mIceValue = 1}}}, 2), "may be frozen"},
        {Level({{{.mBlockType = Kind::SendIn}}}, 2), "a teleport entrance needs an exit"},
        {Level({{{.mBlockType = Kind::Bomb_Prewar, .mDirType = Around, .mHp = 1}}}, 2), "placed only by props"},
        {Level({{{.mBlockType = Kind(40)}}}, 2), "there is no kind 40"},
        {Level({{kPlain}}, 1), "1 start rows do not suit a board of 11 lines"},
        {Level({{kPlain}}, 9), "9 start rows"},
        // Iron on the entry line, or entering it, keeps the bricks above it off the board.
        {Level({{kPlain}, {kIron}, {kPlain}}, 2), "row 1, column 1: it can never enter"},
        {Level({{kPlain}, {kIron}, {kPlain}}, 1), "row 1, column 1: it can never enter"},
        // A waiting tall brick comes down as far as it is high, where a cannon stays.
        {Level({{kEmpty}, {tall}, {kPlain}, {{.mBlockType = Kind::Cannon, .mDirType = L}}}, 2),
         "row 2, column 1: it can never enter: the brick of row 4"},
    };
    // Only one message has to contain the text, so a case may break other rules too. The text is
    // printed on failure to tell which case it was.
    for (const auto& [level, fault] : cases)
        EXPECT_THAT(LevelRules::Check(level), testing::Contains(testing::HasSubstr(fault))) << fault;
}

TEST(LevelRules, RefusesIronThatHoldsABrickOutOfEveryReach) {
    // Iron in the front row, three lines above the launcher, under a brick. In the corner, with iron beside it, a shot
    // at the brick that comes to rest on the iron meets iron first.
    const auto onIron = [](std::initializer_list<int> ironColumns, int brickColumn) {
        // All seven rows start on the board, so no brick here has to enter and only the reach is
        // in question. Index 0 is the top row with the brick, index 6 the front row with the iron;
        // columns are given from 1.
        LevelData level = Level({{}, {}, {}, {}, {}, {}, {}}, 7);
        *level.mBlockDatas[0][brickColumn - 1] = kPlain;
        for (const int column : ironColumns)
            *level.mBlockDatas[6][column - 1] = kIron;
        return level;
    };
    // The brick in column 9 sinks until it rests on the iron of row 7. ElementsAre allows no
    // second message, so the iron in column 8, with no brick above it, must not be reported.
    EXPECT_THAT(
        LevelRules::Check(onIron({8, 9}, 9)),
        testing::ElementsAre("row 7, column 9: the brick that comes to rest on this iron is out of every reach"));
    // On iron of its own a shot off the side wall gets to it, and iron under nothing holds nothing.
    EXPECT_THAT(LevelRules::Check(onIron({5}, 5)), testing::IsEmpty());
    // Column 7 has no iron, so the brick passes beside the pair in columns 8 and 9 instead of
    // resting on it.
    EXPECT_THAT(LevelRules::Check(onIron({8, 9}, 7)), testing::IsEmpty());
}

TEST(LevelRules, BeltsCarryOnlyAlongThemselvesAndOneToOne) {
    LevelData level = Level({{kPlain}, {{.mBlockType = Kind::Normal, .mHp = 3, .size_x = 2}}}, 2);
    level.mConveyDatas = {{.mDirType = R, .isHead = true, .isEnd = true, .mRow = 1, .mCol = 1, .mTransCol = 2},
                          {.mDirType = R, .mRow = 1, .mCol = 2, .mTransCol = 2},
                          {.mDirType = R, .mRow = 1, .mCol = 3, .mTransCol = 2},
                          {.mDirType = R, .mRow = 1, .mCol = 12, .mTransCol = 20}};
    // The order is part of the expectation: messages come cell by cell, and one cell can earn
    // several, as columns 1 and 12 do.
    EXPECT_THAT(LevelRules::Check(level),
                testing::ElementsAre("the belt cell of line 3, column 1 cannot be both the head and the end",
                                     "the belt cell of line 3, column 1 starts with a large brick, which belts cannot "
                                     "carry",
                                     "the belt cell of line 3, column 2 carries its brick where another cell does too",
                                     "the belt cell of line 3, column 3 carries its brick where another cell does too",
                                     "the belt cell of line 3, column 12 is off the board",
                                     "the belt cell of line 3, column 12 carries its brick off the belt"));
}

} // namespace
} // namespace vexa
