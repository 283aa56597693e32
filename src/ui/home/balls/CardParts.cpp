/*
 * Turns a row's numbers and its offer into what a card shows. Most parts are optional and skipped
 * when absent, but `Body` and `HideHighlight` need the background to be bound. The background's
 * first child serves as the highlight.
 */
#include "ui/home/balls/CardParts.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "ui/core/UIElement.h"

namespace vexa {
namespace {

constexpr const char* kInUseLook = "UI/UITexture/pinball_bg1";
constexpr const char* kOnOfferLook = "UI/UITexture/pinball_bg2";
constexpr const char* kLockedLook = "UI/UITexture/pinball_bg3";

} // namespace

void CardParts::ShowPips(SceneObject* root, int count) {
    if (!root)
        return;
    for (int index = 0; index < root->ChildCount(); ++index)
        root->Child(index).SetActive(index < count);
}

void CardParts::ShowTag(int tag) const {
    if (!tagsTrans)
        return;
    // Tags count from 1 and children from 0: tag 2 shows child 1, while tag 0 looks for child -1
    // and hides them all.
    for (int index = 0; index < tagsTrans->ChildCount(); ++index)
        tagsTrans->Child(index).SetActive(index == tag - 1);
}

void CardParts::ShowPrice(int coins) const {
    if (Label* price = buyBtn ? buyBtn->GetInTree<Label>(Search::All) : nullptr)
        price->SetText(std::to_string(coins));
}

void CardParts::ShowOffer(BallCollection::Offer offer, bool showEff) const {
    using BallCollection::Offer;
    // A trial looks the same as a row in use, so it has no use, buy or video button.
    const bool inUse = offer == Offer::InUse || offer == Offer::OnTrial;
    UIElement::SetActive(usingIcon, inUse);
    UIElement::SetActive(useBtn, offer == Offer::Owned);
    UIElement::SetActive(buyBtn, offer == Offer::ForSale);
    // The video is offered for every row that is neither owned nor on trial, priced or not.
    UIElement::SetActive(adBtn, offer == Offer::ForSale || offer == Offer::NotForSale);
    UIElement::SetActive(descLabel, offer == Offer::NotForSale);
    if (!background)
        return;
    background->SetTexture(inUse ? kInUseLook : offer == Offer::NotForSale ? kLockedLook : kOnOfferLook);
    if (background->Object().ChildCount() > 0)
        background->Object().Child(0).SetActive(inUse && showEff);
}

SceneObject& CardParts::Body() const {
    return background->Object();
}

void CardParts::HideHighlight() const {
    if (Body().ChildCount() > 0)
        Body().Child(0).SetActive(false);
}

} // namespace vexa
