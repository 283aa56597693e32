#pragma once

#include "platform/base/Math.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/Markup.h"

#include <vector>

namespace vexa {

/// How a text is to be set.
struct TextStyle {
    float fontSize = 40;
    FontWeight weight = FontWeight::ExtraBold;
    Vec2 box{0, 0};     ///< The room there is; 0 on an axis means no limit.
    int maxLines = 0;   ///< 0 means no limit.
    float align = 0.5f; ///< Where shorter lines sit: 0 left, 0.5 centred, 1 right.

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen; ///< On the baseline, measured from the bottom-left corner of the text.
    std::optional<Color> color;
};

/// A text broken into lines and made as much smaller as it takes to fit its box.
struct TextLayout {
    /// Shrinking stops here, whether the text fits or not.
    static constexpr float kSmallestFontSize = 16;

    std::vector<PlacedGlyph> glyphs;
    Vec2 size{0, 0};
    float fontSize = 0;
    int lineCount = 0;
    bool fits = true;
    bool hasMissingGlyphs = false;

    static TextLayout Make(const std::vector<StyledCharacter>& text, const TextStyle& style, Fonts& fonts);
};

} // namespace vexa
