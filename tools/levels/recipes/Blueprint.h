#pragma once

#include "levels/recipes/RecipeBook.h"

namespace vexa::levels {

/// The values of a Level row's GameDifficulty and Type.
enum class Difficulty { Normal, Hard, VeryHard };
enum class LevelType { Plain, Finale, Festival };

/// A level that lacks only its strength: the hit points of an ordinary brick in its front row.
struct Blueprint {
    int number = 0;
    std::vector<std::string> motifs;
    Drawing drawing;
    std::vector<Belt> belts;
    int lines = 0;
    int startRows = 0;
    int balls = 0;
    int ramp = 0;          ///< By how many percent of the strength each row is stronger than the one before it.
    int fixedStrength = 0; ///< Chosen by the designer; 0 leaves it to the tuning.
    Difficulty difficulty = Difficulty::Normal;
    LevelType type = LevelType::Plain;

    /// A level or a demonstration exactly as it is drawn.
    static Blueprint Designed(const Recipe& recipe);

    /// Keeps no more than that many rows, dropping those that would come in last. Returns how many it dropped.
    int KeepRows(int rows);
    /// Leaves out the irons that would hold a brick out of every reach, one at a time, in reading order, since
    /// each one left out opens the way to others. Returns how many it left out.
    int LeaveOutIronsOutOfReach();
    /// Leaves out every iron that a numbered brick would come down to rest on: a beginner, who shoots straight at the
    /// lowest bricks, meets the iron first and breaks such a brick only when a ball happens to bounce onto it. Each
    /// iron left out may let the bricks above it down onto another, so it goes on until none holds one. Returns how
    /// many it left out.
    int LeaveOutIronsHoldingBricks();
    LevelData Build(int strength) const;
    /// Where the tuning starts from.
    int GuessStrength() const;
};

/// The lines of a board that is that many columns wide and fills the screen.
int LinesFor(int columns);

} // namespace vexa::levels
