/*
 * Init lowers the resolution to a target density, chosen by model or else by core count, and then
 * replaces the start-up frame rate with 60.
 */
#include "framework/HardwareModule.h"

#include "platform/base/Text.h"
#include "platform/engine/Device.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

constexpr int kFrameRate = 60;
constexpr int kCoresOfFastDevice = 4;
constexpr float kFastDeviceDpi = 240;
constexpr float kSlowDeviceDpi = 220;
constexpr std::pair<std::string_view, float> kDpiByModel[] = {
    {"xiaomimi2s", 360}, {"xiaomimi2sc", 360}, {"xiaomimi3", 220}};

float TargetDpi(const Device& device) {
    const std::string model = text::ReplaceAll(device.model, " ", "");
    // The whole name must match, so each variant of a model needs its own entry.
    for (const auto& [name, dpi] : kDpiByModel)
        if (text::EqualsIgnoringCase(model, name))
            return dpi;
    return device.cores >= kCoresOfFastDevice ? kFastDeviceDpi : kSlowDeviceDpi;
}

} // namespace

bool HardwareModule::Init() {
    StandardResolution();
    LimitFrameRate();
    return true;
}

void HardwareModule::StandardResolution() {
    Device& device = Device::Current();
    const float target = TargetDpi(device);
    // With a target of 240, a 1080x1920 screen at 480 dpi becomes 540x960. Adding 0.5 rounds to
    // the nearest pixel, since the conversion to integers cuts off the fraction.
    if (device.dpi > target)
        device.resolution = glm::ivec2(Vec2(device.resolution) * (target / device.dpi) + 0.5f);
}

void HardwareModule::LimitFrameRate() {
    Time::SetTargetFrameRate(kFrameRate);
}

} // namespace vexa
