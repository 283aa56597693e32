#pragma once

#include "platform/render/text/TextLayout.h"
#include "platform/widgets/Widget.h"

#include <functional>

namespace vexa {

/// The engine service through which the game turns the text keys of labels into the player's language.
struct Translator {
    std::function<std::string(const std::string& key)> translate = [](const std::string& key) { return key; };
};

/// Shows a text. Without a size it is as large as its text. With a width it wraps, and with a height as well, or a
/// limit on its lines, it shrinks to fit. "[RRGGBB]..[-]" colours a part of it.
class Label : public Widget {
public:
    enum class Align { Left, Center, Right, Pivot };
    enum class VerticalAlign { Bottom, Center, Top, Pivot };

    /// A label that has to shrink below this is too small to read.
    static constexpr float kSmallestReadableSize = 24;

    void Describe(Fields& fields) override;
    void Check(Checker& checker) const override { checker.Require("text", mLanguageText); }

    const std::string& Text() const { return mText; }
    void SetText(std::string text);

    /// The text key. It is translated when the label is created and whenever it is set, at no other time.
    const std::string& LanguageText() const { return mLanguageText; }
    void SetLanguageText(std::string key);

    float FontSize() const { return mFontSize; }
    void SetFontSize(float fontSize) { mFontSize = fontSize; }
    /// Off for what a player has typed, whose brackets are just brackets.
    void SetMarkup(bool markup);

    /// The room that the text really takes. Like `Size`, it is right as soon as the text has been set.
    Vec2 TextSize() const { return Layout().size; }
    /// Where the text lies, in the object's own space.
    Rect TextRect() const;
    Vec2 Size() const override;

    /// The text does not fit, or only at a size that is too small to read.
    bool Overflows() const;
    bool HasMissingGlyphs() const { return Layout().hasMissingGlyphs; }

    void Draw(Painter& painter) override;
    void Prepare(GlyphAtlas& glyphs, float pixelsPerUnit) override;
    bool StaysInRect() const override { return true; }

protected:
    void OnCreate() override { ApplyLanguageText(); }

private:
    void ApplyLanguageText();
    Vec2 Alignment() const;
    const TextLayout& Layout() const;

    std::string mText;
    std::string mLanguageText;
    bool mTextOverridesKey = false; ///< Code may fill in a hidden label before it is created.
    float mFontSize = 40;
    FontWeight mWeight = FontWeight::ExtraBold;
    Align mAlign = Align::Pivot;
    VerticalAlign mVerticalAlign = VerticalAlign::Pivot;
    int mMaxLines = 0;
    bool mMarkup = true;
    std::optional<bool> mShadow; ///< By default only light text casts one.

    mutable std::optional<TextLayout> mLayout;
    mutable TextStyle mLayoutStyle;
};

} // namespace vexa
