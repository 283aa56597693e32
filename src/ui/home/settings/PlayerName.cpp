/*
 * Cleans a typed nickname and stars out blocked words. Check decodes the UTF-8 into whole
 * characters, strips white space, rejects an empty name or a forbidden character, and then
 * searches a folded copy while replacing in the original, so the rest of the name keeps its case.
 * This works because Fold maps one character to one character and each replacement keeps the
 * length, so that positions agree in both strings.
 */
#include "ui/home/settings/PlayerName.h"

#include <algorithm>

#include "config/TableManager.h"
#include "config/rows/FrameworkRows.h"

namespace vexa::PlayerName {
namespace {

constexpr const char* kEmptyName = "UI_Playerinf_text4";
constexpr const char* kForbiddenCharacter = "UI_Playerinf_text3";

// The asterisk is missing from this list, so a name may contain the same sign that replaces
// blocked words.
constexpr std::u32string_view kForbidden =
    U"\\<>,.:;'\"`~!@#$%^&()_+-=|][{}?"
    U"\uFF0C\u3002\uFF1F\uFF01\uFFE5\u2026\uFF08\uFF09\u2014\u3001\u3010\u3011\uFF1B\u2019\u2018\u201C\u201D";
constexpr std::u32string_view kWhiteSpace = U" \n\r\t";

char32_t FoldOne(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    // Latin-1, Greek and Cyrillic capitals lie 32 below their small letters; 0xD7 is the
    // multiplication sign and 0x3A2 is unassigned, so both are left out.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return c + 32;
    // This Cyrillic block lies 80 below its small letters: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    // Latin Extended-A pairs capitals with the small letter after them, except around the dotless i and the long s.
    const bool evenPairs = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    // In these stretches the capital has the odd code: 0x141 becomes 0x142.
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((evenPairs && c % 2 == 0) || (oddPairs && c % 2 == 1))
        return c + 1;
    // The small form of this capital lies back in Latin-1, outside the pairs.
    if (c == 0x178)
        return 0xFF;
    return c;
}

} // namespace

std::u32string Fold(std::u32string_view text) {
    std::u32string folded(text);
    std::ranges::transform(folded, folded.begin(), FoldOne);
    return folded;
}

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits give the sequence length; 0 marks a byte that cannot begin one.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            // A bad lead or a sequence cut off by the end becomes the replacement character, and
            // one byte is skipped so that decoding goes on with the next.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. The
        // bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

// The reverse of Decode, with six bits in each following byte: 0xE9 becomes C3 A9.
std::string Encode(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Checked Check(std::string_view typed, const std::vector<std::string>& blocked) {
    std::u32string name = Decode(typed);
    // Stripped before the test for emptiness, so a name of spaces counts as empty; inner spaces go
    // too, and "Al Bo" becomes "AlBo".
    std::erase_if(name, [](char32_t c) { return kWhiteSpace.find(c) != std::u32string_view::npos; });
    if (name.empty())
        return {.error = kEmptyName};
    if (std::ranges::any_of(name, [](char32_t c) { return kForbidden.find(c) != std::u32string_view::npos; }))
        return {.error = kForbiddenCharacter};

    for (const std::string& word : blocked) {
        const std::u32string folded = Fold(Decode(word));
        if (folded.empty())
            continue;
        const std::u32string stars(folded.size(), U'*');
        std::u32string lower = Fold(name);
        // The search resumes behind the new stars, so it moves forward and ends: for "bad",
        // "xBADbad" becomes "x***bad" and then "x******".
        for (size_t at = lower.find(folded); at != std::u32string::npos; at = lower.find(folded, at + stars.size())) {
            name.replace(at, folded.size(), stars);
            lower.replace(at, folded.size(), stars);
        }
    }
    return {.name = Encode(name)};
}

std::vector<std::string> BlockedWords() {
    std::vector<std::string> words;
    for (const Record_BlockFont* row : TableManager::Rows<Record_BlockFont>()) {
        if (row->Text.empty())
            Log::Warning("blocked word {} is empty", row->ID);
        else
            words.push_back(row->Text);
    }
    return words;
}

} // namespace vexa::PlayerName
