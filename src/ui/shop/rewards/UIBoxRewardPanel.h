#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class UIPropEffectItem;
struct Record_Shop;

/// Opens the chest of a pack that was just bought and reveals its items one by one. Opened with the Shop row's id.
class UIBoxRewardPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    Routine Reveal(const Record_Shop* pack);

    Ref<SceneObject> m_Bg;
    Ref<SceneObject> mCloseButton;
    std::vector<Ref<UIPropEffectItem>> m_ItemList;
};

} // namespace vexa
