#pragma once

#include "platform/engine/Ref.h"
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
};

} // namespace vexa
