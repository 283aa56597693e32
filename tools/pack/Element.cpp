/*
 * Converts between XML text and plain Element values by way of pugixml. Parse checks the syntax
 * and the single root, then Reader copies the tree, while ToXml has Write build a pugixml tree
 * again. The attribute getters all rest on Find, and errors carry the place that Reader noted for
 * the element.
 */
#include "pack/Element.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace vexa::pack {
namespace {

/// Copies a parsed document, counting lines as it goes instead of from the top for each element.
class Reader {
public:
    explicit Reader(const Source& source) : mSource(source) {}

    Element Read(pugi::xml_node node) {
        // The place is taken before the children are read, so offsets reach PlaceOf in document
        // order, as it requires.
        Element element{node.name(), PlaceOf(node.offset_debug()), node.text().get(), {}, {}};
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Find sees only the first of two equal names, so the second would be lost without a
            // word.
            if (element.Find(attribute.name()))
                element.Fail(std::string("the attribute '") + attribute.name() + "' is given twice");
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        // Only elements become children; the element's text was taken above.
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(Read(child));
        return element;
    }

private:
    std::string PlaceOf(ptrdiff_t offset) {
        mLine += std::count(mSource.text.begin() + mOffset, mSource.text.begin() + offset, '\n');
        mOffset = offset;
        return mSource.name + ":" + std::to_string(mLine);
    }

    const Source& mSource;
    ptrdiff_t mOffset = 0;
    ptrdiff_t mLine = 1;
};

// Text goes before all children, wherever it stood among them in the source.
void Write(const Element& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.tag.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty())
        node.text() = element.text.c_str();
    for (const Element& child : element.children)
        Write(child, node);
}

} // namespace

Element Element::Parse(const Source& source) {
    pugi::xml_document document;
    // Naming UTF-8 avoids a conversion, so the offsets pugixml reports fit source.text.
    const pugi::xml_parse_result result =
        document.load_buffer(source.text.data(), source.text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw SourceError(source.PlaceOf(result.offset), result.description());
    // pugixml itself accepts several elements at the top level.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw SourceError(source.PlaceOf(second.offset_debug()), "a file has only one root element");
    return Reader(source).Read(document.document_element());
}

std::string Element::ToXml() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream xml;
    document.save(xml, " ", pugi::format_indent | pugi::format_no_declaration);
    return std::move(xml).str();
}

// The pointer holds only until the attributes change, as Set may reallocate them and Take moves
// them up.
const std::string* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

// An absent attribute and an empty one look the same here; Find tells them apart.
std::string Element::Get(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string();
}

const std::string& Element::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value)
        Fail("<" + tag + "> needs the attribute '" + std::string(name) + "'");
    return *value;
}

// Numbers has made sure of exactly one value, so front() exists. The fallback is for an absent
// attribute only: "4 5" fails.
float Element::Number(std::string_view name, float fallback) const {
    const auto numbers = Numbers(name, 1);
    return numbers ? numbers->front() : fallback;
}

std::optional<std::vector<float>> Element::Numbers(std::string_view name, size_t count) const {
    const std::string* value = Find(name);
    if (!value)
        return std::nullopt;
    std::vector<float> numbers = ParseNumbers(*value, place);
    if (numbers.size() != count)
        Fail("'" + std::string(name) + "' takes " + std::to_string(count) + " number(s), not '" + *value + "'");
    return numbers;
}

// A known attribute keeps its position and a new one goes last, which is also the order ToXml
// writes.
void Element::Set(std::string_view name, std::string value) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

std::optional<std::string> Element::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end())
        return std::nullopt;
    // Moved out first, because erase overwrites or destroys the attribute.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

} // namespace vexa::pack
