#pragma once

#include "config/LevelData.h"

#include <utility>
#include <vector>

namespace vexa {

/// Iron neither breaks nor steps down, and holds up the bricks that come down its column: the last of them comes to
/// rest on it and stays there. When no ball fired at that brick, straight or off a side wall, can get to it past the
/// iron and the cannons, a level whose last brick it is goes on for ever, neither won nor lost. These are the irons
/// (row and column of the file, from 0) that hold a brick so.
std::vector<std::pair<int, int>> IronsHoldingOutOfReach(const LevelData& level);
/// The irons that a numbered brick comes down to rest on, in reach or not.
std::vector<std::pair<int, int>> IronsHoldingABrick(const LevelData& level);

} // namespace vexa
