#pragma once

#include "framework/SubModule.h"

namespace vexa {

/// Fits the game to the device at start-up: it spares very dense screens some pixels, and sets the full frame rate.
class HardwareModule : public SubModule<HardwareModule> {
public:
    bool Init() override;
    bool IsInited() const override { return true; }

    /// Lowers the resolution to the density that suits the device. One that is no denser is left alone.
    static void StandardResolution();
    static void LimitFrameRate();

private:
    friend class Singleton<HardwareModule>;
    HardwareModule() = default;
};

} // namespace vexa
