#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/widgets/PointerHandler.h"

namespace vexa {

class Label;

/// A line of UTF-8 text that the player edits while it is selected. Its part "label" shows the text and the caret; its
/// part "placeholder" shows while it is empty and not selected.
class TextInput final : public Component, public PointerHandler {
public:
    /// The player has edited the text.
    Event<> Changed;
    /// The player has pressed Enter, which also ends the selection.
    Event<> Submitted;

    const std::string& Value() const { return mValue; }
    void SetValue(std::string value);
    bool IsSelected() const { return mSelected; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override { OnSelect(false); }
    void OnUpdate() override;
    void OnSelect(bool selected) override;

    void Type(std::string_view text);
    void Obey(Key key);
    bool Accepts(std::string_view character) const;
    void Show() const;

    Ref<Label> mLabel;
    Ref<SceneObject> mPlaceholder;
    std::string mValue;
    int mLimit = 200; ///< In characters.
    bool mDigitsOnly = false;
    size_t mCaret = 0; ///< In bytes, always between two characters.
    bool mSelected = false;
};

} // namespace vexa
