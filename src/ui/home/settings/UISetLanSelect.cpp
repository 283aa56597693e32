/*
 * Draws one language button and reports a press on it with its own language through
 * m_ClickCallBack. The lit look is worked out from the current language only when UpdateState
 * runs, on creation and whenever the owner asks for it, so the owner must call it after a change.
 */
#include "ui/home/settings/UISetLanSelect.h"

#include "data/GlobalData.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UISetLanSelect);

void UISetLanSelect::Describe(Fields& fields) {
    fields.Part("uISprite", uISprite).Part("uISpriteBg", uISpriteBg);
    fields.Choice("lanType", lanType,
                  "Chinese English Deutsch Chinese_Traditional Francais InItaliano Portugues Japanese Elespanol Korean "
                  "Russian Bahasaindonesia");
}

void UISetLanSelect::OnCreate() {
    AddButtonEvent(&Object(), [this] { m_ClickCallBack(lanType); });
    UpdateState();
}

void UISetLanSelect::UpdateState() {
    const bool current = lanType == GlobalData::CurrentLan();
    uISpriteBg->SetSpriteName(current ? "Setting_btn2_bg" : "Setting_Number_bg");
    uISprite->SetSpriteName(current ? "Setting_btn2" : "Setting_btn");
}

} // namespace vexa
