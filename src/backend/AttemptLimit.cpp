#include "backend/AttemptLimit.h"

#include <algorithm>

namespace vexa::backend {

bool AttemptLimit::Allow(const std::string& address, Millis now) {
    constexpr size_t kForgetPast = 100'000;
    if (address.empty())
        return true;
    const std::scoped_lock lock(mMutex);
    // An address whose tries have all come back is as good as unknown.
    if (mFreeAt.size() > kForgetPast)
        std::erase_if(mFreeAt, [now](const auto& entry) { return entry.second <= now; });
    Millis& freeAt = mFreeAt.try_emplace(address, now).first->second;
    const Millis start = std::max(freeAt, now);
    if (start + mEvery > now + mBurst * mEvery)
        return false;
    freeAt = start + mEvery;
    return true;
}

} // namespace vexa::backend
