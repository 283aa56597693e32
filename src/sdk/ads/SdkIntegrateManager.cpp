/*
 * Starts the ads layer in a fixed order (optional tools, the test reporter, then VORKAAdmobManager
 * with the units from the settings) and carries the layer's log. The log methods share one debug
 * switch and one tag. Optional start-ups wait in a map by name until Initialize looks for them, so
 * they must be registered before it runs.
 */
#include "sdk/ads/SdkIntegrateManager.h"

#include "platform/base/Log.h"
#include "sdk/ads/AdAutoTestHelper.h"
#include "sdk/ads/VORKAAdmobManager.h"
#include "sdk/ads/VORKAAdmobSetting.h"

namespace vexa {
namespace {

constexpr int kTimerInterval = 15;

} // namespace

void SdkIntegrateManager::Initialize(bool isAgreedGDPRPolicy) {
    Log("SdkIntegrateManager.Initialize() init start");
    InitVorkaUtils();
    // The implementation tells the test tool of every step, so it must exist first.
    InitAdAutoTestHelper();
    const VORKAAdmobSetting& setting = VORKAAdmobSetting::Get();
    VORKAAdmobManager::Initialize(setting.appId, setting.interstitialAdUnitId, setting.rewardedVideoAdUnitId,
                                  setting.bannerAdUnitId, isAgreedGDPRPolicy, kTimerInterval, setting.isUseNewApi);
    Log("SdkIntegrateManager.Initialize() init finish");
}

void SdkIntegrateManager::Log(const std::string& msg) {
    // The leading :: is needed because inside this class the plain name Log means this method.
    if (VORKAAdmobSetting::OPEN_DEBUG_LOG)
        ::vexa::Log::Info("{}  {}", TAG, msg);
}

void SdkIntegrateManager::LogWarning(const std::string& msg) {
    if (VORKAAdmobSetting::OPEN_DEBUG_LOG)
        ::vexa::Log::Warning("{}  {}", TAG, msg);
}

void SdkIntegrateManager::LogError(const std::string& msg) {
    if (VORKAAdmobSetting::OPEN_DEBUG_LOG)
        ::vexa::Log::Error("{}  {}", TAG, msg);
}

void SdkIntegrateManager::LogAdmob(const std::string& msg) {
    // Such a line carries two tags, the one Log adds and then the implementation's.
    Log(VORKAAdmobManager::TAG + msg);
}

std::map<std::string, SdkIntegrateManager::OptionalStart>& SdkIntegrateManager::Optional() {
    // Built on first use, so code that registers while other globals are still being constructed
    // finds a ready map.
    static std::map<std::string, OptionalStart> starts;
    return starts;
}

void SdkIntegrateManager::RegisterOptional(const std::string& name, OptionalStart start) {
    // A second registration under the same name replaces the first.
    Optional()[name] = std::move(start);
}

void SdkIntegrateManager::InitVorkaUtils() {
    // find is used rather than [], which would insert an empty function, and calling that would
    // throw. A name that was not registered is simply skipped.
    const auto found = Optional().find("VorkaUtils");
    if (found == Optional().end())
        return;
    Log("SdkIntegrateManager init VorkaUtils");
    found->second(false);
}

void SdkIntegrateManager::InitAdAutoTestHelper() {
    Log("SdkIntegrateManager init AdAutoTestHelper");
    AdAutoTestHelper::Initialize(VORKAAdmobSetting::AD_AUTO_TEST_HELPER_OPEN);
}

} // namespace vexa
