/*
 * Looks the item up in the prop table and shows its icon beside a count such as "x3".
 */
#include "ui/core/widgets/UIPropEffectItem.h"

#include "config/TableManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UIPropEffectItem);

void UIPropEffectItem::Describe(Fields& fields) {
    fields.Part("icon", m_Icon).Part("count", m_Num);
}

void UIPropEffectItem::SetData(const std::string& propId, int num) {
    const auto* prop = TableManager::GetRecord<Record_Prop>(propId);
    if (!prop)
        return;
    m_Icon->SetSpriteName(prop->Icon);
    // Follows the choice of sprite, as the native size is that of the sprite being shown.
    m_Icon->SetNativeSize();
    m_Num->SetText(fmt::format("x{}", num));
}

} // namespace vexa
