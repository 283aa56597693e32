/*
 * Fills or clears one cell of the rewards page. SetGiftData picks one of two icon sprites and
 * writes the amount, and HideAllobj clears it all again, which also happens on creation. The
 * amount's text doubles as the cell's state, since IsEmpty reads nothing else.
 */
#include "ui/home/settings/UISetGiftItem.h"

#include "config/TableManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UISetGiftItem);

void UISetGiftItem::Describe(Fields& fields) {
    fields.Part("m_Icon1", m_Icon1).Part("m_Icon2", m_Icon2).Part("m_Num", m_Num).Part("x", x);
}

void UISetGiftItem::SetGiftData(const std::string& propId, const std::string& num) {
    SetActive(x, true);
    const Record_Prop* prop = TableManager::GetProp(propId);
    if (!prop)
        return;
    // These two ids use a fixed picture on the second icon; other items use the table's icon on
    // the first.
    const char* special = propId == "1008" ? "shop_icon_ad" : propId == "1009" ? "shop_icon_aim" : nullptr;
    if (special) {
        SetActive(m_Icon1, false);
        SetActive(m_Icon2, true);
        m_Icon2->SetSpriteName(special);
    } else if (!prop->Icon.empty()) {
        SetActive(m_Icon1, true);
        SetActive(m_Icon2, false);
        m_Icon1->SetSpriteName(prop->Icon);
    }
    m_Num->SetText(num);
}

void UISetGiftItem::HideAllobj() {
    SetActive(m_Icon1, false);
    SetActive(m_Icon2, false);
    m_Num->SetText("");
    SetActive(x, false);
}

bool UISetGiftItem::IsEmpty() const {
    return m_Num->Text().empty();
}

} // namespace vexa
