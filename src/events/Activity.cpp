/*
 * Connects an event to the manager's notices and logs its failures.
 */
#include "events/Activity.h"

#include "events/ActivityManager.h"
#include "framework/ClassName.h"

namespace vexa {

void Activity::Init() {
    ActivityManager::RegisteEvt(mActObserver);
}

void Activity::Fin() {
    ActivityManager::UnRegisteEvt(mActObserver);
}

void Activity::ReportFailure(const std::string& reason) {
    // Only the last reason is remembered: A, A, B, A logs three lines.
    if (std::exchange(mLastFailure, reason) != reason)
        Log::Error("{}: {}", ClassName(typeid(*this)), reason);
}

} // namespace vexa
