/*
 * Packs sprites onto texture pages, draws the pages and lists where each sprite went. LayOutAtlas
 * sorts the sprites and offers each to the pages in turn, with one Skyline per page that tracks
 * the free space. Positions are fixed there, so a page can later be drawn and the index written
 * independently of each other.
 */
#include "pack/art/Atlas.h"

#include <fmt/format.h>

#include <algorithm>

namespace vexa::pack {
namespace {

/// The height filled so far in each column of a page. A box goes wherever it ends up highest.
class Skyline {
public:
    struct Spot {
        int x, y;
    };

    std::optional<Spot> Place(int width, int height) {
        std::optional<Spot> best;
        for (int x = 0; x + width <= AtlasPage::kMaxWidth; ++x) {
            // A column as full as the one to its left cannot do better: the box one step left
            // would rest on the same heights or lower ones.
            if (x > 0 && mFilled[x] == mFilled[x - 1])
                continue;
            const int y = *std::max_element(mFilled.begin() + x, mFilled.begin() + x + width);
            // Only a strictly higher spot replaces the best, so the leftmost wins a tie.
            if (y + height <= AtlasPage::kMaxHeight && (!best || y < best->y))
                best = Spot{x, y};
        }
        // What lies between the box and lower columns under it is given up, since a column knows
        // only one height.
        if (best)
            std::fill_n(mFilled.begin() + best->x, width, best->y + height);
        return best;
    }

private:
    std::array<int, AtlasPage::kMaxWidth> mFilled{};
};

// Reserves the border on all sides: a sprite of 32 by 32 takes a box of 40 by 40, and in the box
// at (0, 0) it sits at (4, 4). The sprite is moved from only on success, so the caller can offer
// it to the next page after a failure.
bool PlaceOn(AtlasPage& page, Skyline& skyline, Drawing& sprite) {
    const int width = sprite.width + 2 * AtlasPage::kBorder;
    const int height = sprite.height + 2 * AtlasPage::kBorder;
    const std::optional<Skyline::Spot> spot = skyline.Place(width, height);
    if (!spot)
        return false;
    page.width = std::max(page.width, spot->x + width);
    page.height = std::max(page.height, spot->y + height);
    page.sprites.push_back({std::move(sprite), spot->x + AtlasPage::kBorder, spot->y + AtlasPage::kBorder});
    return true;
}

} // namespace

Image AtlasPage::Draw() const {
    Image image(width, height);
    for (const Placed& sprite : sprites)
        image.Paste(Image::Draw(sprite.drawing), sprite.x, sprite.y, kBorder);
    return image;
}

std::string AtlasPage::Content() const {
    std::string content = fmt::format("{} {}\n", width, height);
    for (const Placed& sprite : sprites)
        content += fmt::format("{} {} {}", sprite.x, sprite.y, sprite.drawing.svg);
    return content;
}

std::vector<AtlasPage> LayOutAtlas(const std::string& atlas, std::vector<Drawing> sprites) {
    // Tall sprites go first, so that neighbours are of similar height and little space is lost.
    // Equal sizes keep their given order, which keeps the layout the same from build to build.
    std::ranges::stable_sort(sprites, std::greater(), [](const Drawing& d) { return std::pair(d.height, d.width); });
    std::vector<AtlasPage> pages;
    std::vector<Skyline> skylines;
    for (Drawing& sprite : sprites) {
        // The limit is 2040 pixels for either side. It also makes the loop below end, as a box
        // within it fits on an empty page.
        if (std::max(sprite.width, sprite.height) + 2 * AtlasPage::kBorder > AtlasPage::kMaxWidth)
            throw SourceError(sprite.place, "'" + sprite.name + "' is too large for an atlas; make it a texture");
        for (size_t i = 0;; ++i) {
            if (i == pages.size()) {
                pages.push_back({fmt::format("Art/{}_{}", atlas, i), 0, 0, {}});
                skylines.emplace_back();
            }
            if (PlaceOn(pages[i], skylines[i], sprite))
                break;
        }
    }
    return pages;
}

std::string WriteSpriteIndex(const std::vector<AtlasPage>& pages) {
    std::string index;
    for (const AtlasPage& page : pages) {
        index += fmt::format("page {} {} {}\n", page.width, page.height, page.path);
        // These positions are those of the sprite itself, without its border.
        for (const auto& [drawing, x, y] : page.sprites)
            index += fmt::format("sprite {} {} {} {} {} {}\n", x, y, drawing.width, drawing.height,
                                 fmt::join(drawing.slice, " "), drawing.name);
    }
    return index;
}

} // namespace vexa::pack
