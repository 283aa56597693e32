#pragma once

#include "backend/Server.h"

namespace vexa {

/// The backend inside the game's process, on a free loopback port and the engine's clock. It is an engine service,
/// started before the game's own so that it is still there for their last requests.
class EmbeddedBackend {
public:
    /// Throws when its files in the player's data folder cannot be used.
    EmbeddedBackend();

    backend::Server& Server() { return mServer; }

private:
    backend::Server mServer;
};

} // namespace vexa
