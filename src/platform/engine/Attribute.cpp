/*
 * Turns the text of template attributes into typed values. List overloads split the text and pass
 * each piece to the overload for one item, so a bad item makes the whole list malformed. A false
 * answer reaches TemplateNode::Get, which throws through ThrowMalformed with the element's place
 * in its source.
 */
#include "platform/engine/Attribute.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/Text.h"

namespace vexa {
namespace {

template <class T>
bool Assign(const std::optional<T>& parsed, T& value) {
    // On failure the value keeps what it held before.
    value = parsed.value_or(value);
    return parsed.has_value();
}

template <class Pieces, class T>
bool ParseEach(const Pieces& pieces, std::vector<T>& values) {
    values.clear();
    // Stops at the first bad piece, and the list then still holds the items read so far and a slot
    // for the bad one. With no pieces the answer is true and the list is empty.
    return std::ranges::all_of(pieces,
                               [&](std::string_view piece) { return ParseAttribute(piece, values.emplace_back()); });
}

} // namespace

bool ParseAttribute(std::string_view text, bool& value) {
    // The match is exact: "True" or " true" is malformed and leaves the value false.
    value = text == "true";
    return value || text == "false";
}

bool ParseAttribute(std::string_view text, int& value) {
    return Assign(text::ParseInt(text), value);
}

bool ParseAttribute(std::string_view text, float& value) {
    return Assign(text::ParseFloat(text), value);
}

bool ParseAttribute(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseAttribute(std::string_view text, Vec2& value) {
    text = text::Trim(text);
    const size_t gap = text.find(' ');
    // Without a gap both calls read the whole text, so "3" gives (3, 3). In "3  4" the second call
    // gets the spaces too, which the number parser trims.
    return ParseAttribute(text.substr(0, gap), value.x) &&
           ParseAttribute(gap == text.npos ? text : text.substr(gap), value.y);
}

bool ParseAttribute(std::string_view text, Color& value) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return false;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // At most eight hex digits remain, so the number fits in 32 bits, and a character that is not
    // a hex digit stops the parse before the end.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return false;
    // With alpha, the low byte is split off: "#FF000080" gives the colour FF0000 and alpha 128 /
    // 255, about 0.5.
    value = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 0xFF) / 255);
    return true;
}

bool ParseAttribute(std::string_view text, Layer& value) {
    value = Layer(text);
    return true;
}

bool ParseAttribute(std::string_view text, LayerMask& value) {
    value = LayerMask();
    for (const std::string_view name : text::Words(text))
        value = value | Layer(name);
    return true;
}

bool ParseAttribute(std::string_view text, std::vector<int>& values) {
    return ParseEach(text::Words(text), values);
}

bool ParseAttribute(std::string_view text, std::vector<float>& values) {
    return ParseEach(text::Words(text), values);
}

bool ParseAttribute(std::string_view text, std::vector<std::string>& values) {
    return ParseEach(text::Words(text), values);
}

bool ParseAttribute(std::string_view text, std::vector<Color>& values) {
    return ParseEach(text::Words(text), values);
}

bool ParseAttribute(std::string_view text, std::vector<Vec2>& values) {
    // A point may itself contain a space, hence the commas. Spaces after a comma are trimmed when
    // the point is read.
    return ParseEach(text::Split(text, ','), values);
}

const std::string* TemplateNode::Find(std::string_view name) const {
    // If a name occurs twice, the first one counts. The pointer is good only while the attributes
    // stay unchanged.
    for (const auto& [key, value] : attributes)
        if (key == name)
            return &value;
    return nullptr;
}

void TemplateNode::ThrowMalformed(std::string_view name) const {
    const std::string* text = Find(name);
    throw std::runtime_error(fmt::format("{}: malformed {}=\"{}\"", where, name, text ? *text : ""));
}

} // namespace vexa
