#include "app/EmbeddedBackend.h"

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vexa {

EmbeddedBackend::EmbeddedBackend()
    : mServer({.dataFolder = Device::Current().dataFolder,
               .clock = [&clock = Engine::Service<Clock>()] { return clock.UtcMillis(); }}) {}

} // namespace vexa
