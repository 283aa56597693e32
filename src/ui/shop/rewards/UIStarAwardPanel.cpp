/*
 * Looks up the player's current star step and puts that step's goal into the text.
 */
#include "ui/shop/rewards/UIStarAwardPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"

namespace vexa {

VEXA_COMPONENT(UIStarAwardPanel);

void UIStarAwardPanel::Describe(Fields& fields) {
    fields.Part("ok", m_CloseButton).Part("info", m_Info);
}

void UIStarAwardPanel::OnCreate() {
    AddButtonEvent(m_CloseButton, [this] { Close(); });
}

void UIStarAwardPanel::ShowPanel() {
    UIView::ShowPanel();
    // The step is read at each showing; without a row for it the text is left as it was.
    if (const auto* step = TableManager::GetRecord<Record_StarAward>(GlobalData::StarAwardStep()))
        m_Info->SetText(CommonTools::FormatLan("UI_Home_Text2", step->Goal));
}

} // namespace vexa
