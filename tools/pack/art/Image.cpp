/*
 * Turns an SVG drawing into pixels and pixels into a PNG. Draw has librsvg render onto a Cairo
 * surface, converts the result to straight alpha, and then gives nearly outlying transparent
 * pixels the colours of their neighbours. Paste copies finished images onto a larger one, and
 * ToPng encodes either kind. The bleeding has to come after the conversion, because premultiplied
 * pixels cannot hold a colour at zero alpha.
 */
#include "pack/art/Image.h"

#include "pack/art/SvgLibrary.h"
#include "platform/base/UniqueHandle.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>

namespace vexa::pack {
namespace {

// One pass carries the colours one pixel further, so this is also the number of passes.
constexpr int kBleedPixels = 3;

[[noreturn]] void FailToDraw(const Drawing& drawing, GError* cause) {
    // Takes ownership of the cause, which may be null. The message is copied into the exception
    // before the handle frees it.
    const UniqueHandle<GError, g_error_free> error(cause);
    throw SourceError(drawing.place, "cannot draw '" + drawing.name + "': " + (error ? error->message : "no memory"));
}

/// Cairo's pixels are premultiplied ARGB words.
std::vector<uint32_t> Render(const Drawing& drawing) {
    GError* error = nullptr;
    const UniqueHandle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!svg)
        FailToDraw(drawing, error);

    // Cairo draws straight into this memory, so it is declared before the surface and outlives it.
    // The canvas in turn goes before the surface.
    std::vector<uint32_t> words(static_cast<size_t>(drawing.width) * drawing.height);
    const UniqueHandle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                            drawing.width, drawing.height, drawing.width * sizeof(uint32_t)));
    const UniqueHandle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.width), static_cast<double>(drawing.height)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error))
        FailToDraw(drawing, error);
    // Cairo may hold back drawing until a flush, so the words are complete only after this.
    cairo_surface_flush(surface.get());
    return words;
}

// Divides by alpha, rounding to nearest: a red of 64 at alpha 128 becomes (64 * 255 + 64) / 128 =
// 128. The cap at 255 covers a channel that exceeds its alpha.
Image::Pixel Straighten(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Image Image::Draw(const Drawing& drawing) {
    Image image(drawing.width, drawing.height);
    std::ranges::transform(Render(drawing), image.mPixels.begin(), Straighten);
    image.BleedColors();
    return image;
}

void Image::BleedColors() {
    std::vector<bool> colored(mPixels.size());
    for (size_t i = 0; i < mPixels.size(); ++i)
        colored[i] = mPixels[i].a != 0;
    for (int pass = 0; pass < kBleedPixels; ++pass) {
        // The pass reads the old marks and writes new ones. With a single set, a colour would run
        // along a whole row in one pass.
        std::vector<bool> grown = colored;
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x)
                if (!colored[y * mWidth + x])
                    grown[y * mWidth + x] = TakeNeighbourColor(x, y, colored);
        colored = std::move(grown);
    }
}

// Gives the pixel the mean colour of its coloured neighbours, up to eight, and tells whether there
// were any. Alpha stays 0, so the visible shape does not change.
bool Image::TakeNeighbourColor(int x, int y, const std::vector<bool>& colored) {
    int red = 0, green = 0, blue = 0, count = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, mHeight - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, mWidth - 1); ++column) {
            if (!colored[row * mWidth + column])
                continue;
            const Pixel& neighbour = At(column, row);
            red += neighbour.r;
            green += neighbour.g;
            blue += neighbour.b;
            ++count;
        }
    }
    if (count == 0)
        return false;
    const auto mean = [&](int sum) { return static_cast<uint8_t>(sum / count); };
    Edit(x, y) = {mean(red), mean(green), mean(blue), 0};
    return true;
}

// The target needs room for the border on all sides, as Edit does not check its range; PlaceOn
// reserves it. With a border of 4 and an image 10 wide, columns -4 to 13 are written: those below
// 0 repeat column 0 and those above 9 repeat column 9.
void Image::Paste(const Image& image, int x, int y, int border) {
    for (int row = -border; row < image.mHeight + border; ++row)
        for (int column = -border; column < image.mWidth + border; ++column)
            Edit(x + column, y + row) =
                image.At(std::clamp(column, 0, image.mWidth - 1), std::clamp(row, 0, image.mHeight - 1));
}

std::string Image::ToPng() const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = mWidth;
    png.height = mHeight;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // This is an upper bound. The call below replaces it with the size written, to which the bytes
    // are then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, mPixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
    return bytes.substr(0, size);
}

} // namespace vexa::pack
