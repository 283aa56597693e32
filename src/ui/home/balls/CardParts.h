#pragma once

#include "platform/engine/Ref.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIViewSon.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/home/balls/BallCollection.h"

namespace vexa {

class Picture;
class SceneObject;

/// What the cards of the shop and of the effects have in common: marks, pips and the action that fits the row.
struct CardParts {
    Ref<SceneObject> useBtn;
    Ref<SceneObject> usingIcon;
    Ref<SceneObject> buyBtn;
    Ref<SceneObject> adBtn;
    Ref<SceneObject> descLabel;
    Ref<SceneObject> tagsTrans;
    Ref<SceneObject> qualityRoot;
    Ref<Picture> background;

    /// Child i of `root` shows exactly when i < `count`.
    static void ShowPips(SceneObject* root, int count);
    /// Tag 1 to 3 shows that child of the tag marks, any other none.
    void ShowTag(int tag) const;
    void ShowPrice(int coins) const;
    /// `showEff` lights the card up after an action that put it in use.
    void ShowOffer(BallCollection::Offer offer, bool showEff) const;
    /// The card's background, which a tap opens the preview from.
    SceneObject& Body() const;
    void HideHighlight() const;
};

/// A card of the shop or of the effects, bound to one row: `Card` is the deriving class, which draws itself in
/// `RefreshView(bool)`. The actions are the same for both: use, try after a video, buy, and a tap for the preview.
template <class Row, class Card>
class CollectionCard : public UIViewSon {
public:
    using Changed = Delegate<void(Card&, bool)>;

    const Row* Bound() const { return _record; }

protected:
    /// Call from `OnCreate`, once the parts are bound.
    void BindActions(VideoButton& video) {
        mParts.adBtn = &video.Object();
        video.Rewarded = {this, &CollectionCard::OnADClosed};
        AddButtonEvent(mParts.useBtn, &CollectionCard::OnUseBtnClick);
        AddButtonEvent(mParts.buyBtn, &CollectionCard::OnBuyBtnClick);
        AddButtonEvent(&mParts.Body(), &CollectionCard::OnBodyClick);
        mParts.HideHighlight();
    }

    CardParts mParts;
    Changed refreshItemEvn;
    const Row* _record = nullptr;

private:
    /// Tells the screen, which moves the in-use mark; a card on its own just draws itself.
    void Report(bool showEff) {
        Card& card = static_cast<Card&>(*this);
        if (refreshItemEvn)
            refreshItemEvn(card, showEff);
        else
            card.RefreshView(showEff);
    }
    void OnADClosed() {
        if (!_record)
            return;
        BallCollection::Try(*_record, false);
        Report(true);
    }
    void OnUseBtnClick() {
        if (!_record)
            return;
        BallCollection::Use(*_record, false);
        Report(true);
    }
    void OnBuyBtnClick() {
        if (_record && BallCollection::Buy(*_record, false) == BallCollection::Purchase::Bought)
            Report(true);
    }
    void OnBodyClick() {
        if (_record)
            UIManager::OpenAndAnnounce("UIBallReviewPanel", ScreenParam(_record));
    }
};

} // namespace vexa
