/*
 * Turns a BackAward row into pairs of icon and text, lays them out for one item or for two, then
 * has PushManager pay the gift. An unknown row id closes the panel with nothing paid.
 */
#include "ui/shop/rewards/UIReturnRewardPanel.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/ActionRecords.h"
#include "data/GlobalData.h"
#include "net/PushManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UIReturnRewardPanel);

void UIReturnRewardPanel::Describe(Fields& fields) {
    fields.Part("get", mGetButton).Part("one", mOne).Part("two", mTwo);
    fields.Parts("icon", mRewards).Parts("count", mRewardNums);
}

void UIReturnRewardPanel::OnCreate() {
    AddButtonEvent(mGetButton, [this] { Close(); });
}

void UIReturnRewardPanel::ShowPanel() {
    UIView::ShowPanel();
    const auto* gift = TableManager::GetRecord<Record_BackAward>(m_Param.Or(std::string()));
    if (!gift) {
        Close();
        return;
    }
    const std::vector<AwardItem> awards = CommonTools::AnalysisAward(gift->Award);
    std::vector<ShowItem> items;
    // The hours come first: an AddAward of 2 with one prop puts "2h" in the first place and the
    // prop in the second.
    if (gift->AddAward > 0)
        items.push_back({"LR_ball5", fmt::format("{}h", gift->AddAward)});
    for (const AwardItem& award : awards)
        items.push_back({CommonTools::PropIcon(award.propId), std::to_string(award.propNum)});
    ShowItems(items);
    // Payment works from the whole row, not from the items that found a slot.
    PushManager::Instance().PayReturnReward(*gift);
}

void UIReturnRewardPanel::ShowItems(const std::vector<ShowItem>& items) {
    mOne->SetActive(items.size() == 1);
    mTwo->SetActive(items.size() > 1);
    // Slot 0 is the one-item layout. Two items take slots 1 and 2, and the loop ends when the
    // slots run out.
    std::size_t slot = items.size() == 1 ? 0 : 1;
    for (auto item = items.begin(); item != items.end() && slot < mRewards.size(); ++item, ++slot) {
        mRewards[slot]->SetSpriteName(item->icon);
        mRewardNums.at(slot)->SetText(item->num);
    }
}

} // namespace vexa
