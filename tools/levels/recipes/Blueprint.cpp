#include "levels/recipes/Blueprint.h"

#include "config/BlockKinds.h"
#include "config/LevelReach.h"

#include <algorithm>
#include <climits>

namespace vexa::levels {
namespace {

constexpr int kDesignedRamp = 8;
/// What a ball of a fair shot takes off in a round (the bot manages a little more), and the rounds that are left over
/// the level's rows.
constexpr int kHitsPerBall = 1;
constexpr int kSpareRounds = 2;

int HitPoints(const Cell& cell, int strength, int percent) {
    if (!IsNumbered(cell.block.mBlockType))
        return 0;
    constexpr int kScale = 100 * Cell::kOrdinaryWeight;
    // A large brick offers less edge to hit than the cells that it covers would.
    const int size = cell.block.size_x + cell.block.size_y - 1;
    const int least = cell.Is(BlockType::Fission) ? 2 : 1;
    return std::max((strength * cell.weight * size * percent + kScale / 2) / kScale, least);
}

/// A brick's colour by how much stronger it is than an ordinary brick of the level's front row, in percent: mint,
/// sky, violet and rose families from the weakest to the strongest, as the art has them.
struct StrengthColour {
    int below;
    BrickColor colour;
};
constexpr StrengthColour kByStrength[] = {
    {125, BrickColor::Green}, {160, BrickColor::Indigo}, {220, BrickColor::Purple}, {INT_MAX, BrickColor::Red}};

/// Kinds that show their colour; the others have a look of their own.
bool ShowsColour(BlockType kind) {
    using enum BlockType;
    return IsAnyOf(kind, {Normal, Triangle, Circle, MoveBound});
}

/// The colour goes by the brick's strength within the level, so that the preview and the board say the same and a
/// brick keeps its colour as it wears down (only its shade follows the board). It depends on the brick and the rows
/// ahead of it alone, so a level that keeps fewer rows keeps the colours of the rows that stay.
int ColourOf(const Cell& cell, int percent) {
    const int size = cell.block.size_x + cell.block.size_y - 1;
    const int relative = cell.weight * size * percent / Cell::kOrdinaryWeight;
    return static_cast<int>(std::ranges::find_if(kByStrength, [relative](const StrengthColour& band) {
                                return relative < band.below;
                            })->colour);
}

} // namespace

int LinesFor(int columns) {
    return columns < LevelData::kStandardColumns ? columns
                                                 : columns * LevelData::kStandardLines / LevelData::kStandardColumns;
}

Blueprint Blueprint::Designed(const Recipe& recipe) {
    return {.number = recipe.number,
            .drawing = recipe.drawing,
            .belts = recipe.belts,
            .lines = LinesFor(recipe.drawing.Width()),
            .startRows = recipe.Number("start", recipe.drawing.Height()),
            .balls = recipe.Number("balls"),
            .ramp = kDesignedRamp,
            .fixedStrength = recipe.Number("strength"),
            .difficulty = static_cast<Difficulty>(recipe.Number("difficulty")),
            .type = static_cast<LevelType>(recipe.Number("type"))};
}

int Blueprint::KeepRows(int rows) {
    const int dropped = drawing.KeepBottom(rows);
    startRows = std::min(startRows, drawing.Height());
    return dropped;
}

int Blueprint::LeaveOutIronsOutOfReach() {
    constexpr int kAnyStrength = 100;
    int left = 0;
    for (std::vector<std::pair<int, int>> irons; !(irons = IronsHoldingOutOfReach(Build(kAnyStrength))).empty(); ++left)
        drawing.At(irons.front().first, irons.front().second) = {};
    return left;
}

int Blueprint::LeaveOutIronsHoldingBricks() {
    constexpr int kAnyStrength = 100;
    int left = 0;
    for (std::vector<std::pair<int, int>> irons; !(irons = IronsHoldingABrick(Build(kAnyStrength))).empty();)
        for (const auto& [row, column] : irons) {
            drawing.At(row, column) = {};
            ++left;
        }
    return left;
}

LevelData Blueprint::Build(int strength) const {
    LevelData level{
        .mLeve = number, .mColumn = drawing.Width(), .mRow = lines, .mStartRow = startRows, .mStartBallCount = balls};
    for (const Drawing::Row& row : drawing.Rows()) {
        const int rowsAhead = drawing.Height() - 1 - level.GridY();
        BlockRow& blocks = level.mBlockDatas.emplace_back();
        const int percent = 100 + ramp * rowsAhead;
        for (const Cell& cell : row) {
            blocks.push_back(std::make_shared<BlockData>(cell.block));
            blocks.back()->mHp = HitPoints(cell, strength, percent);
            if (ShowsColour(cell.block.mBlockType))
                blocks.back()->color = ColourOf(cell, percent);
        }
    }
    for (const Belt& belt : belts)
        std::ranges::copy(belt.Cells(), std::back_inserter(level.mConveyDatas));
    return level;
}

int Blueprint::GuessStrength() const {
    constexpr int kTrialStrength = 100;
    int total = 1;
    for (const BlockRow& row : Build(kTrialStrength).mBlockDatas)
        for (const auto& block : row)
            total += block->mHp;
    return std::max(kTrialStrength * balls * kHitsPerBall * (drawing.Height() + kSpareRounds) / total, 1);
}

} // namespace vexa::levels
