/*
 * Cuts the locale string into its language and country parts, and fetches the run's one device
 * record from the engine.
 */
#include "platform/engine/Device.h"

#include "platform/engine/Engine.h"

namespace vexa {

Device& Device::Current() {
    return Engine::Service<Device>();
}

std::string Device::Language() const {
    return locale.substr(0, locale.find_first_of("_-.@"));
}

std::string Device::Country() const {
    const size_t gap = locale.find_first_of("_-");
    // For "en_US.UTF-8" the gap is at 2 and the dot at 5, so 5 - 2 - 1 = 2 characters give "US".
    return gap == locale.npos ? "" : locale.substr(gap + 1, locale.find_first_of(".@") - gap - 1);
}

} // namespace vexa
