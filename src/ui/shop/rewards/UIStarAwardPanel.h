#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// Tells how many stars the next star reward needs.
class UIStarAwardPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;

    Ref<SceneObject> m_CloseButton;
    Ref<Label> m_Info;
};

} // namespace vexa
