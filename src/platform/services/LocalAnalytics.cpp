#include "platform/services/LocalAnalytics.h"

#include "platform/base/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
constexpr const char* kSetOncePrefix = "analytics.once.";

AnalyticsLog& TheLog() {
    return Engine::Service<AnalyticsLog>();
}

} // namespace

AnalyticsLog::AnalyticsLog() : mFile("analytics.jsonl", kMaxFileBytes) {}

void AnalyticsLog::Write(const char* source, const std::string& name, const Properties& properties) {
    mFile.Append(
        Json::Object{{"time", Time::UtcMillis()}, {"source", source}, {"name", name}, {"properties", properties}});
    Trace::Report("analytics", name, properties);
}

void LocalAnalytics::Start(const std::string& projectId) {
    mStarted = true;
    Track("start", {{"project", projectId}});
}

void LocalAnalytics::Track(const std::string& event, const Properties& properties) {
    if (mStarted)
        TheLog().Write("analytics", event, properties);
}

void LocalAnalytics::UserSetOnce(const Properties& properties) {
    for (const auto& property : properties) {
        const std::string key = kSetOncePrefix + property.first;
        if (!mStarted || Prefs::HasKey(key))
            continue;
        Prefs::SetString(key, property.second.Dump());
        Track("user_set_once", {property});
    }
}

void LocalAnalytics::Flush() {
    TheLog().Flush();
}

void LocalAttribution::SendEvent(const std::string& name, const Properties& values) {
    if (mStarted)
        TheLog().Write("attribution", name, values);
}

void LocalSocial::Init(Action onFinished, Delegate<void(bool)>) {
    Scheduler::After(0, {this, [this, onFinished] {
                             mInitialized = true;
                             onFinished();
                         }});
}

void LocalSocial::SetAutoEvents(bool enabled) {
    TheLog().Write("social", "auto_events", {{"enabled", enabled}});
}

void LocalAppAnalytics::CheckDependencies(Delegate<void(Dependencies)> answer) {
    Scheduler::After(0, [answer] { answer(Dependencies::Available); });
}

void LocalAppAnalytics::SetCollectionEnabled(bool enabled) {
    TheLog().Write("app", "collection", {{"enabled", enabled}});
}

} // namespace vexa
