#pragma once

#include "pack/Element.h"

#include <map>
#include <string>

namespace vexa::pack {

/// The named styles and colours that all templates share.
class StyleSheet {
public:
    /// Takes the <style> and <color> children of a style file's root.
    void Add(const Element& root);

    /// Replaces the element's `style` by the attributes it stands for. The element's own attributes win,
    /// then those of the style named last.
    void ApplyStyles(Element& element) const { ApplyStyles(element, 0); }

    /// Replaces colour names by their values: bare names in colour attributes, "@name" in any.
    void ApplyColors(Element& element) const;

private:
    void ApplyStyles(Element& element, int depth) const;
    std::string ResolveColors(const std::string& value, bool bareNames, const std::string& place) const;

    std::map<std::string, Element, std::less<>> mStyles;
    std::map<std::string, Element, std::less<>> mColors;
};

} // namespace vexa::pack
