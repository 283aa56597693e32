#pragma once

#include "platform/render/ImageRegion.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vexa {

class SpriteIndex;
struct SpriteEntry;

/// Finds sprites by name. An atlas page is loaded when one of its sprites is first drawn, and then stays.
class Atlases {
public:
    static Atlases& Get();

    /// A sprite's own size in design units; none when there is no such sprite.
    std::optional<Vec2> SizeOf(const std::string& name);
    /// The sprite, valid for as long as the engine; null when there is none.
    const ImageRegion* Find(const std::string& name);

    /// A stand-alone texture, shared with whoever else is showing it; null for "" and for one that cannot be loaded.
    /// The last few asked for stay loaded when nothing shows them, so that a screen opened again finds its pictures
    /// decoded and with the graphics driver.
    std::shared_ptr<Texture> LoadTexture(const std::string& path);

    /// Makes a texture a sprite of its own, for pictures that are not among the assets.
    void Add(const std::string& name, std::shared_ptr<const Texture> texture, float slice = 0);

private:
    const SpriteEntry* Entry(const std::string& name);
    const Texture* Page(int number);
    std::shared_ptr<Texture> Shared(const std::string& path);

    std::optional<std::shared_ptr<SpriteIndex>> mIndex;
    std::unordered_map<int, std::shared_ptr<const Texture>> mPages;
    std::unordered_map<std::string, std::weak_ptr<Texture>> mTextures;
    std::vector<std::shared_ptr<Texture>> mRecent; ///< The latest first.
    std::vector<std::shared_ptr<const Texture>> mAdded;
    std::unordered_map<std::string, ImageRegion> mRegions;
};

} // namespace vexa
