/*
 * Fills one effect card and runs its short preview. SetDate binds a record, builds its break
 * effect next to the brick and hands the offer to RefreshView, while PlayEffect starts or stops
 * the ShowEffect routine that swaps brick and effect. isPlayEffecting says whether a preview is
 * under way. The routine clears it only when it runs to its end, so code that stops the routine on
 * a living card has to clear the flag too.
 */
#include "ui/home/balls/UIEffectItem_View2.h"

#include "config/CommonTools.h"
#include "platform/engine/Scheduler.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(UIEffectItem_View2);

void UIEffectItem_View2::Describe(Fields& fields) {
    fields.Part("useBtn", mParts.useBtn).Part("usingIcon", mParts.usingIcon).Part("buyBtn", mParts.buyBtn);
    fields.Part("adBtn", mVideo).Part("descLabel", mParts.descLabel).Part("tagsTrans", mParts.tagsTrans);
    fields.Part("qualityRoot", mParts.qualityRoot).Part("effectBgTexture", mParts.background);
    fields.Part("effectBrick", effectBrick).Part("effectIcon", effectIcon).Part("effectName", nameLabel);
}

void UIEffectItem_View2::OnCreate() {
    BindActions(*mVideo);
}

void UIEffectItem_View2::OnDestroy() {
    Scheduler::StopRoutines(*this);
    mVideo->Cancel();
    UIViewSon::OnDestroy();
}

void UIEffectItem_View2::SetDate(const Record_BrokenEffect* record, Changed freshViewCallBack) {
    refreshItemEvn = std::move(freshViewCallBack);
    // A null record still replaces the callback, but the card keeps its former record and look.
    if (!record)
        return;
    _record = record;
    mParts.ShowPrice(record->BuyCoin);
    // A preview left waiting would wake after the new effect is built and toggle it, so it is
    // stopped first.
    Scheduler::StopRoutines(*this);
    isPlayEffecting = false;
    if (!record->Descrip.empty())
        mParts.descLabel->Get<Label>()->SetText(CommonTools::FormatLan(record->Descrip));
    nameLabel->SetText(CommonTools::FormatLan(record->EffectName));
    CardParts::ShowPips(mParts.qualityRoot, record->Quality);
    mParts.ShowTag(record->Tag);

    effectBrick->SetActive(true);
    if (brokenEffect)
        brokenEffect->Destroy();
    const std::string& path = record->AssetPath.empty() ? BallCollection::kDefaultBreak : record->AssetPath;
    SceneObject& brick = effectBrick->Object();
    // The effect becomes a sibling of the brick at the same spot, not its child, so that hiding
    // the brick leaves the effect showing.
    brokenEffect = AddEffect(path, brick.Parent(), brick.LocalPosition());
    UIElement::SetActive(brokenEffect, false);

    effectIcon->SetActive(!record->EffectIcon.empty());
    if (!record->EffectIcon.empty())
        effectIcon->SetSpriteName(record->EffectIcon);
    if (!record->BrickIcon.empty())
        effectBrick->SetSpriteName(record->BrickIcon);
    RefreshView(false);
}

void UIEffectItem_View2::RefreshView(bool showEff) {
    UIElement::SetActive(brokenEffect, false);
    if (_record)
        mParts.ShowOffer(BallCollection::OfferOf(*_record, BallCollection::GameEffect()), showEff);
}

// Goes by the centre of the background: a card cut off by more than half counts as out of view. A
// card outside any scroll list only has to be active.
bool UIEffectItem_View2::IsVisible() const {
    const Widget& card = *mParts.background;
    if (!card.Object().IsActiveInTree())
        return false;
    const ScrollView* list = card.Object().GetInParents<ScrollView>();
    return !list || list->WorldRect().Contains(card.WorldRect().Center());
}

void UIEffectItem_View2::PlayEffect(bool ifPlay) {
    if (!IsVisible())
        return;
    if (!ifPlay) {
        Scheduler::StopRoutines(*this);
        ShowBrick(true);
        isPlayEffecting = false;
        return;
    }
    if (!isPlayEffecting)
        StartRoutine(ShowEffect());
}

void UIEffectItem_View2::ShowBrick(bool show) {
    effectBrick->SetActive(show);
    UIElement::SetActive(brokenEffect, !show);
}

// With steps of 0.8 the brick stands until 0.8 s, the effect shows until 1.6 s, and then the brick
// returns. That fills the panel's default repeatTime of 1.6 s.
Routine UIEffectItem_View2::ShowEffect() {
    isPlayEffecting = true;
    co_await Wait::Seconds(kPreviewStep);
    ShowBrick(false);
    co_await Wait::Seconds(kPreviewStep);
    ShowBrick(true);
    isPlayEffecting = false;
}

} // namespace vexa
