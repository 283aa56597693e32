#pragma once

#include "config/LevelData.h"

#include <algorithm>
#include <initializer_list>

namespace vexa {

inline bool IsAnyOf(BlockType kind, std::initializer_list<BlockType> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

/// Carries a number, and has to be destroyed for the level to be won.
inline bool IsNumbered(BlockType kind) {
    using enum BlockType;
    return IsAnyOf(kind, {Normal, Triangle, Door, Door_Nail, ContainBall, Bomb, Lightning, Fission, Brust, WhiteSquare,
                          Rocket, Circle, Snow, MoveBound});
}

/// Never steps down.
inline bool IsFixed(BlockType kind) {
    using enum BlockType;
    return IsAnyOf(kind, {Iron, Door_Nail, SendIn, SendOut, Cannon, Rotate, MoveBound});
}

inline bool IsLarge(const BlockData& block) {
    return block.size_x > 1 || block.size_y > 1;
}

} // namespace vexa
