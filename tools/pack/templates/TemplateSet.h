#pragma once

#include "pack/Element.h"
#include "pack/templates/StyleSheet.h"

#include <map>
#include <string>
#include <vector>

namespace vexa::pack {

/// All template sources and styles. Flattens a template into the plain tree that the game reads, in which no style,
/// include, parameter, repeat, anchor or colour name is left. docs/assets.md describes the language.
class TemplateSet {
public:
    /// Takes a template or, below UI/Styles, a style file.
    void Add(const Source& source);

    /// The templates that the game can load; the others exist only to be included.
    std::vector<std::string> StandAlonePaths() const;

    /// Each element of the result carries `at`, the place to look at when something is wrong with it.
    Element Flatten(const std::string& path) const;

private:
    struct File {
        Element root; ///< Without its <param> children.
        std::vector<Element> params;
        bool hasSlot = false;
    };
    struct Scope;

    void Expand(const Element& source, const Scope& scope, std::vector<Element>& out) const;
    std::vector<Element> ExpandChildren(const Element& source, const Scope& scope) const;
    void Repeat(const Element& repeat, const Element& source, const Scope& scope, std::vector<Element>& out) const;
    Element Complete(Element element, const Scope& scope) const;
    Element Include(const std::string& path, Element include, const Scope& outer) const;
    std::string ShorthandPath(const std::string& tag, const Scope& scope) const;

    std::map<std::string, File> mFiles;
    StyleSheet mStyles;
};

} // namespace vexa::pack
