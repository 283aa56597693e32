/*
 * Paints one prop as locked, owned with its count, or priced, and turns taps into a selection plus
 * a coin total that the items share through a static. SetData paints the unselected look and
 * stores the level, which deselecting later repaints from. ClickItem, Select and Force set the
 * selection flag and leave the look to IsSelected. Of these, ClickItem alone changes the shared
 * total, so the other two select without reserving coins.
 */
#include "ui/battle/preview/UIPrewWarPropItem.h"

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TapArea.h"
#include "ui/battle/GameFlow.h"

namespace vexa {

VEXA_COMPONENT(UIPrewWarPropItem);

int UIPrewWarPropItem::mPreWarPropCost = 0;

namespace {

constexpr double kFlashSeconds = 1;

} // namespace

void UIPrewWarPropItem::Describe(Fields& fields) {
    fields.Attribute("propId", ID).Part("item", mItem).Part("lock", mLock).Part("owned", mNum);
    fields.Part("count", mNumLabel).Part("priceTag", mCost).Part("price", mCostLabel).Part("selected", mSelected);
    fields.Part("flash", mEff);
}

void UIPrewWarPropItem::OnCreate() {
    AddButtonEvent(mItem, &UIPrewWarPropItem::ClickItem);
}

void UIPrewWarPropItem::SetData(int level) {
    m_CurrentLevel = level;
    const bool open = level >= GameConfig::PreWarPropOpenLevel();
    mLock->SetActive(!open);
    mItem->SetActive(open);
    mSelected->SetActive(false);
    mEff->SetActive(false);
    const bool owned = GlobalData::isHaveProp(ID);
    mNum->SetActive(open && owned);
    mCost->SetActive(open && !owned);
    mNumLabel->SetText(fmt::format("x {}", GlobalData::PropCount(ID)));
    mCostLabel->SetText(std::to_string(CommonTools::PropCost(ID)));
}

bool UIPrewWarPropItem::PaysWithCoins() const {
    // Ownership is asked anew on each call, not remembered from the tap that selected the item.
    return mIsUse && !mForced && !GlobalData::isHaveProp(ID);
}

void UIPrewWarPropItem::ClickItem() {
    const bool owned = GlobalData::isHaveProp(ID);
    const int price = CommonTools::PropCost(ID);
    if (mIsUse) {
        mIsUse = false;
        // An owned prop never added its price on selection, so there is nothing to give back for
        // it.
        if (!owned)
            mPreWarPropCost -= price;
    } else if (owned) {
        // With 250 coins, 200 already reserved and a price of 100, 250 < 300 opens the store and
        // the item stays unselected; 300 coins would be just enough.
        mIsUse = true;
    } else if (GlobalData::Coins() < price + mPreWarPropCost) {
        GameFlow::OpenStore();
    } else {
        mPreWarPropCost += price;
        mIsUse = true;
    }
    IsSelected(mIsUse);
}

void UIPrewWarPropItem::Select() {
    mIsUse = true;
    IsSelected(true);
}

void UIPrewWarPropItem::Force() {
    mIsUse = true;
    mForced = true;
    IsSelected(true);
    mItem->GetOrAdd<TapArea>().SetEnabled(false);
}

void UIPrewWarPropItem::IsSelected(bool isuse) {
    // Going through SetData brings back the count or the price tag, whichever fits the ownership
    // now.
    if (!isuse)
        return SetData(m_CurrentLevel);
    mSelected->SetActive(true);
    mNum->SetActive(false);
    mCost->SetActive(false);
    mEff->SetActive(true);
    DelayCall(kFlashSeconds, &UIPrewWarPropItem::Reset);
}

void UIPrewWarPropItem::Reset() {
    mEff->SetActive(false);
}

} // namespace vexa
