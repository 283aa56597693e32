#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// Pixels in memory: 0xAARRGGBB with straight alpha, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// Both throw when they fail.
    static Bitmap DecodePng(std::string_view bytes);
    void SavePng(const std::string& file) const;

    std::uint32_t& At(int x, int y) { return pixels[Index(x, y)]; }
    std::uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
    int Pitch() const { return width * static_cast<int>(sizeof(std::uint32_t)); }

    /// Multiplies the alpha by that of a mask, which is stretched to cover the bitmap.
    void ApplyMask(const Bitmap& mask);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

} // namespace vexa
