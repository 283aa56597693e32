/*
 * Collects named styles and colours and writes them into elements as plain attributes. Add fills
 * the two maps; ApplyStyles copies style attributes onto an element, and ApplyColors swaps colour
 * names for hex values. Styles are stored with their colour names unresolved, so ApplyStyles has
 * to run first for those to be replaced. Both work on the one element given and don't visit its
 * children.
 */
#include "pack/templates/StyleSheet.h"

#include "platform/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vexa::pack {
namespace {

constexpr int kMaxStyleDepth = 16;

// In these attributes a colour may be named without '@'.
bool HoldsColors(const std::string& attribute) {
    return attribute.starts_with("color") || attribute.find("Color") != std::string::npos || attribute == "tint" ||
           attribute == "outline" || attribute == "shadow";
}

std::string WithAlpha(const std::string& color, std::string_view alpha, const std::string& place) {
    const std::vector<float> numbers = ParseNumbers(alpha, place);
    if (numbers.size() != 1 || numbers[0] < 0 || numbers[0] > 1)
        throw SourceError(place, "the alpha after a colour's name is a number from 0 to 1");
    // Keeps "#RRGGBB" and drops an alpha the colour already has: "#11223344" with 0.5 becomes
    // "#11223380", as 127.5 rounds to 128.
    return fmt::format("{:.7}{:02X}", color, std::lround(numbers[0] * 255));
}

} // namespace

void StyleSheet::Add(const Element& root) {
    for (Element entry : root.children) {
        if (entry.tag != "style" && entry.tag != "color")
            entry.Fail("a style file holds only <style> and <color>");
        if (entry.tag == "color" && !entry.Require("value").starts_with('#'))
            entry.Fail("a colour's value is #RRGGBB or #RRGGBBAA");
        const std::string name = entry.Require("name");
        // Otherwise ApplyStyles would copy the style's own name onto elements.
        entry.Take("name");
        const auto [known, added] = (entry.tag == "style" ? mStyles : mColors).emplace(name, entry);
        if (!added)
            entry.Fail(fmt::format("the {} '{}' is already defined at {}", entry.tag, name, known->second.place));
    }
}

void StyleSheet::ApplyStyles(Element& element, int depth) const {
    // Each style within a style adds one to the depth. One that names itself would recurse without
    // end; a chain that is merely too long is refused as well.
    if (depth > kMaxStyleDepth)
        element.Fail("this style builds on itself");
    const std::string list = element.Take("style").value_or("");
    std::vector<std::string_view> names = text::Words(list);
    // Attributes already present are kept, so going from last to first lets later styles win over
    // earlier ones, and the element's own attributes over all.
    std::ranges::reverse(names);
    for (const std::string_view name : names) {
        const auto found = mStyles.find(name);
        if (found == mStyles.end())
            element.Fail(fmt::format("there is no style '{}'", name));
        // A copy, since resolving the styles it builds on changes it.
        Element style = found->second;
        ApplyStyles(style, depth + 1);
        for (const auto& [attribute, value] : style.attributes) {
            // Components add up instead: a style list of "a b" gives a's components, then b's,
            // then the element's own.
            if (!element.Find(attribute))
                element.Set(attribute, value);
            else if (attribute == "component")
                element.Set(attribute, value + " " + element.Get(attribute));
        }
    }
}

void StyleSheet::ApplyColors(Element& element) const {
    for (auto& [name, value] : element.attributes)
        if (const bool bareNames = HoldsColors(name); bareNames || value.find('@') != std::string::npos)
            value = ResolveColors(value, bareNames, element.place);
}

std::string StyleSheet::ResolveColors(const std::string& value, bool bareNames, const std::string& place) const {
    std::string result;
    for (size_t start = 0; start < value.size();) {
        const size_t end = std::min(value.find_first_of(" ,;:=", start), value.size());
        const std::string word = value.substr(start, end - start);
        const size_t nameStart = word.starts_with('@') ? 1 : 0;
        const size_t slash = word.find('/');
        // Words that are no known colour pass through unchanged, so a hex value or a number may
        // stand beside names. With gold as #FFCC00, "@gold/0.5:2" becomes "#FFCC0080:2".
        const auto color = mColors.find(word.substr(nameStart, slash - nameStart));
        if (color == mColors.end() || (nameStart == 0 && !bareNames))
            result += word;
        else if (slash == std::string::npos)
            result += color->second.Get("value");
        else
            result += WithAlpha(color->second.Get("value"), word.substr(slash + 1), place);
        result += value.substr(end, 1);
        start = end + 1;
    }
    return result;
}

} // namespace vexa::pack
