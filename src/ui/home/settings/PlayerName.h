#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexa::PlayerName {

/// A nickname as the player typed it, made ready to store: white space taken out, then each blocked word starred out
/// wherever it stands, whatever its case. `error` is the text key of why it cannot be stored; `name` is then empty.
struct Checked {
    std::string name;
    std::string error;
};

/// `blocked` in the order of the table; a later word sees what earlier ones starred.
Checked Check(std::string_view typed, const std::vector<std::string>& blocked);
/// The words of the table BlockFont.
std::vector<std::string> BlockedWords();

/// Lower case for the scripts our players write in: Latin, Greek and Cyrillic. Other characters stay.
std::u32string Fold(std::u32string_view text);
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view text);

} // namespace vexa::PlayerName
