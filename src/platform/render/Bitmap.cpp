/*
 * Moves pictures between PNG and plain memory by way of SDL surfaces, which free themselves on
 * every way out, exceptions included. It also multiplies a mask into a picture's alpha.
 */
#include "platform/render/Bitmap.h"

#include "platform/base/UniqueHandle.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace vexa {

using Surface = UniqueHandle<SDL_Surface, SDL_FreeSurface>;

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::DecodePng(std::string_view bytes) {
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "PNG"));
    // A failed decoding is passed on as null, so the one check below covers both steps.
    const Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!converted)
        throw std::runtime_error(fmt::format("damaged picture: {}", SDL_GetError()));

    Bitmap bitmap(converted->w, converted->h);
    // A surface may pad its rows while the bitmap does not, so the copy is given both pitches.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.Pitch());
    return bitmap;
}

void Bitmap::SavePng(const std::string& file) const {
    // SDL has no read-only surface; saving does not write to it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, Pitch(), SDL_PIXELFORMAT_ARGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, SDL_GetError()));
}

void Bitmap::ApplyMask(const Bitmap& mask) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t& pixel = At(x, y);
            // Takes the nearest mask pixel, rounding down, which stays inside the mask: with a
            // mask 50 wide on a bitmap 100 wide, x = 99 reads column 49.
            const std::uint32_t keep = mask.At(x * mask.width / width, y * mask.height / height) >> 24;
            // Alpha 128 under a mask of 128 becomes 128 * 128 / 255 = 64. The colour bits stay as
            // they are because alpha is straight.
            pixel = ((pixel >> 24) * keep / 255) << 24 | (pixel & 0xFFFFFF);
        }
    }
}

} // namespace vexa
