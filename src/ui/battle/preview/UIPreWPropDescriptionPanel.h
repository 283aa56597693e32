#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// What the three pre-level props do, opened from the level preview.
class UIPreWPropDescriptionPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;

    Ref<SceneObject> mCloseButton;
    Ref<Label> mDes;
};

} // namespace vexa
