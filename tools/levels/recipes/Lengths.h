#pragma once

#include <map>
#include <set>
#include <string>

namespace vexa::levels {

/// By level number: the most rows that a composed level keeps. The rows that would come in last go first.
using Lengths = std::map<int, int>;

/// Takes the recipe folder; without a lengths file every level keeps all its rows. Throws std::runtime_error for a
/// damaged line.
Lengths ReadLengths(const std::string& folder);

/// The composed levels that leave out all their iron: the few where a beginner's last brick stalls on iron all the
/// same. Without the file, none; throws std::runtime_error for a damaged line.
std::set<int> ReadIronless(const std::string& folder);

} // namespace vexa::levels
