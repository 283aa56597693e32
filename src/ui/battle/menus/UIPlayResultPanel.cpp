/*
 * Presents a finished game, books its outcome and leads the player on. `ShowPanel` does the main
 * work in a fixed order: trials and buttons, the card, then coins, event progress and analytics.
 * The rest arrives later: the card's `StarsShown` brings up the coin bank, and the reply to the
 * request from `OnStart` decides whether a rating is due on leaving. Most choices rest on whether
 * this was the newest level and whether it was passed for the first time, both worked out from
 * `mResultData`.
 */
#include "ui/battle/menus/UIPlayResultPanel.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "data/FunctionSwitch.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/bank/Activity_PigRank.h"
#include "events/bank/UICoinBank.h"
#include "framework/PlayerKey.h"
#include "framework/sound/SoundManager.h"
#include "net/HttpRequests.h"
#include "platform/engine/Prefs.h"
#include "sdk/NativeUI.h"
#include "sdk/SDKHelper.h"
#include "sdk/SDKManager.h"
#include "sdk/StatisticsOfClicks.h"
#include "sdk/analytics/AnalyticsThinkingdata.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/GameFlow.h"
#include "ui/battle/goldline/UIBuyGoldAim.h"
#include "ui/battle/menus/ResultCard.h"
#include "ui/battle/trial/UITryUseBallPanel.h"
#include "ui/core/UIManager.h"
#include "ui/core/effects/UIWaveMask.h"
#include "ui/core/widgets/UI_Extensions.h"
#include "ui/core/widgets/VideoButton.h"
#include "ui/home/settings/UISetPanel.h"
#include "ui/shop/offers/UIExclusiveOfferPanel.h"

namespace vexa {

VEXA_COMPONENT(UIPlayResultPanel);

namespace {

constexpr double kCoinBankDelay = 0.5;

/// A trial is a first and a last level.
bool TrialEndsAt(const std::vector<int>& trial, int level) {
    // A trial of {5, 8} ends at 8 and not at 5. A list with fewer than two entries ends nowhere.
    return trial.size() > 1 && trial[1] == level;
}

} // namespace

void UIPlayResultPanel::Describe(Fields& fields) {
    fields.Part("result", mCard).Part("continue", m_ContinueButton).Part("home", m_HomeButton);
    fields.Part("again", m_ReturnButton).Part("energyCost", m_Vit_Sprite).Part("energy", mStarCollectMode);
    fields.Part("againWithBalls", m_ReturnAddBallButton);
    fields.Part("PitBankIcon", mPigBankIcon).Part("bankFill", mPigBankWave).Attribute("adStripY", mAdStripY);
}

void UIPlayResultPanel::OnCreate() {
    StatisticsOfClicks::Instance().StatisticsButtonClick();
    AddButtonEvent(m_ContinueButton, &UIPlayResultPanel::ClickContinue);
    AddButtonEvent(m_ReturnButton, &UIPlayResultPanel::ClickReturn);
    AddButtonEvent(m_HomeButton, &UIPlayResultPanel::ClickHome);
    AddButtonEvent(mPigBankIcon, [] { UIManager::OpenUI<UICoinBankPanel>(); });
    m_ReturnAddBallButton->Rewarded = {this, &UIPlayResultPanel::ReturnWithExtraBalls};
    // The card raises this for wins only, so the coin bank does not come up after a loss.
    mCard->StarsShown.Add({this, &UIPlayResultPanel::ShowCoinBank});

    // The strip needs the ad switch on, a player who has not bought ads away, and a level of at
    // least `kFirstAdLevel`. `CreateADClear` may still return nothing, and then there is nothing
    // to place.
    if (FunctionSwitch::AdSwitch && !SDKHelper::IsBuyADFree() && GlobalData::CurrentLevel() >= kFirstAdLevel)
        if ((m_UIClearAd = CreateADClear()))
            UI_Extensions::LocalPositionY(*m_UIClearAd, mAdStripY);
    if (SceneObject* native = Object().FindDescendant("native"))
        StatisticsOfClicks::Instance().ShowNativeAd(GlobalData::CurrentLevel(), native->Get<NativeUI>());
}

void UIPlayResultPanel::ShowPanel() {
    // Shown again without a parameter, the panel keeps the result it already had.
    mResultData = m_Param.Or(mResultData);
    SoundManager::Instance().Play(mResultData.bSuc ? "yxw03" : "yxw02");
    if (IsFirstPass())
        SDKManager::Instance().FirstLevel(mResultData.currentLevel);
    EndTrials();
    ShowButtons();
    UIView::ShowPanel();

    // The card describes the level just played, so it comes before the booking that moves an event on.
    mCard->Show(mResultData);
    // Has to follow the card, which adds the Classics coins to the purse itself. With 200 held and
    // 15 earned, crediting first would make it show 230 instead of 215.
    CreditCoins();
    EventLevel::BookResult(mResultData);
    AnalyticsThinkingdata::Instance().TrackLevelInfo(mResultData);
    RefreshOffer();
}

void UIPlayResultPanel::OnStart() {
    SetADClearDepth(m_UIClearAd, 0);
    AskForRating();
}

// Another screen may have changed what the offer depends on, so it is refreshed on each return of
// focus.
void UIPlayResultPanel::OnFocus(bool focused) {
    if (focused)
        RefreshOffer();
}

// Compares two levels stored in the result, not the player's live progress, so it can still be
// asked after the result is booked.
bool UIPlayResultPanel::IsFirstPass() const {
    return mResultData.bSuc && IsNewestLevel() && GlobalData::GameMode() == GameMode::Normal;
}

void UIPlayResultPanel::ShowButtons() {
    const GameMode mode = GlobalData::GameMode();
    // Here the player can only continue: after a first pass, and in Weekly and ClearOneLife
    // whatever the outcome. Otherwise the choice is to play again or go home.
    const bool onlyOnward = IsFirstPass() || mode == GameMode::Weekly || mode == GameMode::ClearOneLife;
    m_ContinueButton->SetActive(onlyOnward);
    m_ReturnButton->SetActive(!onlyOnward);
    m_HomeButton->SetActive(!onlyOnward);
    // A lost Normal game is no first pass, so this button appears beside the other two.
    m_ReturnAddBallButton->SetActive(!mResultData.bSuc && mode == GameMode::Normal);
    m_Vit_Sprite->SetActive(mode == GameMode::StarCollect);
    mStarCollectMode->SetActive(mode == GameMode::StarCollect);
}

// Classics keeps its coins in `coin_count`, the other modes in `mCurCoin`. A zero is skipped for
// those modes, but in Classics it still goes through both calls.
void UIPlayResultPanel::CreditCoins() const {
    const bool classic = GlobalData::GameMode() == GameMode::Classics;
    const int coins = classic ? mResultData.coin_count : mResultData.mCurCoin;
    if (!classic && coins <= 0)
        return;
    GlobalData::AddCoin(coins);
    GlobalData::SynCoin(coins);
}

void UIPlayResultPanel::EndTrials() const {
    if (!mResultData.bSuc || !IsNewestLevel())
        return;
    const auto endsHere = [this](const std::vector<int>& trial) {
        return TrialEndsAt(trial, mResultData.currentLevel);
    };
    // The ball trial ends with an offer only if the player does not own the ball that was lent.
    if (endsHere(GameConfig::TryUseBallLevel()) && !GlobalData::isHasBall(GameConfig::TryUserBallID())) {
        UIManager::OpenUI<UITryUseBallEndPanel>();
    }
    // Aiming has several trial ranges, and the end of any one will do. Unlike the ball's, this
    // check also demands Normal mode, through `IsFirstPass`. Both panels can open for the same
    // level.
    if (IsFirstPass() && !SDKHelper::IsHaveGoldenAim() &&
        std::ranges::any_of(GameConfig::TryGoldLineLevel(), endsHere)) {
        UIManager::OpenUI<UIBuyGoldAim>();
    }
}

void UIPlayResultPanel::ShowCoinBank() {
    Activity_PigRank* bank = ActivityManager::GetActivity<Activity_PigRank>();
    // The order matters: `bank` is tested before it is used, and `CollectStep` must be non-null
    // for the division below.
    if (!IsFirstPass() || !bank || !bank->IsOpen() || !bank->CollectStep())
        return;
    mPigBankIcon->SetActive(true);
    // With 30 of 120 coins the fill is 0.25. A `maxCoin` of 0 is raised to 1, which avoids
    // dividing by zero.
    mPigBankWave->SetSlide(float(bank->CollectCoins()) / float(std::max(bank->CollectStep()->maxCoin, 1)));
    After(kCoinBankDelay, [this, bank] { bank->CheckOpenPanel(mResultData.star); });
}

void UIPlayResultPanel::RefreshOffer() {
    if (SceneObject* icon = Object().Find("ExclusiveofferIcon"))
        if (auto* offer = icon->Get<UIExclusiveOfferIcon>())
            offer->RefreshExclusiveOffer(mResultData);
}

void UIPlayResultPanel::AskForRating() {
    // The backend is asked only for the levels listed in the config, and only when the level is
    // the player's newest, won or lost.
    if (!FunctionSwitch::RateSwitch || !IsNewestLevel() ||
        std::ranges::count(GameConfig::ShouldRateLevel(), mResultData.currentLevel) == 0)
        return;
    HttpRequestIsRate request;
    request.userId = GlobalData::UserId();
    request.callback = {this, &UIPlayResultPanel::OnRatingKnown};
    SendHttpRequest(ServerAPI::HadRate, request);
}

// Only a successful reply of exactly "false" makes the prompt due; a failed request or any other
// text leaves it off.
void UIPlayResultPanel::OnRatingKnown(bool succeeded, const std::string& hasRated, std::int64_t) {
    // The prompt waits for the player to leave the result, which it would otherwise cover.
    mRatingDue = succeeded && hasRated == "false";
}

void UIPlayResultPanel::RateOnLeaving() const {
    if (mRatingDue)
        UISetPanel::OpenRating();
}

void UIPlayResultPanel::ClickContinue() {
    // Written before `GoHome`, so the star count is in place when the next screen comes up.
    Prefs::SetInt(PlayerKey::LevelPassStar, mResultData.star);
    GameFlow::GoHome();
    RateOnLeaving();
}

void UIPlayResultPanel::ClickReturn() {
    if (!GameFlow::CanPlayAgainOrOfferEnergy())
        return;
    AnalyticsThinkingdata::Instance().SetReplay(true);
    GameFlow::PlayAgain(mResultData.currentLevel);
}

// Runs as the reward of the video button, without the energy check that `ClickReturn` makes.
void UIPlayResultPanel::ReturnWithExtraBalls() {
    AnalyticsThinkingdata::Instance().SetReplay(true);
    GameFlow::PlayAgainWithExtraBalls(mResultData.currentLevel);
}

void UIPlayResultPanel::ClickHome() {
    // An older Normal level leads back to its place on the map; the newest level and the other
    // modes lead to the launcher.
    if (GlobalData::GameMode() == GameMode::Normal && !IsNewestLevel())
        GameFlow::GoToMap(mResultData.currentLevel);
    else
        GameFlow::GoToLauncher();
    RateOnLeaving();
}

} // namespace vexa
