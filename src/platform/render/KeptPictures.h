#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vexa {

/// Pictures made once of images laid over one another, and kept in one texture to be drawn as one quad each: the
/// graphics driver pays for every triangle and every block of pixels it touches, so a brick of nine small quads costs
/// far more than one of one, and two layers over a whole board twice what one does.
class KeptPictures {
public:
    KeptPictures(SDL_Renderer& renderer, TextureCache& textures) : mRenderer(renderer), mTextures(textures) {}

    /// The picture of those layers, in that order, over `size` units and `pixels` pixels. None until it has been
    /// asked for in two pictures running, so that what changes in every picture costs no making; it is made by the
    /// next `Make`.
    std::optional<ImageRegion> Find(std::span<const PictureLayer> layers, Vec2 size, glm::ivec2 pixels);

    /// Makes what has been asked for twice, in a texture of that side, laying the layers with that blending of
    /// premultiplied colours. Only between pictures: the renderer must have nothing gathered, and draws on the window
    /// afterwards.
    void Make(int textureSide, SDL_BlendMode blend);

    /// How many pictures have been made since the start.
    int MadeCount() const { return mMadeCount; }

private:
    struct Key {
        std::vector<const Texture*> textures;
        std::vector<float> numbers; ///< The layers' corners, rectangles and colours, the size and the pixels.
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Request {
        Key key;
        std::vector<PictureLayer> layers;
        Vec2 size{};
        glm::ivec2 pixels{};
    };
    struct Entry {
        ImageRegion picture;
        std::vector<std::weak_ptr<const Texture>> owners;
    };

    static void KeyOf(std::span<const PictureLayer> layers, Vec2 size, glm::ivec2 pixels, Key& key);
    /// The top-left pixel of a free place of that size, or none when the texture is full.
    std::optional<glm::ivec2> Place(glm::ivec2 room);
    void Forget();
    /// False when a texture is gone or damaged.
    bool Draw(const Request& request, glm::ivec2 corner, SDL_BlendMode blend);

    SDL_Renderer& mRenderer;
    TextureCache& mTextures;
    std::shared_ptr<Texture> mTexture; ///< Made at the first `Make`.
    std::unordered_map<Key, Entry, KeyHash> mEntries;
    std::unordered_set<Key, KeyHash> mAskedBefore; ///< Not found in the picture before this one.
    std::unordered_set<Key, KeyHash> mAsked;
    std::vector<Request> mWanted;
    Key mScratch;

    // Places are taken in rows, from the top left; the whole texture is cleared when it is full.
    glm::ivec2 mNextPlace{};
    int mRowHeight = 0;
    int mPicturesSinceCleared = 0;
    int mMadeCount = 0;
};

} // namespace vexa
