/*
 * Edits a UTF-8 string at a byte caret that moves by whole characters. While selected, each update
 * inserts the typed text, then obeys the pressed keys, refreshes the label, and raises `Changed`
 * before any `Submitted`. `Show` builds the label from the value and caret, so whatever alters
 * either must call it afterwards.
 */
#include "platform/widgets/TextInput.h"

#include <algorithm>

#include "platform/widgets/Label.h"
#include "platform/widgets/PointerRouter.h"

namespace vexa {

VEXA_COMPONENT(TextInput);

namespace {

/// The caret is part of the label's text, so it follows every wrap and shrink.
constexpr std::string_view kCaret = "|";

// In UTF-8 the later bytes of a character have the form 10xxxxxx. Of the bytes C3 A9, C3 masks to
// C0 and begins a character, while A9 masks to 80 and does not.
bool BeginsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

size_t NextCharacter(std::string_view text, size_t place) {
    do
        ++place;
    while (place < text.size() && !BeginsCharacter(text[place]));
    return std::min(place, text.size());
}

size_t PreviousCharacter(std::string_view text, size_t place) {
    // The step back happens inside the condition, so the loop ends on a first byte or at 0.
    while (place > 0 && !BeginsCharacter(text[--place])) {
    }
    return place;
}

} // namespace

void TextInput::SetValue(std::string value) {
    // The value is taken as it is: `limit` and `digits` apply only to typing, and `Changed` is not
    // raised.
    mValue = std::move(value);
    mCaret = mValue.size();
    Show();
}

void TextInput::Describe(Fields& fields) {
    fields.Part("label", mLabel).OptionalPart("placeholder", mPlaceholder);
    fields.Attribute("value", mValue).Attribute("limit", mLimit).Attribute("digits", mDigitsOnly);
}

void TextInput::OnCreate() {
    Object().GetOrAdd<TapArea>();
    // Without this, typed text could be read as markup.
    mLabel->SetMarkup(false);
    Show();
}

void TextInput::OnUpdate() {
    if (!mSelected)
        return;
    // Comparing whole values means that caret moves, or a character typed and erased in one
    // update, raise nothing.
    const std::string before = mValue;
    Type(Input::TypedText());
    for (const Key key : Input::PressedKeys())
        Obey(key);
    Show();
    if (mValue != before)
        Changed();

    const bool submitted = Input::WasPressed(Key::Enter);
    if (submitted || Input::WasPressed(Key::Escape))
        PointerRouter::Select(nullptr);
    if (submitted)
        Submitted();
}

void TextInput::OnSelect(bool selected) {
    mSelected = selected;
    mCaret = mValue.size();
    Show();
}

void TextInput::Type(std::string_view text) {
    while (!text.empty()) {
        const std::string_view character = text.substr(0, NextCharacter(text, 0));
        text.remove_prefix(character.size());
        // Checked one by one against the growing value, so a long text is cut at the limit and a
        // refused character does not stop those after it.
        if (Accepts(character)) {
            mValue.insert(mCaret, character);
            mCaret += character.size();
        }
    }
}

void TextInput::Obey(Key key) {
    // At either end of the text the neighbour equals the caret, so erasing removes nothing and
    // moving stays put.
    const size_t previous = PreviousCharacter(mValue, mCaret);
    const size_t next = NextCharacter(mValue, mCaret);
    switch (key) {
    case Key::Backspace:
        mValue.erase(previous, mCaret - previous);
        mCaret = previous;
        break;
    case Key::Delete:
        mValue.erase(mCaret, next - mCaret);
        break;
    case Key::Left:
        mCaret = previous;
        break;
    case Key::Right:
        mCaret = next;
        break;
    case Key::Home:
        mCaret = 0;
        break;
    case Key::End:
        mCaret = mValue.size();
        break;
    default:
        break;
    }
}

bool TextInput::Accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character.front());
    // The cast to unsigned keeps bytes from 0x80 up above the space; as negative chars they would
    // be refused like control characters.
    const bool allowed = mDigitsOnly ? first >= '0' && first <= '9' : first >= ' ';
    return allowed && std::ranges::count_if(mValue, BeginsCharacter) < mLimit;
}

void TextInput::Show() const {
    // The caret goes into a copy, so it never becomes part of the value.
    mLabel->SetText(mSelected ? std::string(mValue).insert(mCaret, kCaret) : mValue);
    if (mPlaceholder)
        mPlaceholder->SetActive(mValue.empty() && !mSelected);
}

} // namespace vexa
