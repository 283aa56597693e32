#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Layer.h"

namespace vexa {

/// Each reads the text of a template attribute and answers whether it was well formed. A new attribute type brings its
/// own overload, in the type's namespace.
bool ParseAttribute(std::string_view text, bool& value);
bool ParseAttribute(std::string_view text, int& value);
bool ParseAttribute(std::string_view text, float& value);
bool ParseAttribute(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool ParseAttribute(std::string_view text, Vec2& value);
/// "#RRGGBB" or "#RRGGBBAA".
bool ParseAttribute(std::string_view text, Color& value);
bool ParseAttribute(std::string_view text, Layer& value);
/// Names separated by spaces.
bool ParseAttribute(std::string_view text, LayerMask& value);
/// Items separated by spaces; points by commas: "0 0, 10 5".
bool ParseAttribute(std::string_view text, std::vector<int>& values);
bool ParseAttribute(std::string_view text, std::vector<float>& values);
bool ParseAttribute(std::string_view text, std::vector<std::string>& values);
bool ParseAttribute(std::string_view text, std::vector<Color>& values);
bool ParseAttribute(std::string_view text, std::vector<Vec2>& values);

template <class T>
bool ParseAttribute(std::string_view text, std::optional<T>& value) {
    return ParseAttribute(text, value.emplace());
}

/// An element of a template file.
struct TemplateNode {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<TemplateNode> children;
    /// "file:line" of its source.
    std::string where;

    const std::string* Find(std::string_view name) const;

    /// The attribute's value, or `fallback` when it is absent. Throws when it is malformed.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        const std::string* text = Find(name);
        if (text && !ParseAttribute(*text, fallback))
            ThrowMalformed(name);
        return fallback;
    }

    [[noreturn]] void ThrowMalformed(std::string_view name) const;
};

} // namespace vexa
