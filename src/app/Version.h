#pragma once

#include <string_view>

namespace vexa {

/// The game's version, such as "1.0.0".
std::string_view VersionName();

} // namespace vexa
