#pragma once

#include <string>

namespace vexa {

class JsonFields;

/// The ids and keys that outside services issue for the game, from assets/Services/SDKSettings.json.
/// The stand-ins need no keys.
struct SDKSettings {
    static const SDKSettings& Get();

    std::string packageId; // part of every player's login name, so it must never change
    std::string crashReportAppId;
    std::string billingPublicKey;
    std::string attributionKey;
    std::string ratingPageUrl;
    std::string privacyPolicyUrl;
    std::string subscriptionTermsUrl;
    std::string termsOfServiceUrl;

    void Fields(JsonFields& field);
};

} // namespace vexa
