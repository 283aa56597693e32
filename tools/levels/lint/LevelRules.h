#pragma once

#include "config/LevelData.h"

#include <string>
#include <vector>

namespace vexa::levels {

class Campaign;

/// Everything wrong with one level file that the game would stumble over: a brick that can never go, a row that
/// can never enter, a belt that leads nowhere. Each fault is one sentence. A guide's short demonstration, which
/// plays a few shots of its own for the player to watch, may start near the bottom and hold a brick out of reach.
std::vector<std::string> CheckLevel(const LevelData& level, bool isDemo = false);

/// The rules that only the whole campaign can break, and every level's own; each fault names its level.
std::vector<std::string> CheckCampaign(const Campaign& campaign);

} // namespace vexa::levels
