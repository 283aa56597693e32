#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::pack {

std::optional<std::string> ReadWholeFile(const std::string& path);

/// Writes beside the file and renames, so that a reader or a second build never sees half of it. Makes the folder.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// A name for the content of these pieces, in hexadecimal digits.
std::string Digest(std::initializer_list<std::string_view> pieces);

} // namespace vexa::pack
