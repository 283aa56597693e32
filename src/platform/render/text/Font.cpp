/*
 * Measures glyphs with HarfBuzz and draws them with FreeType, both from the same font file and
 * face index, so a glyph number from one is valid in the other. The constructor sets up the
 * measuring side and keeps the file name; the first Rasterize opens the file again for drawing.
 * Measures leave here in ems, bitmaps in pixels. Const methods still fill the caches behind
 * mLibraries.
 */
#include "platform/render/text/Font.h"

#include "platform/base/Log.h"
#include "platform/base/UniqueHandle.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

namespace vexa {

namespace {

// Characters are placed one by one, so the shaper must not merge or swap the pair it is asked about.
constexpr std::array<hb_feature_t, 3> kPairFeatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'c', 'm', 'p'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

} // namespace

/// HarfBuzz measures; FreeType draws, and is not started until something is drawn.
struct Font::Libraries {
    std::string file;
    int faceIndex = 0;
    float emsPerUnit = 0;
    UniqueHandle<hb_font_t, hb_font_destroy> shaper;
    std::unordered_map<std::uint64_t, float> kerning;
    UniqueHandle<FT_LibraryRec_, FT_Done_FreeType> freeType;
    // Declared after the library so that it is destroyed first: closing FreeType frees its faces
    // as well.
    UniqueHandle<FT_FaceRec_, FT_Done_Face> outlines;

    // Returns null when the face cannot be opened. The library is kept even then, so later calls
    // return null at once without trying the file again.
    FT_Face Outlines() {
        FT_Library library = nullptr;
        if (!freeType && FT_Init_FreeType(&library) == 0) {
            freeType.reset(library);
            FT_Face face = nullptr;
            if (FT_New_Face(library, file.c_str(), faceIndex, &face) == 0)
                outlines.reset(face);
        }
        return outlines.get();
    }

    // Kerning is the left glyph's advance when shaped with its neighbour, less its advance alone.
    // In a font of 1000 units per em, 550 against 600 gives -0.05 em.
    float ShapePair(char32_t left, char32_t right) const {
        const std::array<std::uint32_t, 2> pair{left, right};
        const UniqueHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), kPairFeatures.data(), kPairFeatures.size());
        // If the pair did not stay two glyphs, the first advance no longer belongs to the left
        // character alone.
        if (hb_buffer_get_length(buffer.get()) != pair.size())
            return 0;
        const hb_codepoint_t glyph = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        const hb_position_t advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
        return static_cast<float>(advance - hb_font_get_glyph_h_advance(shaper.get(), glyph)) * emsPerUnit;
    }
};

Font::Font(std::string file, int faceIndex) : mLibraries(std::make_unique<Libraries>()) {
    // For an unreadable file HarfBuzz hands back an empty blob and a face without glyphs, so the
    // steps below still work and each lookup finds glyph 0.
    const UniqueHandle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const UniqueHandle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), static_cast<unsigned>(faceIndex)));
    if (hb_face_get_glyph_count(face.get()) == 0)
        Log::Error("cannot read the font {}", file);
    mLibraries->file = std::move(file);
    mLibraries->faceIndex = faceIndex;
    // A new HarfBuzz font is scaled to its units per em, so advances come in font units: at 1000
    // per em, 600 becomes 0.6. The font holds its own reference to the face, which may be released
    // here.
    mLibraries->emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(face.get()));
    mLibraries->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

std::uint32_t Font::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(mLibraries->shaper.get(), character, &glyph) != 0 ? glyph : 0;
}

float Font::Advance(std::uint32_t glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(mLibraries->shaper.get(), glyph)) * mLibraries->emsPerUnit;
}

float Font::Kerning(char32_t left, char32_t right) const {
    // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries. Each
    // pair is shaped once, and a result of 0 is remembered too.
    const auto [entry, isNew] = mLibraries->kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew)
        entry->second = mLibraries->ShapePair(left, right);
    return entry->second;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int emWidth, int emHeight) const {
    FT_Face face = mLibraries->Outlines();
    if (!face || FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(emWidth), static_cast<FT_UInt>(emHeight)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    // This bitmap belongs to the face and is overwritten by the next glyph loaded, hence the copy.
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width),
                       static_cast<int>(source.rows),
                       face->glyph->bitmap_left,
                       face->glyph->bitmap_top,
                       {}};
    for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
        // Rows may be padded, so the step between them is the pitch while only the width is
        // copied. A space has no rows and leaves the coverage empty.
        const std::uint8_t* first = source.buffer + row * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

} // namespace vexa
