/*
 * Brings the player to the home page at a chosen level, and holds or frees the pop-ups there. The
 * way home gives consent, waits for the player's and the events' data, closes what is open and
 * changes the record before the main panel opens.
 */
#include "Command.h"
#include "Driver.h"
#include "data/GlobalData.h"
#include "events/ActivityManager.h"
#include "game/GameManager.h"
#include "ui/core/UIManager.h"
#include "ui/home/UIHomePanel.h"
#include "ui/home/UIMainPanel.h"

namespace vexa::drive {
namespace {

constexpr double kLoginPatience = 30;
/// Long enough for the logo to go, the pages to load and the home page to unlock.
constexpr double kArrivalSeconds = 1.5;

const Command kHome("home", [](Driver& driver, Arguments& args) -> Json {
    const int level = args.Empty() ? 2 : args.Count();
    driver.Execute("service consent yes");
    if (!driver.RunUntil([] { return GlobalData::IsHaveUserData() && GlobalData::IsHaveActivityData(); },
                         kLoginPatience))
        Fail("the player was not logged in within {} seconds", kLoginPatience);

    GameManager::Instance().LeaveGame();
    UIManager::HideAllUI();
    // Replaces the list with a 3 for each level before the asked one: level 5 gives four entries,
    // the default 2 gives one, and 1 gives none. The lower bound keeps level 0 from asking for a
    // negative count.
    GlobalData::SafeModifyValue([level](GameRecord& record) { record.starData.assign(std::max(level - 1, 0), 3); });
    ActivityManager::DataChange();
    UIManager::OpenUI<UIMainPanel>();
    driver.RunFor(kArrivalSeconds);
    return {};
});

const Command kPopUps("pop-ups", [](Driver&, Arguments& args) -> Json {
    const std::string mode = args.Word();
    if (mode != "hold" && mode != "open")
        Fail("pop-ups takes hold or open, not '{}'", mode);
    UIHomePanel::HoldPops(mode == "hold");
    return {};
});

} // namespace
} // namespace vexa::drive
