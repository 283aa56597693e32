#pragma once

#include "levels/recipes/Blueprint.h"
#include "levels/recipes/Syllabus.h"

namespace vexa::levels {

/// What a composed level is to be made of.
struct Order {
    int number = 0; ///< Also seeds every choice.
    int stage = 0;  ///< The campaign level whose bricks the player is taken to know.
    const Recipe* motif = nullptr;
    const Recipe* sequel = nullptr; ///< A second motif that follows the first in place of friezes.
    Difficulty difficulty = Difficulty::Normal;
    LevelType type = LevelType::Plain;
    int gems = 0;
};

/// Dresses a motif up as a level: a board, colours, rows that follow, one twist, and two or three kinds of special
/// brick, which are placed in mirrored pairs on the slots that the drawings mark.
Blueprint Compose(const Order& order, const RecipeBook& book, const Syllabus& syllabus);

/// Whether all of a motif can enter row by row.
bool CanWait(const Recipe& motif);

} // namespace vexa::levels
