#include "backend/WriteBudget.h"

#include <algorithm>

namespace vexa::backend {

std::optional<Millis> WriteBudget::FreeAfter(std::int64_t account, std::int64_t bytes, Millis now) const {
    constexpr Millis kSecond = 1000;
    const Millis span = mBurst * kSecond / mPerSecond;
    const auto used = mFreeAt.find(account);
    // A clock moved back owes nothing for the time it skipped.
    const Millis start = used == mFreeAt.end() ? now : std::clamp(used->second, now, now + span);
    const Millis end = start + bytes * kSecond / mPerSecond;
    return end - now > span ? std::nullopt : std::optional(end);
}

bool WriteBudget::Take(std::int64_t account, std::int64_t bytes, Millis now) {
    // The accounts whose budget is whole again are forgotten now and then, so that the map holds only the busy ones.
    constexpr size_t kSweepAbove = 100'000;
    const std::scoped_lock lock(mMutex);
    if (mFreeAt.size() > kSweepAbove)
        std::erase_if(mFreeAt, [now](const auto& entry) { return entry.second <= now; });
    const std::optional<Millis> freeAt = FreeAfter(account, bytes, now);
    if (!freeAt)
        return false;
    mFreeAt[account] = *freeAt;
    return true;
}

bool WriteBudget::HasRoom(std::int64_t account, std::int64_t bytes, Millis now) {
    const std::scoped_lock lock(mMutex);
    return FreeAfter(account, bytes, now).has_value();
}

} // namespace vexa::backend
