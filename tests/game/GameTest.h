#pragma once

#include <gmock/gmock.h>

#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "framework/events/UIEvt.h"
#include "game/GameManager.h"
#include "game/Game_Normal.h"
#include "platform/engine/SceneObject.h"
#include "support/FrameworkTest.h"

namespace vexa {

/// A fixture that runs the game manager without any screen, and listens in their place.
class GameTest : public FrameworkTest {
protected:
    GameTest();
    ~GameTest() override;

    /// A level from rows of words, top row first: "." is empty, "7" a brick of 7 and "7:2x1" a large one, "*7" a frozen
    /// brick, "D7" a closed door, "#" iron, "T" a teleport's exit and "+" a ball. All rows start on the board.
    static LevelData Level(std::initializer_list<std::string_view> rows, int balls = 1, int columns = 9);
    static Game_Normal& Play(LevelData level);

    static GameManager& Manager() { return GameManager::Instance(); }
    static Game_Normal& Game() { return *Manager().CurrentGame<Game_Normal>(); }
    template <class... Args>
    static void Send(SceneEvt evt, const Args&... args) {
        Manager().SujectMsg(evt, args...);
    }

    static std::string State();
    /// The live bricks as "line,column=hp", by their anchor cells in reading order.
    static std::string Board();
    /// How often the screens have been told of that.
    int Heard(UIEvt evt) const { return static_cast<int>(std::ranges::count(mHeard, evt)); }
    int HeardCount() const { return static_cast<int>(mHeard.size()); }

    void RunUntil(std::string_view state);
    /// Fires a volley and runs until the player may aim again.
    void Shoot(float degrees);
    /// Ends a round without a ball having flown.
    void PassRound();
    /// The mouse, at points of the world.
    void Press(Vec2 world);
    void Release(Vec2 world);

private:
    Observer<UIEvt> mScreens;
    std::vector<UIEvt> mHeard;
};

} // namespace vexa
