#pragma once

#include <string>

namespace vexa {

/// The starts of the modes that are not campaign levels. Each closes every screen and opens the game's.
namespace ModeStart {

void Classic();
void Merge();
/// The endless mode's best score as the server keeps it; "0" before there is one.
std::string ClassicBest();

} // namespace ModeStart
} // namespace vexa
