/*
 * Grants a bonus to the running game from a command. MakeBonus turns the kind and count into a
 * buff object, and the command sends it to the game manager as a one-item list and then runs a
 * frame.
 */
#include "Command.h"
#include "Driver.h"
#include "game/GameManager.h"
#include "game/buffs/BallBuffs.h"

namespace vexa::drive {
namespace {

// The count goes to every kind but "double", which takes none.
std::shared_ptr<GameBuffer> MakeBonus(const std::string& kind, int count) {
    if (kind == "balls")
        return std::make_shared<GameBuf_AddBall>(count, true);
    if (kind == "double")
        return std::make_shared<GameBuf_DoubleBall>();
    if (kind == "bomb")
        return std::make_shared<GameBuf_BombBall>(count);
    if (kind == "lightning")
        return std::make_shared<GameBuf_LightBall>(count);
    // The four lasers share one class and differ only in their direction, so a new direction needs
    // just another row here.
    for (const auto& [name, reach] : {std::pair{"laser-h", DirctionType::Horizontal},
                                      {"laser-v", DirctionType::Vertical},
                                      {"laser-x", DirctionType::Cross},
                                      {"laser-around", DirctionType::Around}})
        if (kind == name)
            return std::make_shared<GameBuf_LaserBall>(count, reach);
    // Fail does not return, so no null bonus can leave this function.
    Fail("no bonus is called {}", kind);
}

/// `bonus KIND [COUNT]`: grants the running game a bonus, as the screens do; it takes effect when the player aims.
const Command kBonus("bonus", [](Driver& driver, Arguments& args) {
    const std::string kind = args.Word();
    // `bonus bomb` means the same as `bonus bomb 1`.
    const int count = args.Empty() ? 1 : args.Count();
    if (!GameManager::Instance().CurrentGame())
        Fail("no game is running");
    // MakeBonus runs before the message goes out, so an unknown kind fails without sending
    // anything.
    GameManager::Instance().SujectMsg(SceneEvt::AddBuff, BuffList{MakeBonus(kind, count)});
    driver.RunFrames(1);
});

} // namespace
} // namespace vexa::drive
