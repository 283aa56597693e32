#pragma once

#include <string>

namespace vexa::levels {

/// How one try at a level went.
struct TrialResult {
    bool won = false;
    int rounds = 0;
    int stars = 0;
    int score = 0;
    /// The longest run of volleys that broke no brick, lost or won: a level whose last bricks are out of reach
    /// goes on for ever.
    int dry = 0;
    /// That a player would take: the volleys on the game clock, and a few seconds to aim each.
    double seconds = 0;
};

/// What a try plays: a level of the built game, or a level file (while tuning) that stands for level `number`.
struct TrialLevel {
    int number = 0;
    std::string file;
    /// The endless mode instead, which goes on until the bricks come down.
    bool endless = false;
};

/// Plays one try through a fresh copy of the game, without props or bonuses. The same seed plays the same game.
TrialResult PlayTrial(const std::string& driver, const TrialLevel& level, int seed, bool isNovice = false);

} // namespace vexa::levels
