/*
 * Shows the localized description of the props and closes on its button.
 */
#include "ui/battle/preview/UIPreWPropDescriptionPanel.h"

#include "config/CommonTools.h"
#include "platform/widgets/Label.h"

namespace vexa {

VEXA_COMPONENT(UIPreWPropDescriptionPanel);

void UIPreWPropDescriptionPanel::Describe(Fields& fields) {
    fields.Part("close", mCloseButton).Part("description", mDes);
}

void UIPreWPropDescriptionPanel::OnCreate() {
    AddButtonEvent(mCloseButton, [this] { Close(); });
}

void UIPreWPropDescriptionPanel::ShowPanel() {
    // The search resumes two characters on, just past the inserted line breaks: in "a|b" the bar
    // is at 1 and the next search starts at 3, on the b.
    std::string text = CommonTools::FormatLan("UI_frontbattle_text2");
    // A "|" in the text parts its paragraphs.
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', bar + 2))
        text.replace(bar, 1, "\n\n");
    mDes->SetText(text);
    UIView::ShowPanel();
}

} // namespace vexa
