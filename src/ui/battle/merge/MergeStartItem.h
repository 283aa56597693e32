#pragma once

#include "data/ConsumeWay.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

class ClipPlayer;
class Label;
class Picture;
class VideoButton;

/// The card of one item that can be taken into a merge game, for coins or for a video.
class MergeStartItem final : public UIViewSon {
public:
    void Describe(Fields& fields) override;
    void SetOffer(const std::string& propId, ConsumeWay way);
    bool IsTaken() const { return mFinish; }
    /// The game starts: a card that was taken flies into it, and any other goes.
    void Depart();

private:
    void OnCreate() override;
    void ClickBuyButton();
    void Take();
    /// An untaken card offers its video, or its spinner until one is ready; a taken one shows its mark instead.
    void FreshState();

    Ref<Picture> mItem;
    Ref<Label> mPrice;
    Ref<SceneObject> m_BuyBtn;
    Ref<VideoButton> m_ADBtn;
    Ref<SceneObject> m_Finish;
    Ref<SceneObject> eff;
    Ref<ClipPlayer> m_anim;

    int mCost = 0;
    ConsumeWay mWay = ConsumeWay::None;
    bool mFinish = false;
};

} // namespace vexa
