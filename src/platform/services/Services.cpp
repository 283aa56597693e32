// Says what stands behind each service. A build with a real store or analytics service changes its line here.
#include "platform/engine/Engine.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalCrashReporter.h"
#include "platform/services/LocalStore.h"

namespace vexa {

ConsentService& ConsentService::Get() {
    return Engine::Service<LocalConsent>();
}

AdNetworkService& AdNetworkService::Get() {
    return Engine::Service<LocalAds>();
}

StoreService& StoreService::Get() {
    return Engine::Service<LocalStore>();
}

CrashReporter& CrashReporter::Get() {
    return Engine::Service<LocalCrashReporter>();
}

AnalyticsService& AnalyticsService::Get() {
    return Engine::Service<LocalAnalytics>();
}

AttributionService& AttributionService::Get() {
    return Engine::Service<LocalAttribution>();
}

SocialService& SocialService::Get() {
    return Engine::Service<LocalSocial>();
}

AppAnalyticsService& AppAnalyticsService::Get() {
    return Engine::Service<LocalAppAnalytics>();
}

} // namespace vexa
