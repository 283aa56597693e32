#pragma once

#include "pack/Source.h"

#include <optional>
#include <string>
#include <vector>

namespace vexa::pack {

/// An XML element as a plain value that can be copied and edited, and that knows where it was written.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    std::string place; ///< "file:line"
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    /// The root element of an XML source.
    static Element Parse(const Source& source);
    std::string ToXml() const;

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
    float Number(std::string_view name, float fallback) const;
    /// The attribute's numbers, of which there must be `count`; none when it is absent.
    std::optional<std::vector<float>> Numbers(std::string_view name, size_t count) const;

    void Set(std::string_view name, std::string value);
    /// Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view name);

    [[noreturn]] void Fail(const std::string& message) const { throw SourceError(place, message); }
};

} // namespace vexa::pack
