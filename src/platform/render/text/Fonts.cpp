/*
 * Chooses the font for a character: the main face of the wanted weight, or else the fallback in
 * the current Han style. Fonts are kept once opened, so the pointers in a Glyph last as long as
 * this object.
 */
#include "platform/render/text/Fonts.h"

#include "platform/engine/Engine.h"

namespace vexa {

Fonts& Fonts::Get() {
    return Engine::Service<Fonts>();
}

Glyph Fonts::Find(char32_t character, FontWeight weight) {
    const Font& main = Main(weight);
    if (const std::uint32_t index = main.GlyphOf(character))
        return {&main, index};
    const Font& fallback = Fallback();
    // The index may be 0 here as well, which marks the glyph as missing.
    return {&fallback, fallback.GlyphOf(character)};
}

const Font& Fonts::Main(FontWeight weight) {
    std::unique_ptr<Font>& font = mMain[static_cast<std::size_t>(weight)];
    if (!font)
        font = std::make_unique<Font>(weight == FontWeight::ExtraBold ? VEXA_FONT_EXTRA_BOLD : VEXA_FONT_SEMI_BOLD, 0);
    return *font;
}

const Font& Fonts::Fallback() {
    const HanStyle style = mHanStyle();
    std::unique_ptr<Font>& font = mFallbacks[static_cast<std::size_t>(style)];
    if (!font)
        font = std::make_unique<Font>(VEXA_FONT_CJK, static_cast<int>(style));
    return *font;
}

} // namespace vexa
