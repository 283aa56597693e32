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

    // The ads network's ids for this app. An empty app id would leave the game without any ads, rewarded ones too.
    std::string adAppId;
    std::string adInterstitialUnit;
    std::string adRewardedUnit; // one unit, or a high and a low tier's joined by "|"
    std::string adBannerUnit;
    std::string adNativeUnit;

    // The slots of the second ad network, which is switched off.
    std::string secondNetworkBannerSlot;
    std::string secondNetworkFullScreenSlot;
    std::string secondNetworkRewardedSlot;
    std::string secondNetworkFeedSlot;

    void Fields(JsonFields& field);
};

} // namespace vexa
