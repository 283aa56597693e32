#include "levels/recipes/Blueprint.h"

#include "levels/recipes/Kinds.h"

#include <algorithm>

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

LevelData Blueprint::Build(int strength) const {
    LevelData level{
        .mLeve = number, .mColumn = drawing.Width(), .mRow = lines, .mStartRow = startRows, .mStartBallCount = balls};
    for (const Drawing::Row& row : drawing.Rows()) {
        const int rowsAhead = drawing.Height() - 1 - level.GridY();
        BlockRow& blocks = level.mBlockDatas.emplace_back();
        for (const Cell& cell : row) {
            blocks.push_back(std::make_shared<BlockData>(cell.block));
            blocks.back()->mHp = HitPoints(cell, strength, 100 + ramp * rowsAhead);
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
