#pragma once

#include "data/ResultData.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;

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
    void ClickVideo();
    void ClickFreeCoins();
    void ClickClose();
    void OnContinueVideoClosed(bool rewarded);
    void OnCoinVideoClosed(bool rewarded);

    Ref<Label> m_Title;
    Ref<Label> progress;
    Ref<Label> mOffer;
    Ref<SceneObject> mIcon;
    Ref<SceneObject> mOffTitle;
    Ref<Label> mOffPercent;
    Ref<Label> mOffCost;
    Ref<Label> m_Cost;
    Ref<SceneObject> m_BuyButton;
    Ref<SceneObject> m_RewardADButton;
    Ref<SceneObject> m_LoadingButton;
    Ref<SceneObject> m_CloseButton;
    Ref<SceneObject> m_Look;
    Ref<SceneObject> m_Loading;
    Ref<Label> m_LookTimes;
    Ref<Label> m_AwardNum;

    ResultData mResultData;
    /// Where the layout has the buy button.
    float mBuyButtonY = 0;
};

} // namespace vexa
