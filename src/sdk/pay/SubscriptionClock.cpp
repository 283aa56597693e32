/*
 * Combines the server's time and the store's reported end, which may arrive in either order: each
 * setter calls TrySubscription, which acts once both are known.
 */
#include "sdk/pay/SubscriptionClock.h"

#include "config/CommonTools.h"
#include "framework/TimeManager.h"

namespace vexa {
namespace {

std::int64_t UptimeMillis() {
    return CommonTools::ServerNow() - TimeManager::Instance().GameStartUpTime();
}

} // namespace

void SubscriptionClock::SetServerTime(std::int64_t now) {
    mServerTimeAtStart = now - UptimeMillis();
    TrySubscription();
}

void SubscriptionClock::SetEnd(std::int64_t end) {
    mReportedEnd = mEnd = end;
    WaitRequestSubscription = false;
    TrySubscription();
}

void SubscriptionClock::KeepEnd() {
    if (!mReportedEnd)
        SetEnd(0);
}

bool SubscriptionClock::TakeQueryDue() {
    // The flag is set only once mReportedEnd has a value, so testing it first makes the
    // dereference valid.
    if (!WaitRequestSubscription || GetCurrentUnixTime() < *mReportedEnd + kQueryDelay)
        return false;
    WaitRequestSubscription = false;
    return true;
}

std::int64_t SubscriptionClock::GetCurrentUnixTime() const {
    return mServerTimeAtStart ? *mServerTimeAtStart + UptimeMillis() : CommonTools::ServerNow();
}

void SubscriptionClock::TrySubscription() {
    if (!IsKnown() || !InTime())
        return;
    WaitRequestSubscription = true;
    // Counted from the reported end, so a repeat adds no second grace: an end of 100,000 lasts
    // until 160,000, with the query due at 105,000.
    mEnd = *mReportedEnd + kGrace;
}

} // namespace vexa
