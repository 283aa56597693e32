#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// The dialog that anyone may show: a notice with OK, or a question with yes and no. Texts come already translated.
/// Showing it while it is open replaces the earlier text and callback. The callback runs after it has closed.
class UIConfirmPanel final : public UIView {
public:
    static void ShowConfirm(std::string text, Action callback = {});
    /// `showVit` adds the energy icon, for answers that cost energy.
    static void ShowConfirm(std::string text, bool showVit, Delegate<void(bool)> callback);

    void Describe(Fields& fields) override;

private:
    static UIConfirmPanel* Show(std::string text, bool asks);
    void OnCreate() override;
    void Answer(bool yes);
    void Confirm();

    Ref<SceneObject> mVit;
    Ref<SceneObject> OkButton;
    Ref<SceneObject> NoButton;
    Ref<SceneObject> mOne;
    Ref<SceneObject> mTwo;
    Ref<SceneObject> mConfirm;
    Ref<Label> Title;
    Delegate<void(bool)> CallBack;
    Action mCallBack;
};

} // namespace vexa
