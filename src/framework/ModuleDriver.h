#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// The base of the components that can be a scene's entry: it hands the engine's frame, pause and end to ModuleMngr.
class ModuleDriver : public Component {
public:
    /// Logs what the device is, and lowers the resolution on the devices known to be too slow for their screens.
    static void StandardizationScreen();

protected:
    void OnAfterFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace vexa
