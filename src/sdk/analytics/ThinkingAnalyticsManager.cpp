#include "sdk/analytics/ThinkingAnalyticsManager.h"

#include "framework/resource/ResMngr.h"
#include "platform/engine/Template.h"
#include "sdk/SDKHelper.h"

namespace vexa {
namespace {

/// Carries the service's configuration in its template, and starts the service when it is created.
class AnalyticsConfig : public Component {
public:
    void Describe(Fields& fields) override { fields.Attribute("projectId", mProjectId); }

protected:
    void OnCreate() override { AnalyticsService::Get().Start(mProjectId); }

private:
    std::string mProjectId;
};

VEXA_COMPONENT(AnalyticsConfig);

} // namespace

bool ThinkingAnalyticsManager::Init() {
    if (const auto configuration = ResMngr::LoadAsset<Template>("Game/ThinkingAnalytics"))
        configuration->Instantiate();
    AnalyticsService::Get().Identify(SDKHelper::GetAnalyticsId());
    return true;
}

} // namespace vexa
