#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// One reward of a redeemed gift code: the item's picture and how many.
class UISetGiftItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;

    void SetGiftData(const std::string& propId, const std::string& num);
    void HideAllobj();
    bool IsEmpty() const;

private:
    void OnCreate() override { HideAllobj(); }

    Ref<Sprite> m_Icon1;
    Ref<Sprite> m_Icon2;
    Ref<Label> m_Num;
    Ref<Label> x;
};

} // namespace vexa
