#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// An item's icon with its count.
class UIPropEffectItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    /// An unknown item changes nothing.
    void SetData(const std::string& propId, int num);

private:
    Ref<Sprite> m_Icon;
    Ref<Label> m_Num;
};

} // namespace vexa
