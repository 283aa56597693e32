/*
 * Draws one ball of the shop and keeps its looping parts in step with the list. Binding a row
 * fills in the fixed parts and rebuilds the ball's effect, and `RefreshView` then redraws only
 * what depends on the offer. Each frame the effect is switched on or off by the card's place in
 * the list.
 */
#include "ui/home/balls/UIBallItem_View1.h"

#include "config/CommonTools.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UIBallItem_View1);

namespace {

/// Whether the card lies inside the list's window; effects are drawn outside any clipping.
bool InsideList(const Widget& card) {
    const ScrollView* list = card.Object().GetInParents<ScrollView>();
    if (!list)
        return card.Object().IsActiveInTree();
    const Rect window = list->WorldRect();
    const Vec2 centre = card.WorldRect().Center();
    // Only the centre counts, so a card that is half scrolled out keeps its effect until its
    // middle leaves the window.
    return card.Object().IsActiveInTree() && window.Contains(centre);
}

} // namespace

void UIBallItem_View1::Describe(Fields& fields) {
    fields.Part("useBtn", mParts.useBtn).Part("usingIcon", mParts.usingIcon).Part("buyBtn", mParts.buyBtn);
    fields.Part("adBtn", mVideo).Part("descripLable", mParts.descLabel).Part("tagsTrans", mParts.tagsTrans);
    fields.Part("qualityRoot", mParts.qualityRoot).Part("sizeRoot", sizeRoot).Part("ballIcon", ballIcon);
    fields.Part("ballBgTexture", mParts.background).Part("ballName", nameLabel).Attribute("effectScale", mEffectScale);
}

void UIBallItem_View1::OnCreate() {
    BindActions(*mVideo);
}

void UIBallItem_View1::OnDestroy() {
    // The video's reward callback is bound to this card, so it is cancelled before the card goes.
    mVideo->Cancel();
    UIViewSon::OnDestroy();
}

void UIBallItem_View1::SetDate(const Record_Ball* record, Changed freshViewCallBack) {
    refreshItemEvn = std::move(freshViewCallBack);
    // Without a record the card keeps its earlier row, though the new callback is already in
    // place.
    if (!record)
        return;
    _record = record;
    mParts.ShowPrice(record->BuyCoin);
    if (!record->Description.empty())
        mParts.descLabel->Get<Label>()->SetText(CommonTools::FormatLan(record->Description));
    nameLabel->SetText(CommonTools::FormatLan(record->BallName));
    CardParts::ShowPips(sizeRoot, record->Size);
    CardParts::ShowPips(mParts.qualityRoot, record->Quality);
    mParts.ShowTag(record->Tag);

    if (ballEffect)
        ballEffect->Destroy();
    // Cleared because a row without an effect path adds none, and `OnUpdate` would otherwise go on
    // using the destroyed one.
    ballEffect = nullptr;
    ballIcon->SetSpriteName(record->Icon);
    ballIcon->SetActive(!BallCollection::DrawnByEffectOnly(*record));
    if (!record->BallEffectPath.empty()) {
        SceneObject& picture = ballIcon->Object();
        ballEffect = AddEffect(record->BallEffectPath, picture.Parent(), picture.LocalPosition());
        // Multiplies the effect's own scale, so its proportions are kept.
        if (ballEffect)
            ballEffect->SetLocalScale(ballEffect->LocalScale() * mEffectScale);
    }
    RefreshView(false);
}

void UIBallItem_View1::RefreshView(bool showEff) {
    // Asks for the running game's ball whether or not the battle screen is loaded.
    if (_record)
        mParts.ShowOffer(BallCollection::OfferOf(*_record, BallCollection::GameBall()), showEff);
}

void UIBallItem_View1::OnUpdate() {
    if (ballEffect)
        ballEffect->SetActive(InsideList(*mParts.background));
}

} // namespace vexa
