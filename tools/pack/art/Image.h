#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::pack {

struct Drawing;

/// Pixels with straight (not premultiplied) alpha, top row first.
class Image {
public:
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Image(int width, int height) : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height) {}

    /// Draws at one pixel to the unit. The colours run on a little into the transparent pixels around them, so that
    /// filtering does not mix black into the edges.
    static Image Draw(const Drawing& drawing);

    /// Copies `image` to (x, y) and repeats its outermost pixels `border` times around it.
    void Paste(const Image& image, int x, int y, int border);

    const Pixel& At(int x, int y) const { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    std::string ToPng() const;

private:
    Pixel& Edit(int x, int y) { return mPixels[static_cast<size_t>(y) * mWidth + x]; }
    void BleedColors();
    bool TakeNeighbourColor(int x, int y, const std::vector<bool>& colored);

    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

} // namespace vexa::pack
