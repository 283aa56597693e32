#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// A notice that shows the text it is opened with.
class UIPromitPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;

    Ref<SceneObject> m_Button;
    Ref<Label> m_Content;
};

} // namespace vexa
