#include "ui/battle/merge/MergeStartItem.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "sdk/SDKManager.h"
#include "ui/battle/GameFlow.h"

namespace vexa {

VEXA_COMPONENT(MergeStartItem);

void MergeStartItem::Describe(Fields& fields) {
    fields.Part("face", mItem).Part("flight", m_anim).Part("taken", m_Finish).Part("glow", eff);
    fields.Part("buy", m_BuyBtn).Part("caption", mPrice).Part("video", m_ADBtn).Part("loading", m_ADLoading);
}

void MergeStartItem::OnCreate() {
    AddButtonEvent(m_BuyBtn, &MergeStartItem::ClickBuyButton);
    AddButtonEvent(m_ADBtn, &MergeStartItem::ClickADButton);
    AddMessageListener(SDKEvent::RewardBasedVideoLoaded, &MergeStartItem::FreshState);
}

void MergeStartItem::SetOffer(Offer offer) {
    mOffer = std::move(offer);
    mPrice->SetText(std::to_string(CommonTools::PropCost(mOffer.propId)));
    FreshState();
}

void MergeStartItem::Depart() {
    if (mFinish)
        m_anim->Play();
    else
        SetActive(false);
}

void MergeStartItem::FreshState() {
    const bool videoReady = SDKManager::Instance().IsRewardedVideoReady();
    m_BuyBtn->SetActive(!mFinish);
    m_ADBtn->SetActive(!mFinish && videoReady);
    m_ADLoading->SetActive(!mFinish && !videoReady);
    m_Finish->SetActive(mFinish);
    eff->SetActive(mFinish);
}

void MergeStartItem::ClickBuyButton() {
    const int price = CommonTools::PropCost(mOffer.propId);
    if (mFinish || !GameFlow::CanAffordOrOpenStore(price))
        return;
    GlobalData::ReduceCoin(price, mOffer.way);
    Take();
}

void MergeStartItem::ClickADButton() {
    if (!SDKManager::Instance().TryShowRewardedAd({this, &MergeStartItem::HandleRewardBasedVideoClosed}, mOffer.source))
        FreshState();
}

void MergeStartItem::HandleRewardBasedVideoClosed(bool needRewarded) {
    if (needRewarded)
        Take();
    // The video is spent, which concerns the other card too.
    for (MergeStartItem* card : Object().Parent()->GetAllInTree<MergeStartItem>())
        card->FreshState();
}

void MergeStartItem::Take() {
    mFinish = true;
    mItem->SetTexture("UI/UITexture/SM_Select items_bg");
    SoundManager::Instance().Play("V5.1yx02");
    FreshState();
}

} // namespace vexa
