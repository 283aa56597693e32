/*
 * Loads the ids of outside services from a JSON asset and derives the ad network's setting from
 * them. Each set lives in an engine service that fills itself through its member initialiser. The
 * ad setting asks SDKSettings::Get for its values, so either may be requested first. The
 * references returned point into those services.
 */
#include "sdk/SDKSettings.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/base/JsonFields.h"
#include "platform/engine/Engine.h"
#include "sdk/ads/VORKAAdmobSetting.h"

namespace vexa {
namespace {

struct LoadedSettings {
    // An asset that cannot be read is replaced by empty text, which goes through the same parser.
    SDKSettings settings =
        FromJsonText<SDKSettings>(AssetLibrary::Get().Read("Services/SDKSettings.asset").value_or(""));
};

struct LoadedAdSetting {
    // The ids are copied when this object is made, so later changes to the settings would not
    // reach it.
    VORKAAdmobSetting setting = [] {
        const SDKSettings& ids = SDKSettings::Get();
        VORKAAdmobSetting made;
        made.appId = ids.adAppId;
        made.interstitialAdUnitId = ids.adInterstitialUnit;
        made.rewardedVideoAdUnitId = ids.adRewardedUnit;
        made.bannerAdUnitId = ids.adBannerUnit;
        made.nativeAdUnitId = ids.adNativeUnit;
        return made;
    }();
};

} // namespace

const VORKAAdmobSetting& VORKAAdmobSetting::Get() {
    return Engine::Service<LoadedAdSetting>().setting;
}

const SDKSettings& SDKSettings::Get() {
    return Engine::Service<LoadedSettings>().settings;
}

// These names are the keys of the JSON text. A new member is filled only once it is listed here
// too.
void SDKSettings::Fields(JsonFields& field) {
    field("packageId", packageId)("crashReportAppId", crashReportAppId)("billingPublicKey", billingPublicKey);
    field("attributionKey", attributionKey)("ratingPageUrl", ratingPageUrl);
    field("privacyPolicyUrl", privacyPolicyUrl)("subscriptionTermsUrl", subscriptionTermsUrl);
    field("termsOfServiceUrl", termsOfServiceUrl);
    field("adAppId", adAppId)("adInterstitialUnit", adInterstitialUnit)("adRewardedUnit", adRewardedUnit);
    field("adBannerUnit", adBannerUnit)("adNativeUnit", adNativeUnit);
    field("secondNetworkBannerSlot", secondNetworkBannerSlot)("secondNetworkFullScreenSlot",
                                                              secondNetworkFullScreenSlot);
    field("secondNetworkRewardedSlot", secondNetworkRewardedSlot)("secondNetworkFeedSlot", secondNetworkFeedSlot);
}

} // namespace vexa
