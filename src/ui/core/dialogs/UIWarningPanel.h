#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// A warning to accept or decline. The callback runs after it has closed.
class UIWarningPanel final : public UIView {
public:
    static void ShowWarning(std::string text, Delegate<void(bool)> callback);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Answer(bool accepted);

    Ref<SceneObject> OkButton;
    Ref<SceneObject> NoButton;
    Ref<Label> content;
    Delegate<void(bool)> CallBack;
};

} // namespace vexa
