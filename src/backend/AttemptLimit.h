#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "backend/Rules.h"

namespace vexa::backend {

/// How often one address may try something: a few tries at once, then one each `every` milliseconds. It is kept in
/// memory, so each process of a backend counts for itself.
class AttemptLimit {
public:
    AttemptLimit(int burst, Millis every) : mBurst(burst), mEvery(every) {}

    /// Counts a try, if there is one left. A request that came from no socket has no address, and is not limited.
    bool Allow(const std::string& address, Millis now);

private:
    /// The tries that an address has used, as the time at which all of them will have come back.
    std::unordered_map<std::string, Millis> mFreeAt;
    std::mutex mMutex;
    const int mBurst;
    const Millis mEvery;
};

} // namespace vexa::backend
