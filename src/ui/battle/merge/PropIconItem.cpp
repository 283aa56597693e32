/*
 * Switches a button between an owned count and a price from the stock in GlobalData, and passes
 * clicks on with the ownership found at the last refresh. UpdateState runs at creation and again
 * on PropChange, so a click reports what the last refresh saw.
 */
#include "ui/battle/merge/PropIconItem.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(PropIconItem);

void PropIconItem::Describe(Fields& fields) {
    fields.Attribute("propId", mPropId).Part("icon", mIcon);
    fields.Part("owned", mHaveState).Part("count", mOwnNum).Part("priceTag", mUnHaveState).Part("price", mCoinCast);
}

void PropIconItem::OnCreate() {
    AddMessageListener(DataEvt::PropChange, &PropIconItem::UpdateState);
    AddButtonEvent(&mIcon->Object(), &PropIconItem::ClickIcon);
    UpdateState();
}

void PropIconItem::UpdateState() {
    if (mPropId.empty())
        return;
    // Kept in a field because ClickIcon hands this same answer to the callback instead of asking
    // again.
    bEnough = GlobalData::isHaveProp(mPropId);
    mHaveState->SetActive(bEnough);
    mUnHaveState->SetActive(!bEnough);
    mOwnNum->SetText(std::to_string(GlobalData::PropCount(mPropId)));
    mCoinCast->SetText(std::to_string(CommonTools::PropCost(mPropId)));
}

void PropIconItem::ClickIcon() {
    if (!mPropId.empty())
        mClickCallBack(mPropId, bEnough);
}

} // namespace vexa
