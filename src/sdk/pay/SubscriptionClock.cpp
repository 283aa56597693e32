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
    AwaitRenewal();
}

void SubscriptionClock::SetEnd(std::int64_t end) {
    mReportedEnd = mEnd = end;
    mAwaitsRenewal = false;
    AwaitRenewal();
}

void SubscriptionClock::KeepEnd() {
    if (!mReportedEnd)
        SetEnd(0);
}

bool SubscriptionClock::TakeQueryDue() {
    if (!mAwaitsRenewal || Now() < *mReportedEnd + kQueryDelay)
        return false;
    mAwaitsRenewal = false;
    return true;
}

std::int64_t SubscriptionClock::Now() const {
    return mServerTimeAtStart ? *mServerTimeAtStart + UptimeMillis() : CommonTools::ServerNow();
}

void SubscriptionClock::AwaitRenewal() {
    if (!IsKnown() || !InTime())
        return;
    mAwaitsRenewal = true;
    mEnd = *mReportedEnd + kGrace;
}

} // namespace vexa
