#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Delegate.h"

namespace vexa {

/// The delayed calls of a game's bricks. The game advances it, so it stands still in a pause, and clears it when a
/// rollback takes away the board that the calls were meant for.
class BoardClock {
public:
    void After(float seconds, Delegate<void()> call) { mPending.push_back({mNow + seconds, std::move(call)}); }
    void Clear() { mPending.clear(); }

    /// Makes the calls that fall due, oldest request first. They may request more or clear the rest.
    void Advance(float seconds) {
        mNow += seconds;
        const auto isDue = [this](const Pending& pending) { return pending.time <= mNow; };
        for (auto due = std::ranges::find_if(mPending, isDue); due != mPending.end();
             due = std::ranges::find_if(mPending, isDue)) {
            const Delegate<void()> call = std::move(due->call);
            mPending.erase(due);
            call();
        }
    }

private:
    struct Pending {
        double time;
        Delegate<void()> call;
    };

    double mNow = 0;
    std::vector<Pending> mPending;
};

} // namespace vexa
