/*
 * Opens the warning, fills in its text and callback, and reports the answer: true from OkButton,
 * false from NoButton. If the screen is not loaded after opening, the callback is dropped.
 */
#include "ui/core/dialogs/UIWarningPanel.h"

#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIWarningPanel);

void UIWarningPanel::Describe(Fields& fields) {
    fields.Part("message", content).Part("ok", OkButton).Part("no", NoButton);
}

void UIWarningPanel::OnCreate() {
    AddButtonEvent(OkButton, [this] { Answer(true); });
    AddButtonEvent(NoButton, [this] { Answer(false); });
}

void UIWarningPanel::ShowWarning(std::string text, Delegate<void(bool)> callback) {
    UIManager::OpenUI<UIWarningPanel>();
    if (auto* dialog = UIManager::GetPanelScript<UIWarningPanel>()) {
        dialog->content->SetText(std::move(text));
        dialog->CallBack = std::move(callback);
    }
}

void UIWarningPanel::Answer(bool accepted) {
    // The object outlives this call until the frame ends, so CallBack is still there.
    Close();
    CallBack(accepted);
}

} // namespace vexa
