#pragma once

#include "backend/Rules.h"

namespace vexa::backend {

/// The computer players that one player meets in one round of the weekly contest. Nothing is stored: the player and
/// the round decide who they are and how their gems grow.
class Contest {
public:
    struct Rival {
        int id = 0;
        int gems = 0;
    };

    Contest(const ContestRule& rule, std::int64_t playerId, const Round& round)
        : mRule(rule), mPlayerId(playerId), mRound(round) {}

    /// Best first. Gems change only at each half day of the round, which is when the game asks again, so the last
    /// ranking a player sees is the final one.
    std::vector<Rival> RivalsAt(Millis now) const;
    /// Counted from 1. The player wins a tie.
    int RankAt(Millis now, int playerGems) const;

private:
    ContestRule mRule;
    std::int64_t mPlayerId;
    Round mRound;
};

} // namespace vexa::backend
