#include "levels/lint/LevelRules.h"

#include <gmock/gmock.h>

namespace vexa::levels {
namespace {

using testing::HasSubstr;

/// A board of the standard size with one row of ordinary bricks at the front, and the given cell in its middle.
LevelData LevelWith(const BlockData& cell, int rows = 1) {
    LevelData level{.mLeve = 7, .mStartRow = 1, .mStartBallCount = 10};
    for (int row = 0; row < rows; ++row) {
        BlockRow& blocks = level.mBlockDatas.emplace_back();
        for (int column = 0; column < level.mColumn; ++column)
            blocks.push_back(std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Normal, .mHp = 3}));
    }
    *level.mBlockDatas.back()[4] = cell;
    return level;
}

TEST(LevelRules, AcceptsAPlainLevel) {
    EXPECT_THAT(CheckLevel(LevelWith({.mBlockType = BlockType::Normal, .mHp = 5})), testing::IsEmpty());
}

TEST(LevelRules, FindsTheFaultsThatTheGameStumblesOver) {
    using enum BlockType;
    struct Case {
        BlockData cell;
        const char* fault;
    };
    const Case cases[] = {
        {{.mBlockType = Normal, .mHp = 0}, "needs at least 1 hit points"},
        {{.mBlockType = Fission, .mHp = 1}, "needs at least 2 hit points"},
        {{.mBlockType = Iron, .mHp = 4}, "could never be won"},
        {{.mBlockType = Triangle, .mDirType = DirctionType::Cross, .mHp = 2}, "slope needs a direction"},
        {{.mBlockType = Bomb, .mDirType = DirctionType::L, .mHp = 2}, "bomb or laser"},
        {{.mBlockType = AddBall, .mBallValue = 4}, "adds 1 to 3 balls"},
        {{.mBlockType = Bomb, .mDirType = DirctionType::Cross, .mHp = 2, .mIceValue = 1}, "ice of 1 layers"},
        {{.mBlockType = Door, .mHp = 2, .size_x = 2}, "cannot be large"},
        {{.mBlockType = Normal, .mHp = 2, .size_x = 6}, "reaches off the board"},
        {{.mBlockType = Board}, "placed only by props"},
        {{.mBlockType = SendIn}, "entrance has no exit"},
        {{.mBlockType = static_cast<BlockType>(40)}, "no brick kind 40"},
    };
    for (const Case& test : cases)
        EXPECT_THAT(testing::PrintToString(CheckLevel(LevelWith(test.cell))), HasSubstr(test.fault)) << test.fault;
}

TEST(LevelRules, KeepsFixedAndLargeBricksOutOfTheRowsThatEnterLater) {
    LevelData level = LevelWith({.mBlockType = BlockType::Normal, .mHp = 2}, 3);
    *level.mBlockDatas[0][1] = {.mBlockType = BlockType::Iron};
    *level.mBlockDatas[1][1] = {.mBlockType = BlockType::Normal, .mHp = 2, .size_x = 2};
    *level.mBlockDatas[1][2] = {};
    const std::string faults = testing::PrintToString(CheckLevel(level));
    EXPECT_THAT(faults, HasSubstr("row 1, column 2: kind 2 never moves"));
    EXPECT_THAT(faults, HasSubstr("row 2, column 2: a large brick in a row that enters later"));
}

TEST(LevelRules, WantsTheCellsUnderALargeBrickEmpty) {
    LevelData level = LevelWith({.mBlockType = BlockType::Normal, .mHp = 2, .size_x = 2, .size_y = 2}, 2);
    level.mStartRow = 2;
    EXPECT_THAT(testing::PrintToString(CheckLevel(level)), HasSubstr("lies under a large brick"));
}

TEST(LevelRules, LeavesThePlayerVolleysBeforeTheFrontRowArrives) {
    LevelData level = LevelWith({.mBlockType = BlockType::Normal, .mHp = 2}, 8);
    level.mStartRow = 8;
    EXPECT_THAT(testing::PrintToString(CheckLevel(level)), HasSubstr("too near the bottom"));
    EXPECT_THAT(CheckLevel(level, true), testing::IsEmpty());
    level.mStartRow = 7;
    EXPECT_THAT(CheckLevel(level), testing::IsEmpty());
}

/// Seven start rows: ordinary bricks, and under them a front row that is empty but for iron in the given columns, three
/// lines above the launcher.
LevelData LevelOnIron(std::initializer_list<int> ironColumns) {
    LevelData level = LevelWith({}, 7);
    level.mStartRow = 7;
    for (auto& cell : level.mBlockDatas.back())
        *cell = {};
    for (const int column : ironColumns)
        *level.mBlockDatas.back()[column - 1] = {.mBlockType = BlockType::Iron};
    return level;
}

TEST(LevelRules, RefusesABoardThatCanHoldABrickOutOfEveryReach) {
    // In the corner, with iron beside it, a shot at the brick on the iron meets iron first, from anywhere.
    EXPECT_THAT(testing::PrintToString(CheckLevel(LevelOnIron({8, 9}))),
                HasSubstr("row 7, column 9: the brick that comes to rest on this iron is out of every reach"));
    // On iron of its own, a shot off the side wall gets to it; and nothing comes to rest on iron that nothing is above.
    EXPECT_THAT(CheckLevel(LevelOnIron({5})), testing::IsEmpty());
    LevelData empty = LevelOnIron({8, 9});
    for (int row = 0; row < 6; ++row)
        *empty.mBlockDatas[row][8] = {};
    EXPECT_THAT(CheckLevel(empty), testing::IsEmpty());
}

TEST(LevelRules, WantsBeltsThatCarryFromCellToCell) {
    LevelData level = LevelWith({.mBlockType = BlockType::Normal, .mHp = 2});
    level.mConveyDatas = {
        {.mDirType = DirctionType::R, .isHead = true, .mRow = 1, .mCol = 2, .mTransRow = 1, .mTransCol = 3},
        {.mDirType = DirctionType::R, .isEnd = true, .mRow = 1, .mCol = 3, .mTransRow = 1, .mTransCol = 4}};
    EXPECT_THAT(testing::PrintToString(CheckLevel(level)), HasSubstr("carries to a cell that is no belt"));
    level.mConveyDatas[1].mTransCol = 2;
    EXPECT_THAT(CheckLevel(level), testing::IsEmpty());
}

} // namespace
} // namespace vexa::levels
