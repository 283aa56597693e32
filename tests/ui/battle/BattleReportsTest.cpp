/*
 * Runs the whole application in simulation and listens to what the battle's screens report. The
 * fixture starts the game, clears the screens that start-up opened and enters level 2 through the
 * battle panel. Each test then sends an event or opens a screen, lets frames run where time
 * matters, and counts what arrives at its observers.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "board/Brick.h"
#include "data/GlobalData.h"
#include "data/ResultData.h"
#include "game/GameManager.h"
#include "game/Game_Normal.h"
#include "platform/engine/Time.h"
#include "platform/services/LocalConsent.h"
#include "support/TempFolder.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/menus/UIPausePanel.h"
#include "ui/battle/menus/UIPlayResultPanel.h"
#include "ui/battle/menus/UISubductionPanel.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// The whole game, in a level, to hear what the battle's screens tell the game and the ad pacing.
class BattleReports : public testing::Test {
protected:
    BattleReports() {
        game.emplace(LaunchOptions{.dataFolder = folder.Path(), .simulation = LaunchOptions::Simulation{}});
        // The answer to the consent question is scripted before Start, so that it is ready when
        // start-up asks.
        Engine::Service<LocalConsent>().Script(true);
        game->Start();
        RunSeconds(3);
        screens.BindEvt(UIEvt::StatisticsOfAD, [this] { ++screenReports; });
        UIManager::Instance().subject.Register(screens);
        UIManager::HideAllUI(true);
        GameManager::Instance().LeaveGame();
        GlobalData::SetGameMode(GameMode::Normal);
        UIManager::OpenUI<UIBattlePanel>(2);
        RunSeconds(1);
    }

    // The clock is read before each frame, so a run ends with the first frame at or past the
    // target and can last slightly longer than asked.
    void RunSeconds(double seconds) {
        const double until = Time::Real() + seconds;
        while (Time::Real() < until) {
            game->GetEngine().Settle();
            game->GetEngine().RunFrame();
        }
    }

    // Members are destroyed in reverse order, so the folder outlives the application that was
    // given its path.
    TempFolder folder;
    std::optional<Application> game;
    Observer<UIEvt> screens;
    int screenReports = 0;
};

TEST_F(BattleReports, TheGameHearsThatACoinHasFlownASecondAndAHalfLater) {
    auto* level = GameManager::Instance().CurrentGame<Game_Normal>();
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(level->Bricks().empty());
    int finished = 0;
    Observer<SceneEvt> played;
    played.BindEvt(SceneEvt::PlayFinished, [&finished] { ++finished; });
    GameManager::Instance().SceneSubject().Register(played);

    // The request goes out as a UI event and the answer returns as a scene event. Checks at 1.4
    // and 1.6 seconds enclose the second and a half.
    UIManager::Notify(UIEvt::ObtainGold, level->Bricks().front().get());
    RunSeconds(1.4);
    EXPECT_EQ(finished, 0);
    RunSeconds(0.2);
    EXPECT_EQ(finished, 1);
}

// Each count rises by exactly one across a closing and the next opening, so closing a screen must
// not report.
TEST_F(BattleReports, ThePauseTheContinueOfferAndTheResultEachReportTheirOpening) {
    UIManager::OpenUI<UIPausePanel>(2);
    EXPECT_EQ(screenReports, 1);
    UIManager::HideUI<UIPausePanel>();
    UIManager::OpenUI<UISubductionPanel>(ResultData{.currentLevel = 2});
    EXPECT_EQ(screenReports, 2);
    UIManager::HideUI<UISubductionPanel>();
    UIManager::OpenUI<UIPlayResultPanel>(ResultData{.bSuc = true, .currentLevel = 2, .star = 1});
    EXPECT_EQ(screenReports, 3);
}

} // namespace
} // namespace vexa
