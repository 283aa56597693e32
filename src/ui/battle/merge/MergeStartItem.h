#pragma once

#include "data/ConsumeWay.h"
#include "sdk/RewardADSource.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class ClipPlayer;
class Label;
class Picture;

/// The card of one item that can be taken into a merge game, for coins or for a video.
class MergeStartItem final : public UIViewSon {
public:
    struct Offer {
        std::string propId;
        ConsumeWay way = ConsumeWay::None;
        RewardADSource source = RewardADSource::None;
    };

    void Describe(Fields& fields) override;
    void SetOffer(Offer offer);
    bool IsTaken() const { return mFinish; }
    /// The game starts: a card that was taken flies into it, and any other goes.
    void Depart();

private:
    void OnCreate() override;
    void FreshState();
    void ClickBuyButton();
    void ClickADButton();
    void HandleRewardBasedVideoClosed(bool needRewarded);
    void Take();

    Ref<Picture> mItem;
    Ref<Label> mPrice;
    Ref<SceneObject> m_BuyBtn;
    Ref<SceneObject> m_ADBtn;
    Ref<SceneObject> m_ADLoading;
    Ref<SceneObject> m_Finish;
    Ref<SceneObject> eff;
    Ref<ClipPlayer> m_anim;

    Offer mOffer;
    bool mFinish = false;
};

} // namespace vexa
