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
    // An address whose tries have all come back is as good as unknown. One that tried again since it was queued goes
    // back in at its new time, which that try paid for, so that a call does a bounded share of this on the whole.
    while (!mComingBack.empty() && mComingBack.top().first <= now) {
        auto [freeAt, known] = mComingBack.top();
        mComingBack.pop();
        const auto found = mFreeAt.find(known);
        if (found->second <= now)
            mFreeAt.erase(found);
        else
            mComingBack.emplace(found->second, std::move(known));
    }
    const auto [where, isNew] = mFreeAt.try_emplace(address, now);
    const Millis start = std::max(where->second, now);
    if (start + mEvery > now + mBurst * mEvery) {
        if (isNew)
            mFreeAt.erase(where);
        mLog.Note(mWhat, address, now);
        return false;
    }
    where->second = start + mEvery;
    if (isNew)
        mComingBack.emplace(where->second, address);
    return true;
}

size_t AttemptLimit::Remembered() {
    const std::scoped_lock lock(mMutex);
    return mFreeAt.size();
}

} // namespace vexa::backend
