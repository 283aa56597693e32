#pragma once

#include <map>
#include <string>

namespace vexa::levels {

/// By level number: the most rows that a composed level keeps. The rows that would come in last go first.
using Lengths = std::map<int, int>;

/// Takes the recipe folder; without a lengths file every level keeps all its rows. Throws std::runtime_error for a
/// damaged line.
Lengths ReadLengths(const std::string& folder);

} // namespace vexa::levels
