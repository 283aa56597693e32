/*
 * Draws glyphs on demand and packs them into texture pages, keeping one entry per font, glyph and
 * em size. Find rounds the size, looks the entry up and, on a miss, has the glyph rasterized,
 * given a margin, placed by Allocate and written to the last page. Entries point at page textures,
 * so Trim drops both together, and references from Find end there.
 */
#include "platform/render/text/GlyphAtlas.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/text/TextLayout.h"

#include <algorithm>
#include <array>

namespace vexa {

namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kMostPages = 2;
/// Clear pixels round a glyph. The quad takes in one of them, so filtering never reaches a neighbour.
constexpr int kMargin = 2;

/// Small text is drawn at its exact size. Larger text shares a few sizes, so a label that swells needs few new glyphs.
constexpr int kLargestExactEm = 32;
constexpr std::array kSharedEms{36, 42, 48, 56, 66, 78, 92, 110, 132, 160, 200, 256};
constexpr int kSmallestEm = 8;

// For example, 5 becomes 8, 20.4 becomes 20, 33 becomes 36 and 300 becomes 256. Shared sizes round
// up, so up to the largest of them a glyph is shrunk on screen and not stretched.
int EmFor(float pixelsPerEm) {
    if (pixelsPerEm < kLargestExactEm + 0.5f)
        return std::max(kSmallestEm, static_cast<int>(std::lround(pixelsPerEm)));
    const auto larger = std::ranges::find_if(kSharedEms, [&](int em) { return static_cast<float>(em) >= pixelsPerEm; });
    return larger == kSharedEms.end() ? kSharedEms.back() : *larger;
}

Bitmap WhiteWithMargin(const GlyphBitmap& glyph) {
    // The clear pixels are white too, so filtering at an edge fades the alpha without darkening
    // the colour.
    constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
    Bitmap bitmap(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin, kClearWhite);
    auto coverage = glyph.coverage.begin();
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            bitmap.At(x + kMargin, y + kMargin) |= std::uint32_t{*coverage++} << 24;
    return bitmap;
}

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    // The em is at most 256 and so fits in the nine bits below the glyph.
    return std::hash<const Font*>{}(key.font) ^ (std::size_t{key.glyph} << 9 | static_cast<std::size_t>(key.em));
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Glyph& glyph, float pixelsPerEm) {
    const Key key{glyph.font, glyph.index, EmFor(pixelsPerEm)};
    if (const auto known = mEntries.find(key); known != mEntries.end())
        return known->second;
    // If the glyph is itself a digit, this has already added it, and Add returns that entry.
    AddDigitsBeside(key);
    return Add(key);
}

void GlyphAtlas::Prepare(const TextLayout& layout, float pixelsPerEm) {
    for (const PlacedGlyph& placed : layout.glyphs)
        Find(placed.glyph, pixelsPerEm);
}

void GlyphAtlas::Trim() {
    if (mPages.size() <= kMostPages)
        return;
    // The cursor needs no reset, because Allocate starts at the corner whenever there are no
    // pages.
    mEntries.clear();
    mPages.clear();
}

// One digit brings the other nine, so a number that changes in the thick of play uploads nothing.
void GlyphAtlas::AddDigitsBeside(const Key& key) {
    std::array<std::uint32_t, 10> digits{};
    std::ranges::generate(digits, [&, digit = U'0']() mutable { return key.font->GlyphOf(digit++); });
    if (std::ranges::find(digits, key.glyph) == digits.end())
        return;
    for (const std::uint32_t digit : digits)
        Add({key.font, digit, key.em});
}

const GlyphAtlas::Entry& GlyphAtlas::Add(const Key& key) {
    // The entry exists before drawing, so a glyph without ink keeps its empty entry and is not
    // rasterized again. Later insertions do not move it, as map elements stay in place.
    const auto [place, isNew] = mEntries.try_emplace(key);
    Entry& entry = place->second;
    if (!isNew)
        return entry;

    // Twice the pixels across keep small letters sharp wherever between two pixels they fall.
    const glm::ivec2 em{key.em <= kLargestExactEm ? 2 * key.em : key.em, key.em};
    const GlyphBitmap glyph = key.font->Rasterize(key.glyph, em.x, em.y);
    if (glyph.coverage.empty())
        return entry;

    Bitmap bitmap = WhiteWithMargin(glyph);
    // This may open a new page, so it must come before mPages.back() is used.
    const glm::ivec2 corner = Allocate(bitmap.width, bitmap.height);
    mRenderer.Write(*mPages.back(), corner.x, corner.y, std::move(bitmap));

    // A 20 by 30 glyph has a 24 by 34 bitmap and a 22 by 32 quad. With the corner at (100, 50) the
    // quad starts at (101, 51). Dividing the bounds by the em on each axis undoes the doubled
    // width.
    const Vec2 size(glyph.width + 2, glyph.height + 2);
    const Vec2 topLeft(corner + (kMargin - 1));
    const Vec2 bottomLeft(glyph.left - 1, glyph.top - glyph.height - 1);
    entry.image = {.texture = mPages.back().get(),
                   .uvBottomLeft = (topLeft + Vec2(0, size.y)) / float{kPageSide},
                   .uvTopRight = (topLeft + Vec2(size.x, 0)) / float{kPageSide}};
    entry.bounds = {bottomLeft / Vec2(em), (bottomLeft + size) / Vec2(em)};
    return entry;
}

// Fills shelves from left to right. After a 24 by 34 bitmap the cursor is at (24, 0); when the row
// is full it moves to (0, 34), below the tallest bitmap of that row.
glm::ivec2 GlyphAtlas::Allocate(int width, int height) {
    if (mCursor.x + width > kPageSide)
        mCursor = {0, mCursor.y + std::exchange(mShelfHeight, 0)};
    if (mPages.empty() || mCursor.y + height > kPageSide) {
        mPages.push_back(std::make_shared<Texture>(kPageSide, kPageSide));
        mCursor = {0, 0};
        mShelfHeight = 0;
    }
    mShelfHeight = std::max(mShelfHeight, height);
    return std::exchange(mCursor, mCursor + glm::ivec2(width, 0));
}

} // namespace vexa
