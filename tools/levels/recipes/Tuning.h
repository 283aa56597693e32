#pragma once

#include <map>
#include <string>

namespace vexa::levels {

/// What the bot's play has settled for one level.
struct LevelTuning {
    int strength = 0;
    int seed = 0;  ///< With which the bot won at that strength.
    int score = 0; ///< Of that win; the stars are set from it.
    /// The strength came from a search for the win rate that the level's place asks. Otherwise it is the guess, which
    /// the bot has won once.
    bool searched = true;
};

/// By level number.
using Tuning = std::map<int, LevelTuning>;

/// Both take the recipe folder. Reading throws std::runtime_error for a damaged line.
Tuning ReadTuning(const std::string& folder);
void WriteTuning(const std::string& folder, const Tuning& tuning);

} // namespace vexa::levels
