#include "backend/WriteBudget.h"

#include <algorithm>

namespace vexa::backend {

bool WriteBudget::Take(std::int64_t account, std::int64_t bytes, Millis now) {
    constexpr Millis kSecond = 1000;
    // The accounts whose budget is whole again are forgotten now and then, so that the map holds only the busy ones.
    constexpr size_t kSweepAbove = 100'000;
    const std::scoped_lock lock(mMutex);
    if (mFreeAt.size() > kSweepAbove)
        std::erase_if(mFreeAt, [now](const auto& entry) { return entry.second <= now; });
    const Millis span = mBurst * kSecond / mPerSecond;
    Millis& freeAt = mFreeAt[account];
    // A clock moved back owes nothing for the time it skipped.
    const Millis start = std::clamp(freeAt, now, now + span);
    const Millis end = start + bytes * kSecond / mPerSecond;
    if (end - now > span)
        return false;
    freeAt = end;
    return true;
}

} // namespace vexa::backend
