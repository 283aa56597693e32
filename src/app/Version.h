#pragma once

#include <string_view>

namespace vexa {

/// The game's version, such as "1.0.0".
std::string_view VersionName();
/// The same as one number that only ever grows: 1.2.3 is 10203.
int VersionCode();

} // namespace vexa
