#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace vexa {

/// A tester's screen for loading and showing each kind of ad by hand. It is made only while the ad test view is
/// switched on, which it is not in the game.
class VorkaSDKTest final : public Component {
public:
    static constexpr const char* kObjectName = "VorkaSDKTest";

    static void Initialize(const std::string& appId, const std::string& interstitial, const std::string& rewarded,
                           const std::string& banner, const std::string& native);
    static void OpenAdmobTestUI();

    // What the test screen asks for.
    void InitAdmobSDK(const std::string& appId);
    void RequestInterstitialAd(const std::string& adUnitId);
    void RequestRewardVideoAd(const std::string& adUnitId);
    void RequestBannerAd(const std::string& adUnitId);
    void ShowInterstitialAd();
    void ShowRewardVideoAd();
    void ShowBannerAd();
    void HiddenBannnerAd();
    void ResetISAdUnitId(const std::string& adUnitId);
    void ResetRVAdUnitId(const std::string& adUnitId);
    void ResetBannerAdUnitId(const std::string& adUnitId);
    bool checkInterstitialAdIsReady();
    bool checkRewardedVideoAdIsReady();
    void ShowMediationTestSuite(const std::string& appId);

private:
    void OnCreate() override;
    void Register();
    /// Tells the test screen; this platform has none, so it is logged.
    void CallAndroid(const std::string& method, const std::string& value = {}) const;

    bool isRegistered = false;
};

} // namespace vexa
