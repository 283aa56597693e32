#pragma once

#include "platform/render/text/Font.h"

#include <array>
#include <functional>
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

    /// The source is asked whenever such a character is laid out, so it can follow the player's language.
    void SetHanStyleSource(std::function<HanStyle()> source) { mHanStyle = std::move(source); }

private:
    const Font& Main(FontWeight weight);
    const Font& Fallback();

    std::array<std::unique_ptr<Font>, 2> mMain;
    std::array<std::unique_ptr<Font>, 4> mFallbacks;
    std::function<HanStyle()> mHanStyle = [] { return HanStyle::SimplifiedChinese; };
};

} // namespace vexa
