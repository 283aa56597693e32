#pragma once

#include <map>
#include <string>

namespace vexa::levels {

/// One level's measured difficulty: the share of the bot's tries that it lost.
struct Measured {
    double difficulty = 0;
    bool isHard = false;
};

/// A chart of difficulty by level, as SVG text: a dot a level, hard ones in rose, and a running mean.
std::string PlotDifficulty(const std::map<int, Measured>& levels);

} // namespace vexa::levels
