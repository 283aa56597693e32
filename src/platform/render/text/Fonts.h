#pragma once

#include "platform/render/text/Font.h"

#include <array>
#include <memory>

namespace vexa {

enum class FontWeight { ExtraBold, SemiBold };

/// Chinese, Japanese and Korean share characters but draw some of them differently.
/// The values are the faces' places in the font collection.
enum class HanStyle { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

/// A character's shape in the font that has it.
struct Glyph {
    const Font* font = nullptr;
    std::uint32_t index = 0;

    bool IsMissing() const { return index == 0; }
};

/// The game's typefaces: Inter, and Noto Sans CJK for whatever Inter lacks. Each is opened when first needed.
class Fonts {
public:
    static Fonts& Get();

    Glyph Find(char32_t character, FontWeight weight);

    /// Applies to texts set from now on.
    void SetHanStyle(HanStyle style) { mHanStyle = style; }

private:
    const Font& Main(FontWeight weight);
    const Font& Fallback();

    std::array<std::unique_ptr<Font>, 2> mMain;
    std::array<std::unique_ptr<Font>, 4> mFallbacks;
    HanStyle mHanStyle = HanStyle::SimplifiedChinese;
};

} // namespace vexa
