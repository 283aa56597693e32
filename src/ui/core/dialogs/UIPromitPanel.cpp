/*
 * Displays the string it was opened with and closes on its button. A parameter that holds no
 * string leaves the label's text as it was.
 */
#include "ui/core/dialogs/UIPromitPanel.h"

#include "platform/widgets/Label.h"

namespace vexa {

VEXA_COMPONENT(UIPromitPanel);

void UIPromitPanel::Describe(Fields& fields) {
    fields.Part("message", m_Content).Part("ok", m_Button);
}

void UIPromitPanel::OnCreate() {
    AddButtonEvent(m_Button, &UIPromitPanel::Close);
}

void UIPromitPanel::ShowPanel() {
    UIView::ShowPanel();
    if (const auto* text = m_Param.As<std::string>())
        m_Content->SetText(*text);
}

} // namespace vexa
