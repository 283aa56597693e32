/*
 * Notes the lowest level number at which each block type and the first belt appear, and answers
 * whether a given level comes after it.
 */
#include "levels/recipes/Syllabus.h"

#include <limits>

namespace vexa::levels {

// Without any belts the limit stays at the largest int, so KnowsBelts is false for every level.
Syllabus::Syllabus(const RecipeBook& book) : mFirstBelt(std::numeric_limits<int>::max()) {
    for (const Recipe& level : book.levels) {
        if (!level.belts.empty())
            mFirstBelt = std::min(mFirstBelt, level.number);
        for (const Drawing::Row& row : level.drawing.Rows()) {
            for (const Cell& cell : row) {
                // Empty cells are recorded too, under their own type, because KnowsAllOf asks
                // about them as well. The minimum makes the order of the levels irrelevant.
                int& first = mFirstLevels.try_emplace(cell.block.mBlockType, level.number).first->second;
                first = std::min(first, level.number);
            }
        }
    }
}

bool Syllabus::Knows(int level, BlockType kind) const {
    const auto first = mFirstLevels.find(kind);
    return first != mFirstLevels.end() && first->second < level;
}

bool Syllabus::KnowsAllOf(int level, const Recipe& recipe) const {
    return (recipe.belts.empty() || KnowsBelts(level)) &&
           !recipe.drawing.Any([&](const Cell& cell) { return !Knows(level, cell.block.mBlockType); });
}

} // namespace vexa::levels
