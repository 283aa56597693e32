/*
 * Turns UTF-8 text into characters with optional colours. Both readers eat the text from the front
 * through helpers that shorten the view they are given; ReadMarkup tries a colour tag, then the
 * closing tag, then a plain character, and keeps open colours on a stack.
 */
#include "platform/render/text/Markup.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace vexa {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence. For C3 A9 that is 2; the lead keeps 3,
    // and 3 << 6 | 0x29 makes U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t code = lead & (0x7Fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence is not taken, so it is read afresh as the next
        // character.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return kReplacement;
        code = code << 6 | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return code;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::size_t kTagLength = std::string_view("[RRGGBB]").size();
    if (text.size() < kTagLength || text.front() != '[' || text[kTagLength - 1] != ']')
        return std::nullopt;
    std::uint32_t rgb = 0;
    const char* end = &text[kTagLength - 1];
    // Parsing must stop exactly at the bracket, so "[12345G]" is refused. The text is untouched on
    // refusal and gets read as ordinary characters.
    if (std::from_chars(&text[1], end, rgb, 16).ptr != end)
        return std::nullopt;
    text.remove_prefix(kTagLength);
    return Color::Hex(rgb);
}

} // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty())
        characters.push_back({TakeCharacter(text), std::nullopt});
    return characters;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (const std::optional<Color> color = TakeColorTag(text)) {
            colors.push_back(*color);
        } else if (Take(text, "[-]")) {
            // A closing tag with no colour open is swallowed without effect.
            if (!colors.empty())
                colors.pop_back();
        } else {
            const char32_t code = Take(text, "\\n") ? U'\n' : TakeCharacter(text);
            characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
    return characters;
}

} // namespace vexa
