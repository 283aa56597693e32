/*
 * Changes the bricks on the board, or the records of those still to come, when a buff runs. New
 * bricks choose their cells at once but may land after a delay, which Advance counts down. Bricks
 * to be converted are lifted off the board, rewritten and put back, while for later rows only the
 * record is rewritten. Free props go through the shared prop functions without a charge.
 */
#include "game/buffs/BoardBuffs.h"

#include <algorithm>

#include "board/Brick.h"
#include "board/GameHelp.h"
#include "board/Lattice.h"
#include "config/CommonTools.h"
#include "data/PropId.h"
#include "game/GameAssets.h"
#include "game/Game_Normal.h"
#include "game/Props.h"

namespace vexa {
namespace {

/// The lines on which new bricks may appear, whatever the board's height.
constexpr int kHighestLine = 3;
constexpr int kLowestLine = 8;

std::vector<Lattice*> EmptyCellsOfLine(const Game_Normal& game, int line) {
    std::vector<Lattice*> cells = game.GridsOfLine(line);
    std::erase_if(cells, [](const Lattice* cell) { return !cell->IsEmpty(); });
    return cells;
}

/// The gaps in the lines that hold bricks; failing those, the free cells just above the warning line.
std::vector<Lattice*> CellsForNewBricks(const Game_Normal& game) {
    std::vector<Lattice*> cells;
    // A line with as many free cells as columns holds no brick and is passed over; a full line
    // adds nothing.
    for (int line = kLowestLine; line >= kHighestLine; --line)
        if (const auto gaps = EmptyCellsOfLine(game, line); std::ssize(gaps) < game.Col())
            cells.insert(cells.end(), gaps.begin(), gaps.end());
    return cells.empty() ? EmptyCellsOfLine(game, game.Line() - 2) : cells;
}

/// Picks among the numbered bricks of the first such kind that the board holds: squares before triangles.
std::vector<Brick*> PickPlainBricks(const std::vector<Brick*>& bricks, int count) {
    std::vector<Brick*> plain;
    // Kinds are tried in the order of their numbers, and the loop stops at the first that finds a
    // brick, so one pick never mixes kinds.
    for (int number = 0; number <= static_cast<int>(kLastBlockType) && plain.empty(); ++number)
        if (const auto kind = static_cast<BlockType>(number); HasTrait(kind, Trait::Numbered))
            std::ranges::copy_if(bricks, std::back_inserter(plain), [=](Brick* brick) { return brick->IsType(kind); });
    return CommonTools::Random(std::move(plain), count);
}

} // namespace

void GameBuf_InitAddBrick::Execute(Game_Normal& game) {
    mWaitingCells = CommonTools::Random(CellsForNewBricks(game), mNum);
    if (!mPlayEff.empty())
        for (const Lattice* cell : mWaitingCells)
            ShowSceneEffect(mPlayEff, cell->Position());
    // Without a delay the bricks land within this very call.
    Advance(game, 0);
}

void GameBuf_InitAddBrick::Advance(Game_Normal& game, float seconds) {
    mDelayFinsh -= seconds;
    if (!IfFinsh())
        return;
    // Emptying the list makes the placing happen once, though Advance may still be called while
    // other buffs finish.
    for (Lattice* cell : std::exchange(mWaitingCells, {})) {
        // A patrolling brick, or another buff, may have taken the cell during the delay.
        if (cell->LiveBrick())
            continue;
        // A brick that is present but no longer live still holds the cell, so it has to go first.
        if (Brick* remains = cell->GetBrick())
            game.RemoveBrick(*remains);
        game.PlaceExtraBrick(std::make_shared<Brick>(game, mBlockData), *cell);
    }
}

void GameBuf_PrewarProp::Execute(Game_Normal& game) {
    const LevelData& level = *game.Level();
    CreatFirstScreen(game, level.mStartRow);
    for (int row = level.mStartRow + 1; row < level.GridY();) {
        const int count = std::min(mStep, level.GridY() - row);
        // Stops at a stretch shorter than the minimum: with a step of 5 and a minimum of 3, a
        // stretch of 2 stays as it is. The floor of 1 also ends the loop for a step of 0, which
        // would never move the row forward.
        if (count < std::max(mStepMin, 1))
            break;
        CreatOther(game, row, count);
        row += count;
    }
}

void GameBuf_PrewarProp::CreatFirstScreen(Game_Normal& game, int lastLine) {
    // Holds each brick once, however many cells it covers, so a large one has no better odds and
    // is not converted twice.
    std::vector<Brick*> bricks;
    for (int line = 1; line <= lastLine; ++line)
        for (const Lattice* cell : game.GridsOfLine(line))
            if (Brick* brick = cell->LiveBrick(); brick && std::ranges::count(bricks, brick) == 0)
                bricks.push_back(brick);

    for (Brick* brick : PickPlainBricks(bricks, mNum)) {
        // The anchor is noted before the removal, and the removal comes before Convert, which
        // changes the size: the brick must free the cells of its old shape.
        Lattice& anchor = *brick->Grid();
        game.RemoveBrick(*brick);
        Convert(brick->Data());
        game.PlaceBrick(*brick, anchor);
        brick->AddEffect("UIEffect/Eff_zhanqian_bian");
    }
}

void GameBuf_PrewarProp::CreatOther(Game_Normal& game, int firstRow, int rowCount) {
    std::vector<Brick*> bricks;
    // The list runs row by row: with 11 columns, 5 rows from row 10 are the indices 99 to 153. The
    // end is clipped to the size of the list.
    const int end = std::min((firstRow - 1 + rowCount) * game.Col(), static_cast<int>(game.Bricks().size()));
    for (int i = (firstRow - 1) * game.Col(); i < end; ++i)
        bricks.push_back(game.Bricks()[i].get());
    for (Brick* brick : PickPlainBricks(bricks, 1))
        Convert(brick->Data());
}

// Hit points are scaled and cut to a whole number: a rate of 0.5 turns 5 into 2, and 1 into 0,
// which is then lifted to 1.
void GameBuf_PrewarProp::Convert(BlockData& record) const {
    record.mBlockType = mBlockData.mBlockType;
    record.mDirType = mBlockData.mDirType;
    record.size_x = mBlockData.size_x;
    record.size_y = mBlockData.size_y;
    // With no hit points it would be solid, yet ignored by the tests for a win and a loss.
    record.mHp = std::max(1, static_cast<int>(mHpRate * record.mHp));
    record.mIceValue *= mBlockData.mIceValue;
}

// The missile hits a large brick once for each cell here, and the shield gets one bounce for each
// ball the game counts now. Any other prop id does nothing.
void GameBuf_UseProp::Execute(Game_Normal& game) {
    if (mPropId == PropId::Boom)
        Props::FireMissile(game, Props::Strike::OncePerCell);
    else if (mPropId == PropId::SubOne)
        Props::ClearOneLine(game);
    else if (mPropId == PropId::Shield)
        Props::RaiseShield(game, game.BallCount());
    else if (mPropId == PropId::Addball)
        Props::AddExtraBalls(game);
}

} // namespace vexa
