#include "sdk/SDKSettings.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/base/JsonFields.h"
#include "platform/engine/Engine.h"

namespace vexa {
namespace {

struct LoadedSettings {
    SDKSettings settings =
        FromJsonText<SDKSettings>(AssetLibrary::Get().Read("Services/SDKSettings.asset").value_or(""));
};

} // namespace

const SDKSettings& SDKSettings::Get() {
    return Engine::Service<LoadedSettings>().settings;
}

void SDKSettings::Fields(JsonFields& field) {
    field("packageId", packageId)("crashReportAppId", crashReportAppId)("billingPublicKey", billingPublicKey);
    field("attributionKey", attributionKey)("ratingPageUrl", ratingPageUrl);
    field("privacyPolicyUrl", privacyPolicyUrl)("subscriptionTermsUrl", subscriptionTermsUrl);
    field("termsOfServiceUrl", termsOfServiceUrl);
}

} // namespace vexa
