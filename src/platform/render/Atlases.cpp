/*
 * Turns sprite names into regions of atlas pages, and paths into shared textures. A name is sought
 * among the regions already built or added, and only then in the sprite index, which is loaded by
 * the first lookup that needs it. Pages and stand-alone textures go through one table of weak
 * pointers, so a path is not loaded again while somebody holds its texture.
 */
#include "platform/render/Atlases.h"

#include "platform/assets/AssetLibrary.h"
#include "platform/assets/SpriteIndex.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace vexa {

namespace {

/// As many as the home page shows, its map included, so that coming back to it finds them all.
constexpr std::size_t kRecentPictures = 16;

// Entries count y down from the page's top, so the bottom edge has the larger v: a 30 by 40 sprite
// at (10, 20) of a 100 by 100 page runs from (0.1, 0.6) to (0.4, 0.2).
ImageRegion RegionOf(const SpriteEntry& entry, const Texture& page) {
    return {.texture = &page,
            .uvBottomLeft = Vec2(entry.x, entry.y + entry.height) / page.Size(),
            .uvTopRight = Vec2(entry.x + entry.width, entry.y) / page.Size(),
            .size = Vec2(entry.width, entry.height),
            .sliceBottomLeft = Vec2(entry.left, entry.bottom),
            .sliceTopRight = Vec2(entry.right, entry.top)};
}

} // namespace

Atlases& Atlases::Get() {
    return Engine::Service<Atlases>();
}

std::optional<Vec2> Atlases::SizeOf(const std::string& name) {
    if (const auto known = mRegions.find(name); known != mRegions.end())
        return known->second.size;
    // The index alone gives the size, so measuring a sprite loads no page.
    const SpriteEntry* entry = Entry(name);
    return entry ? std::optional(Vec2(entry->width, entry->height)) : std::nullopt;
}

const ImageRegion* Atlases::Find(const std::string& name) {
    if (const auto known = mRegions.find(name); known != mRegions.end())
        return &known->second;
    const SpriteEntry* entry = Entry(name);
    const Texture* page = entry ? Page(entry->page) : nullptr;
    // An unordered_map does not move its elements when it grows, so pointers handed out earlier
    // stay good.
    return page ? &mRegions.emplace(name, RegionOf(*entry, *page)).first->second : nullptr;
}

std::shared_ptr<Texture> Atlases::LoadTexture(const std::string& path) {
    std::shared_ptr<Texture> texture = Shared(path);
    if (texture) {
        // Taking the texture out first keeps it from filling two places when it is asked for
        // again.
        std::erase(mRecent, texture);
        mRecent.insert(mRecent.begin(), texture);
        if (mRecent.size() > kRecentPictures)
            mRecent.pop_back();
    }
    return texture;
}

std::shared_ptr<Texture> Atlases::Shared(const std::string& path) {
    if (path.empty())
        return nullptr;
    // The weak pointer is empty for a new path, an expired texture and a failed load alike, so
    // each of these loads again.
    std::shared_ptr<Texture> texture = mTextures[path].lock();
    if (!texture)
        mTextures[path] = texture = AssetLibrary::Get().Load<Texture>(path);
    return texture;
}

void Atlases::Add(const std::string& name, std::shared_ptr<const Texture> texture, float slice) {
    mRegions[name] = {.texture = texture.get(),
                      .size = texture->Size(),
                      .sliceBottomLeft = Vec2(slice),
                      .sliceTopRight = Vec2(slice)};
    // The region holds a bare pointer; this list is what keeps the texture alive.
    mAdded.push_back(std::move(texture));
}

const SpriteEntry* Atlases::Entry(const std::string& name) {
    // The outer optional records that loading was tried, so an index that came back null is not
    // asked for again.
    if (!mIndex)
        mIndex = AssetLibrary::Get().Load<SpriteIndex>(SpriteIndex::kPath);
    return *mIndex ? (*mIndex)->Find(name) : nullptr;
}

// Needs the index, so it is called only once `Entry` has found something. A page that came back
// null is remembered as such.
const Texture* Atlases::Page(int number) {
    const auto [page, isNew] = mPages.try_emplace(number);
    if (isNew)
        page->second = Shared((*mIndex)->Pages().at(number).path);
    return page->second.get();
}

} // namespace vexa
