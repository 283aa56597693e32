#pragma once

#include <string>

namespace vexa {

/// How the ads layer is set up. The ids come from the game's service settings and never change during a run.
struct VORKAAdmobSetting {
    static constexpr bool OPEN_DEBUG_LOG = false;
    static constexpr bool OPEN_AD_TEST_VIEW = false;
    static constexpr bool AD_AUTO_TEST_HELPER_OPEN = false;
    /// Two rewarded tiers, or the older single slot.
    static constexpr bool USE_RV_NEW_API_ANDROID = true;
    static constexpr bool USE_RV_NEW_API_IOS = true;

    static const VORKAAdmobSetting& Get();

    std::string appId;
    std::string interstitialAdUnitId;
    /// One unit, or a high and a low tier's joined by "|".
    std::string rewardedVideoAdUnitId;
    std::string bannerAdUnitId;
    std::string nativeAdUnitId;
    bool isUseNewApi = USE_RV_NEW_API_ANDROID;
};

} // namespace vexa
