#pragma once

#include "data/ResultData.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;
class VideoButton;

/// Offers to go on with a lost game, three lines lighter, for coins or a video. It is opened with the `ResultData` of
/// the loss, which it passes to the result screen when the player declines.
class UISubductionPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

    /// Accepts the loss.
    void SureClose();

private:
    void OnCreate() override;
    void ShowPrice();
    void ShowVideoOffers();
    void ShowFreeCoins();

    void ClickBuy();
    void ClickClose();
    void ContinueForVideo();

    Ref<Label> m_Title;
    Ref<Label> progress;
    Ref<Label> mOffer;
    Ref<SceneObject> mIcon;
    Ref<SceneObject> mOffTitle;
    Ref<Label> mOffPercent;
    Ref<Label> mOffCost;
    Ref<Label> m_Cost;
    Ref<SceneObject> m_BuyButton;
    Ref<VideoButton> m_RewardADButton;
    Ref<SceneObject> m_CloseButton;
    Ref<VideoButton> m_Look;
    Ref<Label> m_LookTimes;
    Ref<Label> m_AwardNum;

    ResultData mResultData;
    /// Where the layout has the buy button.
    float mBuyButtonY = 0;
    float mLoneBuyButtonDrop = 0;
};

} // namespace vexa
