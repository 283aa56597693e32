#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "backend/Rules.h"

namespace vexa::backend {

/// How much one account may write: `burst` bytes at once, then `perSecond` more each second. A game writes a few
/// kilobytes a minute, and a whole journal after a long time offline; a script that writes without end fills the
/// store for everybody. Kept in memory, so each process of a backend counts for itself.
class WriteBudget {
public:
    WriteBudget(std::int64_t burst, std::int64_t perSecond) : mBurst(burst), mPerSecond(perSecond) {}

    /// Takes that many bytes of the account's budget, if it has them.
    bool Take(std::int64_t account, std::int64_t bytes, Millis now);
    /// Whether Take would, without taking them: for a body that need not be read if the answer is no.
    bool HasRoom(std::int64_t account, std::int64_t bytes, Millis now);

private:
    /// When all of the account's budget will have come back once it writes that many bytes more; none if it may not.
    std::optional<Millis> FreeAfter(std::int64_t account, std::int64_t bytes, Millis now) const;

    /// The bytes that an account has used, as the time at which all of them will have come back.
    std::unordered_map<std::int64_t, Millis> mFreeAt;
    std::mutex mMutex;
    const std::int64_t mBurst;
    const std::int64_t mPerSecond;
};

} // namespace vexa::backend
