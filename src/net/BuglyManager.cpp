/*
 * Starts the crash reporter with the app id from the settings, reporting from error level up, and
 * passes the player's id on to it.
 */
#include "net/BuglyManager.h"

#include "platform/services/CrashReporter.h"
#include "sdk/SDKSettings.h"

namespace vexa {

bool BuglyManager::Init() {
    CrashReporter& reporter = CrashReporter::Get();
    reporter.Start({.appId = SDKSettings::Get().crashReportAppId, .reportFrom = LogLevel::Error});
    reporter.CatchUnhandledExceptions();
    return true;
}

void BuglyManager::SetUserID(const std::string& id) {
    CrashReporter::Get().SetUserId(id);
}

} // namespace vexa
