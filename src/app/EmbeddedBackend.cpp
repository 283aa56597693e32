/*
 * Runs a backend server on the engine's clock, with its database in the device's data folder,
 * which must therefore be set before this service is first made.
 */
#include "app/EmbeddedBackend.h"

#include <filesystem>

#include "platform/engine/Device.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vexa {

EmbeddedBackend::EmbeddedBackend()
    : mServer(backend::Server::Options{.dataFolder = Device::Current().dataFolder,
                                       .clock = [&clock = Engine::Service<Clock>()] { return clock.UtcMillis(); },
                                       .recoversDamage = true}) {}

void EmbeddedBackend::Restart(bool keepsData) {
    // Copied first, because the reset destroys the server that holds them. The files are removed
    // only once that server is gone.
    const backend::Server::Options options = mServer->GetOptions();
    mServer.reset();
    if (!keepsData && !options.dataFolder.empty())
        for (const char* file : {"backend.db", "backend.db-wal", "backend.db-shm"})
            std::filesystem::remove(std::filesystem::path(options.dataFolder) / file);
    mServer.emplace(options);
}

} // namespace vexa
