#pragma once

#include "platform/assets/AssetLayout.h"
#include "platform/assets/AssetType.h"

#include <unordered_map>
#include <vector>

namespace vexa {

/// One texture of an atlas.
struct SpritePage {
    std::string path;
    int width = 0;
    int height = 0;
};

/// Where a sprite lies on its page, in pixels from the top left. A pixel is a design unit.
struct SpriteEntry {
    std::string name;
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    /// Nine-slice borders; all 0 for a plain sprite.
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// The names and places of all sprites, as the asset build laid them out.
class SpriteIndex final : public Asset {
public:
    static constexpr const char* kPath = AssetLayout::kSpriteIndex;
    static constexpr const char* kExtension = ".asset";
    static std::shared_ptr<SpriteIndex> FromBytes(const std::string& bytes, const std::string& path);

    const std::vector<SpritePage>& Pages() const { return mPages; }
    const std::vector<SpriteEntry>& Sprites() const { return mSprites; }
    const SpriteEntry* Find(const std::string& name) const;

private:
    std::vector<SpritePage> mPages;
    std::vector<SpriteEntry> mSprites;
    std::unordered_map<std::string, size_t> mByName;
};

} // namespace vexa
