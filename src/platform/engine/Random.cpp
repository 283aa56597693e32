/*
 * Forwards to one shared RandomStream service, so each draw moves the sequence on for later
 * callers, and Seed restarts it for them all.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace vexa::Random {

void Seed(std::uint64_t seed) {
    Stream() = RandomStream(seed);
}

int Range(int from, int to) {
    return Stream().Range(from, to);
}

float Range(float from, float to) {
    return Stream().Range(from, to);
}

float Value() {
    return Stream().Value();
}

RandomStream& Stream() {
    return Engine::Service<RandomStream>();
}

} // namespace vexa::Random
