#include "backend/AttemptLimit.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace vexa::backend {

void RefusalLog::Note(std::string_view kind, std::string_view address, Millis now) {
    constexpr Millis kSecond = 1000;
    std::int64_t unlogged = 0;
    {
        const std::scoped_lock lock(mMutex);
        auto found = mKinds.find(kind);
        if (found == mKinds.end())
            found = mKinds.try_emplace(std::string(kind), Kind{.loggedAt = now - kSecond}).first;
        Kind& seen = found->second;
        if (now - seen.loggedAt < kSecond && now >= seen.loggedAt) {
            ++seen.unlogged;
            return;
        }
        seen.loggedAt = now;
        unlogged = std::exchange(seen.unlogged, 0);
    }
    if (unlogged == 0)
        Log::Warning("refused {} from {}", kind, address);
    else
        Log::Warning("refused {} from {}, and {} more since the last of these", kind, address, unlogged);
}

bool AttemptLimit::Allow(const std::string& address, Millis now) {
    if (address.empty())
        return true;
    const std::scoped_lock lock(mMutex);
    mUsed.Forget(now);
    const Millis start = std::max(mUsed.FreeAt(address).value_or(now), now);
    if (start + mEvery > now + mBurst * mEvery) {
        mLog.Note(mWhat, address, now);
        return false;
    }
    mUsed.Use(address, start + mEvery);
    return true;
}

size_t AttemptLimit::Remembered() {
    const std::scoped_lock lock(mMutex);
    return mUsed.Size();
}

} // namespace vexa::backend
