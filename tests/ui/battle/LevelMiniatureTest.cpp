/*
 * Draws small levels into a real grid of cells and checks where the bricks and icons land. Cells
 * are numbered line by line, nine to a line, so cell 9 is the first of the second line. The tests
 * also draw repeatedly into the same miniature, since its cells are used again and must keep
 * nothing of the drawing before.
 */
#include "ui/battle/preview/LevelMiniature.h"

#include <gtest/gtest.h>

#include "config/LevelData.h"
#include "platform/widgets/Sprite.h"
#include "support/ScreenTest.h"

namespace vexa {
namespace {

class LevelMiniatureTest : public ScreenTest {
protected:
    LevelMiniature& miniature = Make<LevelMiniature>(R"(
        <grid id="cells" cell="70 70" columns="9" component="LevelMiniature">
          <sprite id="brick" sprite="Preview_Bricks" pivot="bottom-left" size="70 70" active="false"/>
        </grid>)");

    static std::shared_ptr<BlockData> Block(BlockType kind) {
        auto block = std::make_shared<BlockData>();
        block->mBlockType = kind;
        return block;
    }

    // Compares centres because a position alone is that of the pivot, which says little about
    // where sprites of different size or pivot appear.
    static Vec2 Centre(const Sprite& cell) {
        const Rect rect = cell.LocalRect();
        return cell.Object().LocalPosition() + rect.Center();
    }
};

TEST_F(LevelMiniatureTest, AnIconStandsOnItsCellAsTheBrickBesideItDoesAndStaysThereWhenDrawnAgain) {
    LevelData level;
    level.mColumn = 9;
    level.mRow = 3;
    level.mStartRow = 1;
    level.mBlockDatas.assign(1, BlockRow(9));
    level.mBlockDatas[0][0] = Block(BlockType::Normal);
    level.mBlockDatas[0][1] = Block(BlockType::AddBall);
    miniature.SetWindowHeight(700);

    // The second round would reveal an icon offset that is added to the old position instead of
    // being set afresh.
    for (int drawing = 0; drawing < 2; ++drawing) {
        ASSERT_TRUE(miniature.Draw(&level));
        // The first line of cells stays empty; the start row is the next one.
        const Sprite& brick = *miniature.Cell(9);
        const Sprite& icon = *miniature.Cell(10);
        ASSERT_TRUE(brick.Object().IsActive());
        ASSERT_TRUE(icon.Object().IsActive());
        EXPECT_FLOAT_EQ(Centre(icon).x - Centre(brick).x, 70) << drawing;
        EXPECT_FLOAT_EQ(Centre(icon).y, Centre(brick).y) << drawing;
    }
}

TEST_F(LevelMiniatureTest, TheStartingRowsAreTheLastOfTheFileAndStandBelowAnEmptyTopLine) {
    // File row r holds one brick, in column r % 9, so that each drawn cell tells which row it came from.
    const auto level = [](int fileRows, int startRows) {
        LevelData data;
        data.mColumn = 9;
        data.mRow = 12;
        data.mStartRow = startRows;
        data.mBlockDatas.assign(fileRows, BlockRow(9));
        for (int r = 0; r < fileRows; ++r)
            data.mBlockDatas[r][r % 9] = Block(BlockType::Normal);
        return data;
    };
    const struct {
        int fileRows, startRows;
        std::vector<size_t> shown;
    } cases[] = {
        {12, 4, {17, 18, 28, 38}}, // file rows 8..11 in lines 1..4
        {3, 5, {9, 19, 29}},       // a short file draws all it has, its last row in line 3
        {12, 0, {}},
    };
    miniature.SetWindowHeight(700);
    // All cases share one miniature, so cells lit by a longer board must be switched off for a
    // shorter one. With no start rows Draw still succeeds and shows nothing.
    for (const auto& c : cases) {
        const LevelData data = level(c.fileRows, c.startRows);
        ASSERT_TRUE(miniature.Draw(&data));
        std::vector<size_t> shown;
        // Cell returns null past the last cell, which ends the loop.
        for (size_t i = 0; miniature.Cell(i); ++i)
            if (miniature.Cell(i)->Object().IsActive())
                shown.push_back(i);
        EXPECT_EQ(shown, c.shown) << c.fileRows << " rows from " << c.startRows;
    }
}

} // namespace
} // namespace vexa
