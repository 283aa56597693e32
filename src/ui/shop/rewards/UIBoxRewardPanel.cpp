/*
 * Plays a chest's opening for the shop row named in the screen's argument, then reveals its awards
 * slot by slot. ShowPanel closes the screen if the row is missing; otherwise the Reveal routine
 * hides the close button and brings it back when the sequence ends.
 */
#include "ui/shop/rewards/UIBoxRewardPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "framework/sound/SoundManager.h"
#include "platform/widgets/Grid.h"
#include "ui/core/widgets/UIPropEffectItem.h"

namespace vexa {

VEXA_COMPONENT(UIBoxRewardPanel);

void UIBoxRewardPanel::Describe(Fields& fields) {
    fields.Part("Shade", m_Bg).Part("close", mCloseButton).Parts("item", m_ItemList);
}

void UIBoxRewardPanel::OnCreate() {
    AddButtonEvent(mCloseButton, [this] { Close(); });
}

void UIBoxRewardPanel::ShowPanel() {
    UIView::ShowPanel();
    const auto* pack = TableManager::GetRecord<Record_Shop>(m_Param.Or(std::string()));
    if (!pack) {
        Log::Error("The chest of shop row \"{}\" has no row", m_Param.Or(std::string()));
        return Close();
    }
    StartRoutine(Reveal(pack));
}

Routine UIBoxRewardPanel::Reveal(const Record_Shop* pack) {
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(pack->Award);
    mCloseButton->SetActive(false);
    for (const Ref<UIPropEffectItem>& slot : m_ItemList)
        slot->SetActive(false);
    // The effect takes the shade's layer; a row that names no effect goes straight to the sound.
    if (SceneObject* chest = pack->RewardEffect.empty() ? nullptr : PlayEffect(pack->RewardEffect, &Object()))
        chest->SetLayer(m_Bg->GetLayer());
    SoundManager::Instance().Play("yxw09");
    co_await Wait::Seconds(0.5);

    // Awards beyond the number of slots are not shown, and an empty list skips the loop. Two
    // awards take 0.5 + 2 * 0.8 = 2.1 seconds before the close button returns.
    for (std::size_t i = 0; i < m_ItemList.size() && !awards.empty(); ++i) {
        SoundManager::Instance().Play("yxw10");
        if (i >= awards.size())
            continue;
        m_ItemList[i]->SetActive(true);
        m_ItemList[i]->SetData(awards[i].propId, awards[i].propNum);
        // Laid out again after each slot is activated, so the grid takes the new one into account.
        m_ItemList[i]->Object().GetInParents<Grid>()->Reposition();
        co_await Wait::Seconds(0.8);
    }
    mCloseButton->SetActive(true);
}

} // namespace vexa
