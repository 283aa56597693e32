#pragma once

#include "pack/art/Image.h"
#include "pack/art/SvgLibrary.h"

#include <string>
#include <vector>

namespace vexa::pack {

/// One texture of an atlas and the sprites placed on it.
struct AtlasPage {
    struct Placed {
        Drawing drawing;
        int x = 0;
        int y = 0;
    };

    static constexpr int kMaxWidth = 2048;
    static constexpr int kMaxHeight = 4096;
    /// Pixels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
    static constexpr int kBorder = 4;

    std::string path;
    int width = 0;
    int height = 0;
    std::vector<Placed> sprites;

    Image Draw() const;
    /// Everything that the pixels depend on.
    std::string Content() const;
};

/// Places the sprites on as many pages as they need, named "Art/<atlas>_0" and so on.
std::vector<AtlasPage> LayOutAtlas(const std::string& atlas, std::vector<Drawing> sprites);

/// The text of the index that the game's SpriteIndex reads.
std::string WriteSpriteIndex(const std::vector<AtlasPage>& pages);

} // namespace vexa::pack
