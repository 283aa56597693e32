/*
 * Answers questions about the device, version and store from the platform's services, and forwards
 * a few actions to them, keeping no state of its own.
 */
#include "sdk/bridges/VorkaNativeUtil.h"

#include "app/Version.h"
#include "platform/engine/Device.h"
#include "platform/services/AnalyticsServices.h"
#include "platform/services/DeviceIdentity.h"
#include "platform/services/StoreService.h"
#include "sdk/SDKSettings.h"

namespace vexa {

std::string VorkaNativeUtil::getAndroidId() {
    return DeviceIdentity::Id();
}

std::string VorkaNativeUtil::getVersionCode() {
    return std::to_string(VersionCode());
}

std::string VorkaNativeUtil::getVersionName() {
    return std::string(VersionName());
}

std::string VorkaNativeUtil::GetLanguage() {
    const std::string language = Device::Current().Language();
    // "id" is the current ISO code for Indonesian; callers here must compare with "in".
    return language == "id" ? "in" : language;
}

std::string VorkaNativeUtil::GetCountry() {
    return Device::Current().Country();
}

bool VorkaNativeUtil::isGPAvailable() {
    return StoreService::Get().IsAvailable();
}

void VorkaNativeUtil::doRateUsAtGP() {
    // OpenApp refuses a setting that is not a web address, and the store's own rating page is
    // opened instead.
    if (!OpenApp(SDKSettings::Get().ratingPageUrl))
        StoreService::Get().OpenRatingPage();
}

void VorkaNativeUtil::SetFBAutoEvent(bool value) {
    SocialService::Get().SetAutoEvents(value);
}

bool VorkaNativeUtil::OpenApp(const std::string& packageNameOrUrl) {
    // The prefix must match in lower case. A package name returns false, which lets the caller try
    // another way; true means only that the address was handed to the device.
    if (!packageNameOrUrl.starts_with("https://") && !packageNameOrUrl.starts_with("http://"))
        return false;
    Device::Current().openUrl(packageNameOrUrl);
    return true;
}

std::string VorkaNativeUtil::getModel() {
    return Device::Current().model;
}

std::string VorkaNativeUtil::getDisplay() {
    return Device::Current().graphics;
}

std::int64_t VorkaNativeUtil::getNumberOfCPUCores() {
    return Device::Current().cores;
}

void VorkaNativeUtil::showToast(const std::string& msg) {
    Log::Info("{}", msg);
}

} // namespace vexa
