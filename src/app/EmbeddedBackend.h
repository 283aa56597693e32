#pragma once

#include <optional>

#include "backend/Server.h"

namespace vexa {

/// The backend inside the game's process, on a free loopback port and the engine's clock. It is an engine service,
/// started before the game's own so that it is still there for their last requests.
class EmbeddedBackend {
public:
    /// Throws when its files in the player's data folder cannot be used.
    EmbeddedBackend();

    backend::Server& Server() { return *mServer; }
    /// Stops it and starts it again at the same address, as after a crash, with its database or with none.
    void Restart(bool keepsData);

private:
    std::optional<backend::Server> mServer;
};

} // namespace vexa
