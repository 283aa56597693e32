/*
 * Takes the player out of a running game and into the next screen. The ways out all run through
 * LeaveFor, which ends the game, hides the open screens, calls the opener it was given and then,
 * if the game had started, hands the mode played to CheckLookAD. The callers differ in that opener
 * and in what they store or send around it. The two affordability checks open an offer themselves
 * when they answer false, so the caller only has to stop.
 */
#include "ui/battle/GameFlow.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "framework/PlayerKey.h"
#include "game/GameManager.h"
#include "platform/engine/Prefs.h"
#include "sdk/StatisticsOfClicks.h"
#include "ui/battle/EventLevel.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/merge/UIShootMergeSelectPanel.h"
#include "ui/battle/preview/UILevelReviewPanel.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIMainPanel.h"

namespace vexa::GameFlow {
namespace {

/// A game that never started is no game played, and gives no interstitial its turn.
template <class OpenNext>
void LeaveFor(OpenNext openNext, bool started = true) {
    const GameMode played = GlobalData::GameMode(); // The next screen may change it.
    GameManager::Instance().LeaveGame();
    // Has to come before openNext, or the new screen would be hidden with the old ones.
    UIManager::HideAllUI(true);
    openNext();
    if (started)
        StatisticsOfClicks::Instance().CheckLookAD(played);
}

ScreenParam LauncherPage() {
    return GlobalData::GameMode() == GameMode::Combine ? UIMainPanel::ePanelType::Achi : ScreenParam();
}

// Expects the old game to have been left already, as PlayAgain does through LeaveFor.
void Restart(int level) {
    switch (GlobalData::GameMode()) {
    case GameMode::Classics:
        return UIManager::OpenUI<UIBattlePanel>(UIBattlePanel::kClassicLevel);
    case GameMode::StarCollect:
        // Spent without a look at the balance here, so CanPlayAgainOrOfferEnergy is to be asked
        // before PlayAgain.
        EventLevel::SpendEnergy();
        return UIManager::OpenUI<UIBattlePanel>(level);
    case GameMode::Combine:
        return UIManager::OpenUI<UIShootMergeSelectPanel>();
    default:
        return OpenPreview(level);
    }
}

} // namespace

void GoHome(ScreenParam page) {
    LeaveFor([&page] { UIManager::OpenUI<UIMainPanel>(std::move(page)); });
}

void GoToLauncher() {
    GoHome(LauncherPage());
}

void LeaveUnplayable() {
    LeaveFor(
        [] {
            // Both screens open after LeaveFor has hidden everything, so the message is not swept
            // away with the old game.
            UIManager::OpenUI<UIMainPanel>(LauncherPage());
            UIManager::OpenUI("UIPromitPanel", CommonTools::FormatLan("UI_Battle_CannotStart"));
        },
        false);
}

void GoToMap(int level) {
    // Stored before the main screen opens, so that the map page finds the level in place.
    Prefs::SetInt(PlayerKey::SelectLevel, level);
    GoHome(UIMainPanel::ePanelType::Map);
}

void PlayAgain(int level) {
    LeaveFor([level] { Restart(level); });
}

void PlayAgainWithExtraBalls(int level) {
    LeaveFor([level] {
        OpenPreview(level);
        // Follows OpenPreview, because the preview has to be there to receive it.
        UIManager::Notify(UIEvt::ReturnAddBall);
    });
}

bool CanPlayAgainOrOfferEnergy() {
    if (GlobalData::GameMode() != GameMode::StarCollect || EventLevel::HasEnergy())
        return true;
    EventLevel::OfferEnergy();
    return false;
}

bool CanAffordOrOpenStore(double price) {
    // Having exactly the price is enough: 100 coins pass for a price of 100. Nothing is deducted
    // here.
    if (GlobalData::Coins() >= price)
        return true;
    OpenStore();
    return false;
}

void OpenPreview(int level) {
    UIManager::OpenUI<UILevelReviewPanel>(level);
}

void OpenStore() {
    UIManager::OpenUI("UIStorePanel");
}

// The level counts only in the default case; star collect puts its own node number into the same
// text.
std::string Title(int level) {
    switch (GlobalData::GameMode()) {
    case GameMode::Classics:
        return CommonTools::FormatLan("UI_Battle_Endless");
    case GameMode::Combine:
        return CommonTools::FormatLan("UI_Battle_Merge");
    case GameMode::StarCollect:
        return CommonTools::FormatLan("UI_Common_Level", EventLevel::StarCollectNode());
    case GameMode::Weekly:
        return EventLevel::WeeklyName();
    case GameMode::ClearOneLife:
        return CommonTools::FormatLan("UI_Firstlife_Text14") + " " + EventLevel::OneLifeName();
    default:
        return CommonTools::FormatLan("UI_Common_Level", level);
    }
}

} // namespace vexa::GameFlow
