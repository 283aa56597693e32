#include "platform/render/TextureCache.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cstdint>

#include <malloc.h>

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

/// Each pixel the mean of the four under it; the last row or column stands in for a missing one.
Bitmap HalfSize(const Bitmap& from) {
    Bitmap half(std::max(from.width / 2, 1), std::max(from.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int top = std::min(2 * y, from.height - 1);
        const int bottom = std::min(2 * y + 1, from.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, from.width - 1);
            const int right = std::min(2 * x + 1, from.width - 1);
            const std::uint32_t corners[] = {from.At(left, top), from.At(right, top), from.At(left, bottom),
                                             from.At(right, bottom)};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 2;
                for (const std::uint32_t corner : corners)
                    sum += corner >> shift & 0xFF;
                mean |= (sum / 4) << shift;
            }
            half.At(x, y) = mean;
        }
    }
    return half;
}

/// SDL has no mipmaps, but it lends its textures to OpenGL. The levels are made here rather than by the driver, which
/// on the CPU's OpenGL takes a tenth of a second and more for each new size of texture. With any other driver this does
/// nothing.
void AddMipmaps(SDL_Texture& texture, Bitmap level) {
    if (SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    auto* setParameter = FindGl<decltype(glTexParameterf)>("glTexParameterf");
    auto* setStore = FindGl<decltype(glPixelStorei)>("glPixelStorei");
    auto* fill = FindGl<decltype(glTexImage2D)>("glTexImage2D");
    if (setParameter && setStore && fill) {
        setStore(GL_UNPACK_ROW_LENGTH, 0);
        for (int index = 1; index <= kSmallestMipLevel; ++index) {
            level = HalfSize(level);
            fill(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 level.pixels.data());
        }
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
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
        Upload(*target, x, y, bitmap);
}

void TextureCache::Adopt(const Texture& texture, SdlTexture copy) {
    mEntries[&texture] = {texture.weak_from_this(), std::move(copy)};
}

void TextureCache::DropUnused() {
    // The driver frees a dropped copy into the C library's heap, which keeps the pages; giving the free ones back
    // after a screen's pictures have gone keeps the resident memory from creeping up level after level.
    if (std::erase_if(mEntries, [](const auto& entry) { return entry.second.owner.expired(); }) > 0)
        malloc_trim(0);
}

SdlTexture TextureCache::Create(const Texture& texture) {
    SdlTexture copy(SDL_CreateTexture(&mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, texture.Width(),
                                      texture.Height()));
    if (!copy)
        throw std::runtime_error(fmt::format("cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
    if (texture.HasPixels()) {
        Bitmap pixels = texture.Pixels();
        texture.NoteOpaque(std::ranges::all_of(pixels.pixels, [](std::uint32_t pixel) { return pixel >= 0xFF000000; }));
        Upload(*copy, 0, 0, pixels);
        AddMipmaps(*copy, std::move(pixels));
    }
    return copy;
}

void TextureCache::Upload(SDL_Texture& target, int x, int y, Bitmap& bitmap) {
    void* pixels = bitmap.pixels.data();
    if (mPremultiplied)
        SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, pixels, bitmap.Pitch(),
                             SDL_PIXELFORMAT_ARGB8888, pixels, bitmap.Pitch());
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(&target, &area, pixels, bitmap.Pitch());
    ++mUploadCount;
}

} // namespace vexa
