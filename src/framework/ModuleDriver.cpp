/*
 * Passes the engine's callbacks on to ModuleMngr, and offers a cut in resolution for slow devices.
 * OnUpdate is not handled here, so a subclass has to call ModuleMngr's Update and LogicFrame
 * itself, as GameMainLogic does.
 */
#include "framework/ModuleDriver.h"

#include "framework/ModuleMngr.h"
#include "platform/engine/Device.h"

namespace vexa {
namespace {

constexpr float kHighestDpiWhenSlow = 320;
constexpr int kFewestCoresWhenFast = 4;

bool IsKnownToBeSlow(const Device& device) {
    // Part of the name is enough, so "unknown" matches too. Such a device keeps its full
    // resolution.
    if (device.name.find("unknow") != std::string::npos)
        return false;
    // The graphics name is also matched in part: a model number that starts with 4 counts as slow,
    // however many cores there are.
    return device.cores < kFewestCoresWhenFast || device.graphics.find("Adreno (TM) 4") != std::string::npos;
}

} // namespace

void ModuleDriver::StandardizationScreen() {
    Device& device = Device::Current();
    Log::Warning("Device Model : {}", device.model);
    Log::Warning("Device Name : {}", device.name);
    Log::Warning("Processor Count : {}", device.cores);
    Log::Warning("GraphicsDeviceName : {}", device.graphics);
    Log::Warning("Resolution : {}x{} DPI:{} ", device.resolution.y, device.resolution.x, device.dpi);
    if (!IsKnownToBeSlow(device) || device.dpi <= kHighestDpiWhenSlow)
        return;

    // Both sides shrink by one factor, which keeps the picture's shape. At 480 dpi it is 320 /
    // 480, or two thirds.
    const Vec2 scaled = Vec2(device.resolution) * (kHighestDpiWhenSlow / device.dpi);
    device.resolution = glm::ivec2(glm::ceil(scaled + 0.5f));
    Log::Warning("Resolution : {}x{} {}", std::ceil(scaled.y), std::ceil(scaled.x), kHighestDpiWhenSlow);
}

void ModuleDriver::OnAfterFrame() {
    ModuleMngr::Instance().LateUpdate();
}

void ModuleDriver::OnPause(bool paused) {
    ModuleMngr::Instance().OnApplicationPause(paused);
}

void ModuleDriver::OnDestroy() {
    ModuleMngr::Instance().Fini();
}

} // namespace vexa
