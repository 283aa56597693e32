#pragma once

#include "platform/base/UniqueHandle.h"
#include "platform/render/Texture.h"

#include <memory>
#include <unordered_map>

#include <SDL_render.h>

namespace vexa {

using SdlTexture = UniqueHandle<SDL_Texture, SDL_DestroyTexture>;

/// The graphics driver's copies of textures. One is made at first use and dropped once its texture is gone.
class TextureCache {
public:
    TextureCache(SDL_Renderer& renderer, bool premultiplied) : mRenderer(renderer), mPremultiplied(premultiplied) {}

    /// Null when the texture is damaged, which is logged once.
    SDL_Texture* Find(const Texture& texture);
    void Write(const Texture& texture, int x, int y, Bitmap bitmap);
    /// Makes `copy` the driver's copy of a texture that has no pixels of its own, such as one that is drawn on.
    void Adopt(const Texture& texture, SdlTexture copy);
    void DropUnused();

    /// How many times pixels have been sent to the driver.
    int UploadCount() const { return mUploadCount; }

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        SdlTexture copy;
    };

    SdlTexture Create(const Texture& texture);
    /// Premultiplies the bitmap, if the renderer wants that, and sends it.
    void Upload(SDL_Texture& target, int x, int y, Bitmap& bitmap);

    SDL_Renderer& mRenderer;
    bool mPremultiplied;
    std::unordered_map<const Texture*, Entry> mEntries;
    int mUploadCount = 0;
};

} // namespace vexa
