/*
 * Shows one dialog in two forms, a notice or a question. Both ShowConfirm overloads go through
 * Show, which opens the screen, switches the matching half on and hands the dialog back to receive
 * its callback; a button then closes it and runs that callback.
 */
#include "ui/core/dialogs/UIConfirmPanel.h"

#include "platform/widgets/Label.h"
#include "ui/core/UIManager.h"

namespace vexa {

VEXA_COMPONENT(UIConfirmPanel);

void UIConfirmPanel::Describe(Fields& fields) {
    fields.Part("message", Title).Part("notice", mOne).Part("ok", mConfirm);
    fields.Part("question", mTwo).Part("yes", OkButton).Part("no", NoButton).Part("energy", mVit);
}

void UIConfirmPanel::OnCreate() {
    AddButtonEvent(OkButton, [this] { Answer(true); });
    AddButtonEvent(NoButton, [this] { Answer(false); });
    AddButtonEvent(mConfirm, &UIConfirmPanel::Confirm);
}

void UIConfirmPanel::ShowConfirm(std::string text, Action callback) {
    if (UIConfirmPanel* dialog = Show(std::move(text), false))
        dialog->mCallBack = std::move(callback);
}

void UIConfirmPanel::ShowConfirm(std::string text, bool showVit, Delegate<void(bool)> callback) {
    if (UIConfirmPanel* dialog = Show(std::move(text), true)) {
        dialog->mVit->SetActive(showVit);
        dialog->CallBack = std::move(callback);
    }
}

UIConfirmPanel* UIConfirmPanel::Show(std::string text, bool asks) {
    UIManager::OpenUI<UIConfirmPanel>();
    auto* dialog = UIManager::GetPanelScript<UIConfirmPanel>();
    // Without a loaded dialog the callers get null, and their callback is dropped without being
    // run.
    if (!dialog)
        return nullptr;
    dialog->mOne->SetActive(!asks);
    dialog->mTwo->SetActive(asks);
    dialog->Title->SetText(std::move(text));
    return dialog;
}

void UIConfirmPanel::Answer(bool yes) {
    // Close frees the dialog only after the frame, so CallBack can still be read on the next line.
    Close();
    CallBack(yes);
}

void UIConfirmPanel::Confirm() {
    Close();
    mCallBack();
}

} // namespace vexa
