#pragma once

#include "platform/services/AnalyticsServices.h"
#include "sdk/ISDK.h"

namespace vexa {

/// Starts the event-analytics service with its configuration and this device's id, and passes the game's calls on.
class ThinkingAnalyticsManager final : public ISDK {
public:
    bool Init() override;
    void Fini() override { AnalyticsService::Get().Flush(); }

    void Login(const std::string& accountId) { AnalyticsService::Get().Login(accountId); }
    void Track(const std::string& event, const Properties& properties) {
        AnalyticsService::Get().Track(event, properties);
    }
    void UserSet(const Properties& properties) { AnalyticsService::Get().UserSet(properties); }
    void UserSetOnce(const Properties& properties) { AnalyticsService::Get().UserSetOnce(properties); }
    void UserAdd(const Properties& properties) { AnalyticsService::Get().UserAdd(properties); }
};

} // namespace vexa
