#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/Rules.h"

namespace vexa::backend {

/// Tells the operator what was refused to whom, so that an attack shows in the log: at most a line a second for each
/// kind, which says how many more there were since the one before. Any thread may call it.
class RefusalLog {
public:
    void Note(std::string_view kind, std::string_view address, Millis now);

private:
    struct Kind {
        Millis loggedAt = 0;
        std::int64_t unlogged = 0;
    };

    std::mutex mMutex;
    std::map<std::string, Kind, std::less<>> mKinds;
};

/// How often one address may try something: a few tries at once, then one each `every` milliseconds. It is kept in
/// memory, so each process of a backend counts for itself. A try costs the same however many addresses it holds.
class AttemptLimit {
public:
    /// `what` names the tries in the log, where each refusal is noted.
    AttemptLimit(std::string what, int burst, Millis every) : mWhat(std::move(what)), mBurst(burst), mEvery(every) {}

    /// Counts a try, if there is one left. A request that came from no socket has no address, and is not limited.
    bool Allow(const std::string& address, Millis now);
    /// How many addresses it holds tries of.
    size_t Remembered();

private:
    /// The tries that an address has used, as the time at which all of them will have come back.
    std::unordered_map<std::string, Millis> mFreeAt;
    /// Each address of the map once, by the time at which its tries had all come back when it was put here; soonest
    /// first.
    std::priority_queue<std::pair<Millis, std::string>, std::vector<std::pair<Millis, std::string>>, std::greater<>>
        mComingBack;
    std::mutex mMutex;
    RefusalLog mLog;
    const std::string mWhat;
    const int mBurst;
    const Millis mEvery;
};

} // namespace vexa::backend
