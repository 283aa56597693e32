#pragma once

#include <cstdint>
#include <optional>

namespace vexa {

/// Knows whether the player's subscription is running, by the server's time, and when to ask the store if it has
/// renewed. It learns both afresh at every launch. Times are milliseconds since 1970-01-01 UTC.
class SubscriptionClock {
public:
    /// The store is asked this long after the end...
    static constexpr std::int64_t kQueryDelay = 5'000;
    /// ...and has until this long after it to answer, before the benefits stop.
    static constexpr std::int64_t kGrace = 60'000;

    void SetServerTime(std::int64_t now);
    /// The end that the store reports; 0 for no subscription.
    void SetEnd(std::int64_t end);
    /// The store's answer made no sense: a known end stands, an unknown one counts as none.
    void KeepEnd();

    bool IsKnown() const { return mServerTimeAtStart && mReportedEnd; }
    bool InTime() const { return GetCurrentUnixTime() < mEnd; }
    /// True once for each end that passes.
    bool TakeQueryDue();

private:
    /// The server's time, once known, else the device's, in milliseconds.
    std::int64_t GetCurrentUnixTime() const;
    /// A subscription in time waits for its end, to ask the store again.
    void TrySubscription();

    std::optional<std::int64_t> mServerTimeAtStart;
    std::optional<std::int64_t> mReportedEnd;
    std::int64_t mEnd = 0; // with the grace, when there is any
    bool WaitRequestSubscription = false;
};

} // namespace vexa
