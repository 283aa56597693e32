#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;

/// Offers the golden aim line for sale once its trial is over. It stays loaded when it closes.
class UIBuyGoldAim final : public UIView {
public:
    void Describe(Fields& fields) override;
    virtual void BuySuccessed();

private:
    void OnCreate() override;
    void OnStart() override;
    void ClickBuyBtn();
    void ClickCancelBtn();

    Ref<SceneObject> m_BuyBtn;
    Ref<SceneObject> m_CancelBtn;
    Ref<Label> m_Cost;
};

} // namespace vexa
