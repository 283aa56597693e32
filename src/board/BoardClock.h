#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Delegate.h"

namespace vexa {

/// The delayed calls of a game's bricks, and what moves them on the board. The game advances it, so it stands still in
/// a pause, and clears it when a rollback takes away the board that the calls were meant for.
class BoardClock {
public:
    void After(float seconds, Delegate<void()> call) { mPending.push_back({mNow + seconds, std::move(call)}); }
    /// Hands the seconds of every advance to `tick`, from the next advance until it is dropped or cleared.
    void EachAdvance(Delegate<void(float)> tick) { mTickers.push_back(std::move(tick)); }
    void Drop(const Delegate<void(float)>& tick) { std::erase(mTickers, tick); }
    void Clear() {
        mPending.clear();
        mTickers.clear();
    }

    /// Ticks, then makes the calls that fall due, oldest request first. Either may add or drop more, or clear the rest.
    void Advance(float seconds) {
        mNow += seconds;
        for (const Delegate<void(float)>& tick : std::vector(mTickers))
            if (std::ranges::find(mTickers, tick) != mTickers.end())
                tick(seconds);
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
    std::vector<Delegate<void(float)>> mTickers;
};

} // namespace vexa
