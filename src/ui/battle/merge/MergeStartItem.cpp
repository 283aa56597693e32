/*
 * Lets the player take one item by paying coins or watching a video, both of which end in `Take`.
 * `mFinish` records that and decides how the card looks, whether it can still be bought and how it
 * departs.
 */
#include "ui/battle/merge/MergeStartItem.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "ui/battle/GameFlow.h"
#include "ui/core/widgets/VideoButton.h"

namespace vexa {

VEXA_COMPONENT(MergeStartItem);

void MergeStartItem::Describe(Fields& fields) {
    fields.Part("face", mItem).Part("flight", m_anim).Part("taken", m_Finish).Part("glow", eff);
    fields.Part("buy", m_BuyBtn).Part("caption", mPrice).Part("video", m_ADBtn);
}

void MergeStartItem::OnCreate() {
    AddButtonEvent(m_BuyBtn, &MergeStartItem::ClickBuyButton);
    m_ADBtn->Rewarded = {this, &MergeStartItem::Take};
    FreshState();
}

void MergeStartItem::SetOffer(const std::string& propId, ConsumeWay way) {
    // The cost is kept, so the price shown, the check and the charge are the same amount.
    mCost = CommonTools::PropCost(propId);
    mWay = way;
    mPrice->SetText(std::to_string(mCost));
}

void MergeStartItem::Depart() {
    if (mFinish)
        m_anim->Play();
    else
        SetActive(false);
}

void MergeStartItem::ClickBuyButton() {
    // The flag comes first, so a taken card neither charges again nor opens the store.
    if (mFinish || !GameFlow::CanAffordOrOpenStore(mCost))
        return;
    GlobalData::ReduceCoin(mCost, mWay);
    Take();
}

void MergeStartItem::Take() {
    // Set before `FreshState`, which reads it to choose the look.
    mFinish = true;
    FreshState();
    SoundManager::Instance().Play("V5.1yx02");
}

// The change goes one way: nothing here brings the buttons back once the item is taken.
void MergeStartItem::FreshState() {
    if (!mFinish) {
        m_ADBtn->Refresh();
        return;
    }
    m_BuyBtn->SetActive(false);
    m_ADBtn->SetActive(false);
    m_Finish->SetActive(true);
    eff->SetActive(true);
    mItem->SetTexture("UI/UITexture/SM_Select items_bg");
}

} // namespace vexa
