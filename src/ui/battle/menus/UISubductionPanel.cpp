/*
 * Gives a player who has just lost the choice of paying, watching a video or accepting the loss.
 * `ContinueTerms` holds the price, the discount and the continue videos, and this panel displays
 * them and uses them up. Buying and the continue video both close the panel and send the running
 * game a message, whose kind depends on whether it is a merge or a ball game. A second video pays
 * free coins and leaves the offer open. Declining carries `mResultData` on to the result screen,
 * unless an event warning steps in first.
 */
#include "ui/battle/menus/UISubductionPanel.h"

#include <algorithm>

#include "config/CommonTools.h"
#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "framework/sound/SoundManager.h"
#include "game/GameManager.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "platform/widgets/Label.h"
#include "sdk/SDKManager.h"
#include "sdk/StatisticsOfClicks.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/menus/ContinueTerms.h"
#include "ui/battle/menus/UIPlayResultPanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/widgets/UI_Extensions.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/shop/rewards/UICoinRewardPanel.h"

namespace vexa {

VEXA_COMPONENT(UISubductionPanel);

namespace {

constexpr int kPercentPerDiscountStep = 10;
constexpr const char* kContinueSound = "yxn08";

// A missing entry counts as no videos left.
int CoinVideosLeft() {
    return GlobalData::GetUserInt(UserMainKey::Video, UserDataKey::ShopVideo).value_or(0);
}

// Lowers the stored count, stopping at zero, and reports the use to the server with the server's
// time.
void UseCoinVideo() {
    GlobalData::UpdateUserData(UserMainKey::Video,
                               UserData{UserDataKey::ShopVideo, std::to_string(std::max(CoinVideosLeft() - 1, 0))});
    HttpRequestShopVideo request;
    request.key = UserDataKey::ShopVideo;
    request.usedAt = CommonTools::ServerNow();
    GlobalData::SendValue(ServerAPI::DoVideo, request);
}

// Only the first entry of the configured award is counted, and an empty award shows as 0.
int FreeCoins() {
    const std::vector<AwardItem> award = CommonTools::AnalysisAward(GameConfig::SubThrFreeCoinAward());
    return award.empty() ? 0 : award.front().propNum;
}

/// What the free coins' video pays, whether or not this screen is still there by then.
void PayFreeCoins() {
    UseCoinVideo();
    CommonTools::DispenseAward(GameConfig::SubThrFreeCoinAward());
    GlobalData::SynCoin(FreeCoins());
    UIManager::OpenUI<UICoinRewardPanel>(FreeCoins());
}

} // namespace

void UISubductionPanel::Describe(Fields& fields) {
    fields.Part("heading", m_Title).Part("progress", progress).Part("glow", mIcon).Part("close", m_CloseButton);
    fields.Part("offer", mOffer).Part("buy", m_BuyButton).Part("price", mOffCost);
    fields.Part("discount", mOffTitle).Part("percentOff", mOffPercent).Part("fullPrice", m_Cost);
    fields.Part("video", m_RewardADButton).Part("freeCoins", m_Look);
    fields.Part("videosLeft", m_LookTimes).Part("award", m_AwardNum).Attribute("loneBuyButtonDrop", mLoneBuyButtonDrop);
}

void UISubductionPanel::OnCreate() {
    StatisticsOfClicks::Instance().StatisticsButtonClick();
    // Read once, before `ShowVideoOffers` moves the button. Reading it later could take the
    // lowered position for the original one.
    mBuyButtonY = m_BuyButton->LocalPosition().y;
    AddButtonEvent(m_BuyButton, &UISubductionPanel::ClickBuy);
    AddButtonEvent(m_CloseButton, &UISubductionPanel::ClickClose);
    m_RewardADButton->Rewarded = {this, &UISubductionPanel::ContinueForVideo};
    // Settled as the video starts, on the count that offered it, and paid even if the player has given up meanwhile.
    m_Look->Grant = []() -> Action { return CoinVideosLeft() > 0 ? Action([] { PayFreeCoins(); }) : Action(); };
    // `Grant` does the paying; this only redraws the count and the award while the panel is there.
    m_Look->Rewarded = {this, &UISubductionPanel::ShowFreeCoins};
    PlayEffect("UIEffect/Eff_Continue", mIcon);
}

void UISubductionPanel::ShowPanel() {
    mResultData = m_Param.Or(mResultData);
    m_Title->SetText(GameFlow::Title(mResultData.currentLevel));
    const UIBattlePanel* battle = UIBattlePanel::Instance();
    // The label keeps its text in Classics, or when no battle panel is up.
    if (battle && GlobalData::GameMode() != GameMode::Classics)
        progress->SetText(fmt::format("( {} )", battle->ProgressText()));

    if (GlobalData::GameMode() == GameMode::Combine)
        mOffer->SetLanguageText("UI_Battle_KeepLines");

    // Comes before `ShowVideoOffers`, which asks `ContinueTerms` whether there is a video to
    // offer.
    ContinueTerms::RefillMergeVideos();
    ShowPrice();
    ShowVideoOffers();
    UIView::ShowPanel();
    SoundManager::Instance().Play("yxw01");
}

void UISubductionPanel::ShowPrice() {
    const int step = ContinueTerms::DiscountStep();
    mOffCost->SetText(ContinueTerms::PriceText());
    mOffTitle->SetActive(step > 0);
    // Each step is worth ten percent, so step 2 reads "-20%". At step 0 the discount heading is
    // hidden.
    mOffPercent->SetText(fmt::format("-{}%", step * kPercentPerDiscountStep));
    m_Cost->SetText(std::to_string(ContinueTerms::FullPrice()));
}

void UISubductionPanel::ShowVideoOffers() {
    const bool hasVideo = ContinueTerms::HasVideo();
    m_RewardADButton->SetActive(hasVideo);
    // Worked out from the stored height each time, so repeated calls do not add up. With a height
    // of 100 and a drop of 40, the button sits at 60 without a video and returns to 100 with one.
    UI_Extensions::LocalPositionY(*m_BuyButton, hasVideo ? mBuyButtonY : mBuyButtonY - mLoneBuyButtonDrop);
    ShowFreeCoins();
}

void UISubductionPanel::ShowFreeCoins() {
    const int left = CoinVideosLeft();
    m_Look->SetActive(left > 0);
    m_LookTimes->SetText(std::to_string(left));
    m_AwardNum->SetText(fmt::format("+{}", FreeCoins()));
    if (left <= 0)
        SDKManager::Instance().SetClearAD();
}

void UISubductionPanel::ClickBuy() {
    const double price = ContinueTerms::Price();
    // If the coins do not suffice, the panel stays open behind the store and nothing has been used
    // up.
    if (!GameFlow::CanAffordOrOpenStore(price))
        return;
    Close();
    if (GlobalData::GameMode() == GameMode::Combine) {
        GameManager::Instance().SujectMsg(SceneEvt::RetainThreeLine);
        // The cast cuts off any fraction, so a price of 67.5 is charged as 67.
        GlobalData::PayForContinue(static_cast<int>(price), ConsumeWay::RetainThreeLine);
    } else {
        // A ball game does its own charging.
        GameManager::Instance().SujectMsg<SceneEvt::PropClearLine3>(/*free=*/false, ContinueTerms::DiscountStep());
    }
    SoundManager::Instance().Play(kContinueSound);
    // Must come last: the price and the discount step sent to the ball game both rest on the
    // discount that this uses up.
    ContinueTerms::UseDiscount();
}

// The message to a ball game is marked free and a merge game is not charged. The discount is left
// for a later purchase.
void UISubductionPanel::ContinueForVideo() {
    ContinueTerms::UseVideo();
    Close();
    if (GlobalData::GameMode() == GameMode::Combine)
        GameManager::Instance().SujectMsg(SceneEvt::RetainThreeLine);
    else
        GameManager::Instance().SujectMsg<SceneEvt::PropClearLine3>(/*free=*/true);
    SoundManager::Instance().Play(kContinueSound);
}

void UISubductionPanel::ClickClose() {
    // When the event shows its warning, this panel stays open and the loss is not yet accepted;
    // `SureClose` is what completes it.
    if (!EventLevel::WarnOfLoss())
        SureClose();
}

void UISubductionPanel::SureClose() {
    GlobalData::SettleContinue();
    Close();
    UIManager::OpenUI<UIPlayResultPanel>(mResultData);
}

} // namespace vexa
