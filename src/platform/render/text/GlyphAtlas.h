#pragma once

#include "platform/render/ImageRegion.h"
#include "platform/render/text/Fonts.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace vexa {

class Renderer;
struct TextLayout;

/// Keeps the glyphs that have been drawn, each at the size it appears on the screen, packed into textures.
class GlyphAtlas {
public:
    struct Entry {
        ImageRegion image;
        Rect bounds; ///< In ems from the pen; empty for a glyph without ink.
    };

    explicit GlyphAtlas(Renderer& renderer) : mRenderer(renderer) {}

    /// The glyph for an em of about that many pixels. Valid until `Trim`.
    const Entry& Find(const Glyph& glyph, float pixelsPerEm);
    /// Makes every glyph of the text at that size ready for `Find`.
    void Prepare(const TextLayout& layout, float pixelsPerEm);

    /// Starts afresh when sizes no longer in use have piled up. To be called between frames.
    void Trim();

private:
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        int em;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    const Entry& Add(const Key& key);
    void AddDigitsBeside(const Key& key);
    /// The top-left corner of a free area on the last page.
    glm::ivec2 Allocate(int width, int height);

    Renderer& mRenderer;
    std::unordered_map<Key, Entry, KeyHash> mEntries;
    std::vector<std::shared_ptr<Texture>> mPages;
    glm::ivec2 mCursor{};
    int mShelfHeight = 0;
};

} // namespace vexa
