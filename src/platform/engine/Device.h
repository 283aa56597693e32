#pragma once

#include <functional>
#include <string>

#include "platform/base/Math.h"

namespace vexa {

/// What the game knows of the machine it runs on. The host fills it in; the defaults suit a simulated run.
struct Device {
    static Device& Current();

    std::string model = "Simulated";
    std::string name = "unknown";
    std::string graphics = "None";
    int cores = 1;
    /// 0 when unknown, as on a desktop.
    float dpi = 0;
    /// Screen points are canvas points, whatever the window's size.
    glm::ivec2 resolution{kCanvasSize};
    /// Such as "en_US" or "zh_TW".
    std::string locale = "en_US";
    /// Where the player's files live; empty in a run that keeps none.
    std::string dataFolder;
    /// Shows a web page.
    std::function<void(const std::string& url)> openUrl = [](const std::string&) {};

    /// The parts of the locale: "zh" and "TW".
    std::string Language() const;
    std::string Country() const;
};

} // namespace vexa
