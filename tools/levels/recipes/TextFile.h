#pragma once

#include <string>
#include <string_view>

namespace vexa::levels {

/// Both throw std::runtime_error. Writing makes the folder.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, std::string_view text);

} // namespace vexa::levels
