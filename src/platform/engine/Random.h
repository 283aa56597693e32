#pragma once

#include <cstdint>

#include "platform/base/RandomStream.h"

/// The game's one random stream. Visual effects keep streams of their own, so that they never change a seeded game.
namespace vexa::Random {

void Seed(std::uint64_t seed);
/// In [from, to); `from` when the range is empty.
int Range(int from, int to);
/// In [from, to], both ends included.
float Range(float from, float to);
/// In [0, 1], both ends included.
float Value();
RandomStream& Stream();

/// One of the items, of which there must be some.
template <class Items>
const auto& Pick(const Items& items) {
    return items[std::size_t(Range(0, int(items.size())))];
}

} // namespace vexa::Random
