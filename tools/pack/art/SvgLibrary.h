#pragma once

#include "pack/Element.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace vexa::pack {

/// A picture ready to be drawn: an SVG document that refers to nothing outside itself.
struct Drawing {
    std::string name;
    std::string place;
    std::string svg;
    int width = 0;
    int height = 0;
    std::array<int, 4> slice{}; ///< Nine-slice borders: left, top, right, bottom.
};

/// All SVG sources. Cuts each sprite and texture out as a document of its own, with copies of the gradients and
/// symbols it uses. An id is looked for in its own sheet, then in the shared sheets and among the sprites.
class SvgLibrary {
public:
    /// Takes a sheet (Art/<Atlas>/...) or a stand-alone texture (any other path).
    void Add(const Source& source);

    std::vector<std::string> AtlasNames() const;
    std::vector<Drawing> SpritesOf(const std::string& atlas) const;

    std::vector<std::string> TexturePaths() const;
    Drawing TextureAt(const std::string& path) const;

private:
    struct Sheet {
        Element root;
        std::map<std::string, const Element*> ids;
    };
    struct Definition {
        const Sheet* sheet;
        const Element* element;
    };
    class Cutter;

    void Index(Sheet& sheet, const Element& element, const std::string& atlas);
    Definition Resolve(const std::string& id, const Sheet& from, const Element& user) const;

    std::deque<Sheet> mSheets;
    std::map<std::string, Definition> mGlobals;
    std::map<std::string, std::vector<Definition>> mAtlases;
    std::map<std::string, Definition> mTextures;
};

} // namespace vexa::pack
