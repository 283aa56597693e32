/*
 * Shows a text through a cached layout, which drawing, size queries and glyph preparation all get
 * from Layout. New text or markup drops the cache, while a change of font size, weight, box, line
 * limit or alignment is noticed there by comparing styles. Text set by code holds back the
 * translated key until a key is set again.
 */
#include "platform/widgets/Label.h"

#include "platform/engine/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/text/GlyphAtlas.h"

namespace vexa {

VEXA_COMPONENT(Label);

namespace {

constexpr Color kShadowColor = Color::Hex(0x0A0C28, 0.4f);
constexpr float kShadowDropPerEm = 0.055f;

bool IsLight(Color color) {
    return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b > 0.55f;
}

/// 0, 0.5 or 1 for the first three values of either alignment.
template <class Alignment>
float FractionOf(Alignment alignment, float pivot) {
    // Relies on the first three values of both enums being 0, 1 and 2, so their order must stay.
    return alignment == Alignment::Pivot ? pivot : static_cast<float>(alignment) / 2;
}

} // namespace

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Attribute("text", mText).Attribute("key", mLanguageText).Cloned(mTextOverridesKey);
    fields.Attribute("fontSize", mFontSize).Choice("weight", mWeight, "extra-bold semi-bold");
    fields.Choice("align", mAlign, "left center right").Choice("valign", mVerticalAlign, "bottom center top");
    fields.Attribute("lines", mMaxLines).Attribute("markup", mMarkup).Attribute("shadow", mShadow);
}

void Label::SetText(std::string text) {
    // Set even when the text is unchanged, or OnCreate would replace it with the translation.
    mTextOverridesKey = true;
    if (text == mText)
        return;
    mText = std::move(text);
    mLayout.reset();
}

void Label::SetLanguageText(std::string key) {
    mLanguageText = std::move(key);
    mTextOverridesKey = false;
    ApplyLanguageText();
}

void Label::SetMarkup(bool markup) {
    mMarkup = markup;
    mLayout.reset();
}

Rect Label::TextRect() const {
    const Rect box = LocalRect();
    // A centred text 60 wide in a box 100 wide starts 40 * 0.5 = 20 from the left. One wider than
    // the box sticks out on both sides.
    const Vec2 corner = box.min + (box.Size() - TextSize()) * Alignment();
    return {corner, corner + TextSize()};
}

Vec2 Label::Size() const {
    const Vec2 box = GivenSize().value_or(Vec2{});
    return {box.x > 0 ? box.x : TextSize().x, box.y > 0 ? box.y : TextSize().y};
}

bool Label::Overflows() const {
    // A font size set below the readable limit is not an overflow in itself: a label set to 20
    // counts only once it shrinks below 20.
    return !Layout().fits || Layout().fontSize < std::min(mFontSize, kSmallestReadableSize);
}

void Label::Draw(Painter& painter) {
    const TextLayout& layout = Layout();
    const Vec2 corner = TextRect().min;
    if (mShadow.value_or(IsLight(Tint()))) {
        const Vec2 drop{0, layout.fontSize * kShadowDropPerEm};
        // Drawn before the text so that it lies beneath, and fades with the tint's alpha.
        painter.Text(layout, corner - drop, kShadowColor.WithAlpha(kShadowColor.a * Tint().a), Painter::Ink::Plain);
    }
    painter.Text(layout, corner, Tint());
}

void Label::Prepare(GlyphAtlas& glyphs, float pixelsPerUnit) {
    const TextLayout& layout = Layout();
    glyphs.Prepare(layout, layout.fontSize * pixelsPerUnit);
}

void Label::ApplyLanguageText() {
    if (mLanguageText.empty() || mTextOverridesKey)
        return;
    std::string text = Engine::Service<Translator>().translate(mLanguageText);
    // An empty translation leaves the text that is already there.
    if (text.empty())
        return;
    mText = std::move(text);
    mLayout.reset();
}

Vec2 Label::Alignment() const {
    return {FractionOf(mAlign, Pivot().x), FractionOf(mVerticalAlign, Pivot().y)};
}

const TextLayout& Label::Layout() const {
    const TextStyle style{mFontSize, mWeight, GivenSize().value_or(Vec2{}), mMaxLines, Alignment().x};
    if (!mLayout || style != mLayoutStyle) {
        mLayout = TextLayout::Make(mMarkup ? ReadMarkup(mText) : ReadPlainText(mText), style, Fonts::Get());
        mLayoutStyle = style;
    }
    // The reference points into the cache, so it must not be kept past a change of text or markup.
    return *mLayout;
}

} // namespace vexa
