#pragma once

#include <string>

namespace vexa::levels {

/// Writes the level files and their table rows, as sources for the asset build. The same recipes give the same bytes.
void Generate(const std::string& recipes, const std::string& output);

} // namespace vexa::levels
