#pragma once

#include "levels/recipes/RecipeBook.h"

namespace vexa::levels {

/// What the player has been taught by which level: everything counts as known after the first designed level with it.
class Syllabus {
public:
    explicit Syllabus(const RecipeBook& book);

    bool Knows(int level, BlockType kind) const;
    bool KnowsBelts(int level) const { return level > mFirstBelt; }
    bool KnowsAllOf(int level, const Recipe& recipe) const;

private:
    std::map<BlockType, int> mFirstLevels;
    int mFirstBelt;
};

} // namespace vexa::levels
