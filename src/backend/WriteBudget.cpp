/*
 * Keeps, for each account, the one moment at which all its used bytes will have come back, so a
 * granted write only pushes that moment later and a refused one leaves it as it was.
 */
#include "backend/WriteBudget.h"

#include <algorithm>

#include <fmt/core.h>

namespace vexa::backend {

std::optional<Millis> WriteBudget::FreeAfter(std::int64_t account, std::int64_t bytes, Millis now,
                                             const std::string& address) {
    constexpr Millis kSecond = 1000;
    const Millis span = mBurst * kSecond / mPerSecond;
    mUsed.Forget(now);
    // A clock moved back owes nothing for the time it skipped.
    const Millis start = std::clamp(mUsed.FreeAt(account).value_or(now), now, now + span);
    // With a burst of 1000 and 100 a second the span is 10000 ms. 500 bytes add 5000, so an
    // account that still owes 6000 would reach 11000 and is refused.
    const Millis end = start + bytes * kSecond / mPerSecond;
    if (end - now <= span)
        return end;
    mLog.Note(mWhat,
              address.empty() ? fmt::format("account {}", account) : fmt::format("{}, account {}", address, account),
              now);
    return std::nullopt;
}

bool WriteBudget::Take(std::int64_t account, std::int64_t bytes, Millis now, const std::string& address) {
    const std::scoped_lock lock(mMutex);
    // FreeAfter takes no lock itself. Deciding and storing under this one lock keeps two writers
    // from spending the same bytes.
    const std::optional<Millis> freeAt = FreeAfter(account, bytes, now, address);
    if (freeAt)
        mUsed.Use(account, *freeAt);
    return freeAt.has_value();
}

bool WriteBudget::HasRoom(std::int64_t account, std::int64_t bytes, Millis now, const std::string& address) {
    const std::scoped_lock lock(mMutex);
    return FreeAfter(account, bytes, now, address).has_value();
}

size_t WriteBudget::Remembered() {
    const std::scoped_lock lock(mMutex);
    return mUsed.Size();
}

} // namespace vexa::backend
