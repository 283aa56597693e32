#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vexa {

/// A character of a text, with the colour that the markup gave it, if any.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
};

/// Splits UTF-8 into characters. A damaged sequence becomes U+FFFD.
std::vector<StyledCharacter> ReadPlainText(std::string_view text);

/// Likewise, but "[RRGGBB]" starts a colour, "[-]" returns to the one before, and a backslash followed by "n" breaks
/// the line. Other brackets are ordinary text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text);

} // namespace vexa
