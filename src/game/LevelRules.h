#pragma once

#include <string>
#include <vector>

#include "config/LevelData.h"

namespace vexa {

/// What a level file must obey to play as it was designed and to be winnable. A file that breaks them still loads: the
/// board simply does something else than its author meant, or the level cannot be won.
namespace LevelRules {

/// One sentence for each rule that the level breaks, each naming its row (from 1 at the top of the file) and column;
/// none for a sound level. A guide's demonstration plays shots of its own for the player to watch, so it may hold a
/// brick out of the player's reach.
std::vector<std::string> Check(const LevelData& level, bool isDemo = false);

} // namespace LevelRules
} // namespace vexa
