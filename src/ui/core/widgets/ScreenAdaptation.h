#pragma once

#include "platform/engine/Component.h"

namespace vexa {

/// Fits the UI root on its object to the screen: by width on a screen at least as tall as the design, else by height.
class ScreenAdaptation final : public Component {
private:
    void OnCreate() override;
};

} // namespace vexa
