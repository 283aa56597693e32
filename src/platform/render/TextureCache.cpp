#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"

#include <SDL_opengl.h>
#include <SDL_video.h>

namespace vexa {

namespace {

// The art is made for 1080 x 1920 and most windows are half that or less. The padding in the atlases allows two
// halvings.
constexpr int kSmallestMipLevel = 2;
// A level is only ever shrunk, never enlarged, which keeps edges crisp.
constexpr float kMipBias = -0.45f;

template <class Function>
Function* FindGl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps, but it lends its textures to OpenGL. With any other driver this does nothing.
void AddMipmaps(SDL_Texture& texture) {
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    auto* setParameter = FindGl<decltype(glTexParameterf)>("glTexParameterf");
    auto* generate = FindGl<void(GLenum)>("glGenerateMipmap");
    if (setParameter && generate && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        generate(GL_TEXTURE_2D);
    }
    SDL_GL_UnbindTexture(&texture);
}

} // namespace

SDL_Texture* TextureCache::Find(const Texture& texture) {
    Entry& entry = mEntries[&texture];
    // An expired entry belonged to an earlier texture at the same address.
    if (entry.owner.expired()) {
        entry = {texture.weak_from_this(), nullptr};
        Guard([&] { entry.copy = Create(texture); });
    }
    return entry.copy.get();
}

void TextureCache::Write(const Texture& texture, int x, int y, Bitmap bitmap) {
    if (SDL_Texture* target = Find(texture))
        Upload(*target, x, y, std::move(bitmap));
}

void TextureCache::DropUnused() {
    std::erase_if(mEntries, [](const auto& entry) { return entry.second.owner.expired(); });
}

SdlTexture TextureCache::Create(const Texture& texture) {
    SdlTexture copy(SDL_CreateTexture(&mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                      texture.Height()));
    if (!copy)
        throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    if (texture.HasPixels()) {
        Upload(*copy, 0, 0, texture.Pixels());
        AddMipmaps(*copy);
    }
    return copy;
}

void TextureCache::Upload(SDL_Texture& target, int x, int y, Bitmap bitmap) {
    void* pixels = bitmap.pixels.data();
    if (mPremultiplied)
        SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, pixels, bitmap.Pitch(),
                             SDL_PIXELFORMAT_ARGB8888, pixels, bitmap.Pitch());
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(&target, &area, pixels, bitmap.Pitch());
    ++mUploadCount;
}

} // namespace vexa
