// The operations of CommonTools that score a level.

#include "config/CommonTools.h"

#include "config/LevelData.h"
#include "config/TableManager.h"
#include "config/TypeExtend.h"

namespace vexa {
namespace {

constexpr int kGoalScorePerBrick = 20;

// Skips empty cells and adds up in 64 bits, so that large hit points cannot overflow before
// Saturated makes an int of the sum. A worth that returns bool counts cells, as true adds 1.
template <class Worth>
int SumOverCells(const LevelData& level, Worth worth) {
    std::int64_t sum = 0;
    for (const BlockRow& row : level.mBlockDatas)
        for (const auto& cell : row)
            if (cell)
                sum += worth(*cell);
    return TypeExtend::Saturated(sum);
}

} // namespace

int CommonTools::AllHpOfLevel(const LevelData& level) {
    // Negative hit points count as 0, so they cannot lower the total.
    return SumOverCells(level, [](const BlockData& cell) { return std::max(cell.mHp, 0); });
}

int CommonTools::AllBrickOfLevel(const LevelData& level) {
    return SumOverCells(level, [](const BlockData& cell) { return cell.mBlockType != BlockType::None; });
}

int CommonTools::AllHpBrickOfLevel(const LevelData& level) {
    return SumOverCells(level,
                        [](const BlockData& cell) { return cell.mBlockType != BlockType::None && cell.mHp > 0; });
}

int CommonTools::GoalScoreOfLevel(const LevelData& level, std::string_view levelId) {
    const auto* row = TableManager::GetRecord<Record_Level>(levelId);
    // A score of 0 or less in the row counts as not set.
    if (row && row->ThreeStarScore > 0)
        return row->ThreeStarScore;
    // Ten bricks with 150 hit points in all give 20 * 10 + 150 = 350.
    return TypeExtend::Saturated(std::int64_t{kGoalScorePerBrick} * AllBrickOfLevel(level) + AllHpOfLevel(level));
}

int CommonTools::StarsOfScore(std::string_view levelId, int score, int goalScore) {
    const auto* row = TableManager::GetRecord<Record_Level>(levelId);
    if (!row)
        return 0;
    // The share is cut to a whole number: a goal of 350 puts the first two stars at 87 and 262.
    const auto shareOfGoal = [=](float share) { return static_cast<int>(static_cast<float>(goalScore) * share); };
    const auto star = [=](int threshold, int fallback) {
        return score >= (threshold > 0 ? threshold : fallback) ? 1 : 0;
    };
    // Each star is tested by itself and the results are added. Without thresholds in the row and
    // with a goal of 350, a score of 300 earns 1 + 1 + 0 = 2.
    return star(row->OneStarScore, shareOfGoal(kOneStarShare)) + star(row->TwoStarScore, shareOfGoal(kTwoStarShare)) +
           star(row->ThreeStarScore, goalScore);
}

} // namespace vexa
