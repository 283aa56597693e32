/*
 * Parses the sprite list line by line into pages and sprites, and indexes the sprites by name for
 * Find.
 */
#include "platform/assets/SpriteIndex.h"

#include <sstream>

namespace vexa {

// Each line is "page WIDTH HEIGHT PATH", or "sprite X Y WIDTH HEIGHT LEFT TOP RIGHT BOTTOM NAME" for the page above it.
std::shared_ptr<SpriteIndex> SpriteIndex::FromBytes(const std::string& bytes, const std::string& path) {
    auto index = std::make_shared<SpriteIndex>();
    std::istringstream lines(bytes);
    // Keeps the process's locale from changing how numbers are read.
    lines.imbue(std::locale::classic());
    for (std::string kind; lines >> kind;) {
        if (kind == "page") {
            SpritePage& page = index->mPages.emplace_back();
            // Taking the rest of the line lets a path contain spaces.
            std::getline(lines >> page.width >> page.height >> std::ws, page.path);
        } else {
            SpriteEntry& sprite = index->mSprites.emplace_back();
            // The latest page is the sprite's: 1 after two pages. Before any page this gives -1,
            // and the check below throws.
            sprite.page = static_cast<int>(index->mPages.size()) - 1;
            lines >> sprite.x >> sprite.y >> sprite.width >> sprite.height;
            lines >> sprite.left >> sprite.top >> sprite.right >> sprite.bottom;
            std::getline(lines >> std::ws, sprite.name);
            // When a name comes twice, Find gives the later sprite, though both stay in the list.
            index->mByName[sprite.name] = index->mSprites.size() - 1;
        }
        if (!lines || index->mPages.empty())
            throw std::runtime_error(path + " is damaged");
    }
    return index;
}

const SpriteEntry* SpriteIndex::Find(const std::string& name) const {
    const auto found = mByName.find(name);
    return found == mByName.end() ? nullptr : &mSprites[found->second];
}

} // namespace vexa
