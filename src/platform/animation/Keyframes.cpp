/*
 * Splits the text of a key list into times, value texts and eases, and leaves the values for the
 * caller to parse.
 */
#include "platform/animation/Keyframes.h"

#include "platform/base/Text.h"

namespace vexa {
namespace {

std::optional<KeyText> ReadKey(std::string_view source) {
    const size_t colon = source.find(':');
    const std::optional<float> time = text::ParseFloat(source.substr(0, colon));
    if (colon == source.npos || !time)
        return std::nullopt;

    const std::string_view rest = text::Trim(source.substr(colon + 1));
    const size_t gap = rest.rfind(' ');
    // The last word is an ease only if FindEase knows it: "1 outBack" is split, while "3 4" stays
    // whole.
    if (const std::optional<Ease> ease = gap == rest.npos ? std::nullopt : FindEase(rest.substr(gap + 1)))
        return KeyText{*time, std::string(text::Trim(rest.substr(0, gap))), *ease};
    return KeyText{*time, std::string(rest)};
}

} // namespace

std::optional<std::vector<KeyText>> SplitKeys(std::string_view source) {
    std::vector<KeyText> keys;
    for (const std::string& piece : text::Split(source, ',')) {
        std::optional<KeyText> key = ReadKey(piece);
        // Equal times are allowed and make a jump; falling ones would break the binary search in
        // Keyframes::At.
        if (!key || (!keys.empty() && key->time < keys.back().time))
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    return keys;
}

} // namespace vexa
