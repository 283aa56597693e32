#pragma once

#include "platform/base/RandomStream.h"
#include "platform/engine/Engine.h"

namespace vexa {

/// The random numbers of particles and shakes. They are apart from the game's, so that a change to an effect never
/// changes how a seeded game plays.
struct VisualRandom : RandomStream {
    static RandomStream& Get() { return Engine::Service<VisualRandom>(); }
};

} // namespace vexa
