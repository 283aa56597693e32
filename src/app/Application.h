#pragma once

#include "platform/engine/Engine.h"
#include "platform/host/DataFolder.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vexa {

/// How a run is set up.
struct LaunchOptions {
    /// A run that repeats exactly: its clocks move only with its frames.
    struct Simulation {
        std::uint64_t seed = 1;
        std::optional<std::int64_t> utcMillis;
    };

    std::string dataFolder;
    std::string backendUrl; ///< Empty for the backend inside this process.
    std::optional<Simulation> simulation;
};

/// One run of the game from start to quit, as the window, the driver and whole-game tests all share it.
/// Ending it quits in order: a last after-frame pass, the scene's end, then the store is written.
class Application {
public:
    /// Claims the data folder, opens the store and finds the backend. Throws one plain sentence when it cannot.
    explicit Application(LaunchOptions options);

    /// Makes the start scene, or the notice of a damaged installation when that scene cannot be read. A host fills in
    /// `Device` before this.
    void Start();

    Engine& GetEngine() { return mEngine; }

private:
    LaunchOptions mOptions;
    DataFolder mDataFolder;
    Engine mEngine;
};

} // namespace vexa
