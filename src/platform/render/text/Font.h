#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexa {

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< Pixels from the pen to the left edge.
    int top = 0;  ///< Pixels from the baseline up to the top edge.
    std::vector<std::uint8_t> coverage;
};

/// One typeface file. Its measures are in ems, so text is laid out alike at every window size.
class Font {
public:
    /// A file that cannot be read gives a font without glyphs.
    Font(std::string file, int faceIndex);
    ~Font();

    /// The glyph of a character; 0 when the font has none.
    std::uint32_t GlyphOf(char32_t character) const;
    float Advance(std::uint32_t glyph) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(char32_t left, char32_t right) const;

    /// Draws a glyph with an em of the given width and height in pixels.
    GlyphBitmap Rasterize(std::uint32_t glyph, int emWidth, int emHeight) const;

private:
    struct Libraries;
    std::unique_ptr<Libraries> mLibraries;
};

} // namespace vexa
