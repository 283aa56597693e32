#include "Command.h"
#include "Driver.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "events/EnergyActivity.h"
#include "events/weekly/Activity_Weekly.h"
#include "game/GameManager.h"
#include "game/LevelDataManager.h"
#include "game/turn/State_NL_Aim.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/core/UIManager.h"

#include <fstream>
#include <sstream>

namespace vexa::drive {
namespace {

constexpr double kEventStartSeconds = 30;

bool EventLevelAims() {
    GameBase* game = GameManager::Instance().CurrentGame();
    return game && game->Sm().IsIn<State_NL_Aim>();
}

/// Enters an event's level as the level preview's start button does, in the mode that the event's screen chose, but
/// plays the level file given in place of the event's own level.
const Command kPlayEvent("play-event", [](Driver& driver, Arguments& args) -> Json {
    const std::string path{args.Rest()};
    std::ostringstream text;
    if (!(text << std::ifstream(path).rdbuf()))
        Fail("cannot read {}", path);
    const GameMode mode = GlobalData::GameMode();
    EnergyActivity* event = EnergyActivity::OfMode(mode);
    if (!event)
        Fail("the game mode belongs to no energy event");
    if (!event->EnoughVit())
        Fail("the event has no energy left");
    if (mode == GameMode::Weekly)
        ActivityManager::GetActivity<Activity_Weekly>()->EnterLevel();
    else
        event->ReduceOneVit();

    const auto level = std::make_shared<LevelData>(LevelData::Parse(text.str()));
    GameManager::Instance().LeaveGame();
    UIManager::HideAllUI(true);
    LevelDataManager::Instance().SetLevelData(level);
    UIManager::OpenUI<UIBattlePanel>(level->mLeve);
    driver.RunFrames(1);
    if (!driver.RunUntil(EventLevelAims, kEventStartSeconds))
        Fail("the game did not come to aim");
    return Json::Object{};
});

} // namespace
} // namespace vexa::drive
