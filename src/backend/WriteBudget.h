#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "backend/AttemptLimit.h"
#include "backend/Rules.h"

namespace vexa::backend {

/// How much one account may write: `burst` bytes at once, then `perSecond` more each second. A game writes a few
/// kilobytes a minute, and a whole journal after a long time offline; a script that writes without end fills the
/// store for everybody. Kept in memory, so each process of a backend counts for itself. A call costs the same however
/// many accounts it holds.
class WriteBudget {
public:
    /// `what` names the writes in the log, where each refusal is noted with its address and account.
    WriteBudget(std::string what, std::int64_t burst, std::int64_t perSecond)
        : mWhat(std::move(what)), mBurst(burst), mPerSecond(perSecond) {}

    /// Takes that many bytes of the account's budget, if it has them.
    bool Take(std::int64_t account, std::int64_t bytes, Millis now, const std::string& address);
    /// Whether Take would, without taking them: for a body that need not be read if the answer is no.
    bool HasRoom(std::int64_t account, std::int64_t bytes, Millis now, const std::string& address);
    /// How many accounts it holds writes of.
    size_t Remembered();

private:
    /// When all of the account's budget will have come back once it writes that many bytes more; none if it may not,
    /// which is noted in the log.
    std::optional<Millis> FreeAfter(std::int64_t account, std::int64_t bytes, Millis now, const std::string& address);

    /// The bytes that each account has used.
    ComingBack<std::int64_t> mUsed;
    std::mutex mMutex;
    RefusalLog mLog;
    const std::string mWhat;
    const std::int64_t mBurst;
    const std::int64_t mPerSecond;
};

} // namespace vexa::backend
