/*
 * Starts games, shoots and reads the board for a driving script. Each command that starts a game
 * leaves the running one, opens the panel of its mode and runs frames until the game aims, so a
 * script can shoot as soon as it is answered. The shot moves the pointer as a finger would and
 * runs the game until the volley is over. Reading the board runs no frames.
 */
#include "Command.h"
#include "Driver.h"
#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "data/GlobalData.h"
#include "framework/ClassName.h"
#include "game/BoardGame.h"
#include "game/GameManager.h"
#include "game/LevelDataManager.h"
#include "game/merge/CombineStates.h"
#include "game/turn/State_NL_Aim.h"
#include "game/turn/State_NL_Shoot.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "ui/battle/hud/UIBattlePanel.h"
#include "ui/battle/merge/UICombinePanel.h"
#include "ui/core/UIManager.h"

#include <fstream>
#include <sstream>

namespace vexa::drive {
namespace {

// Bounds the wait for the start-up and the wait for the aim separately, so one play command may
// take up to twice this.
constexpr double kStartSeconds = 30;
constexpr double kVolleySeconds = 300;
/// How far from the launcher the finger aims, in canvas units.
constexpr float kAimDistance = 400;

GameBase* RunningGame() {
    return GameManager::Instance().CurrentGame();
}

// The cast also gives null when no game runs, so that case and a game of another kind fail alike.
template <class Game = GameBase>
Game& Running() {
    auto* game = dynamic_cast<Game*>(RunningGame());
    if (!game)
        Fail("no such game is running");
    return *game;
}

// The game is checked before its state machine is touched, so the answer is false when no game
// runs.
template <class... States>
bool IsIn() {
    return RunningGame() && (RunningGame()->Sm().IsIn<States>() || ...);
}

bool IsAiming() {
    return IsIn<State_NL_Aim, State_CB_Aim>();
}

bool HasStartedUp() {
    return GlobalData::HasRecord() && !Scene::Find("UILogo") && !Scene::Find("UINetWaitPanel");
}

void LeaveEverything(Driver& driver) {
    if (!driver.RunUntil(HasStartedUp, kStartSeconds))
        Fail("the game did not start up; is the consent dialog waiting?");
    GameManager::Instance().LeaveGame();
    UIManager::HideAllUI(true);
}

// The level reaches the battle panel only; the merge panel opens without it.
Json StartGame(Driver& driver, GameMode mode, int level) {
    GlobalData::SetGameMode(mode);
    if (mode == GameMode::Combine)
        UIManager::OpenUI<UICombinePanel>();
    else
        UIManager::OpenUI<UIBattlePanel>(level);
    driver.RunFrames(1);
    if (!driver.RunUntil(IsAiming, kStartSeconds))
        Fail("the game did not come to aim");
    return Json::Object{};
}

Json DescribeBricks(const BoardGame& game) {
    Json::Array bricks;
    // A brick can be the live brick of several cells, so it is listed only at the cell that it
    // names as its own.
    for (const Lattice* cell : AllCells(game))
        if (const Brick* brick = cell->LiveBrick(); brick && brick->Grid() == cell)
            bricks.push_back(Json::Object{{"line", cell->Line()},
                                          {"column", cell->Row()},
                                          {"kind", static_cast<int>(brick->Data().mBlockType)},
                                          {"hp", brick->Hp()}});
    return bricks;
}

Json DescribePieces(const Game_Combine& game) {
    Json::Array pieces;
    for (const Piece* piece : game.Pieces())
        pieces.push_back(Json::Object{
            {"line", piece->Chess()->Line()}, {"column", piece->Chess()->Row()}, {"number", piece->Num()}});
    return pieces;
}

const Command kPlay("play", [](Driver& driver, Arguments& args) -> Json {
    const int level = args.Count();
    LeaveEverything(driver);
    return StartGame(driver, GameMode::Normal, level);
});

const Command kPlayFile("play-file", [](Driver& driver, Arguments& args) -> Json {
    const std::string path{args.Rest()};
    std::ostringstream text;
    // Streaming a buffer that yields no characters sets the fail bit, so an empty file fails here
    // just like a missing one.
    if (!(text << std::ifstream(path).rdbuf()))
        Fail("cannot read {}", path);
    // Read and parsed while the old game still runs, so an unreadable file fails without ending
    // that game.
    const auto level = std::make_shared<LevelData>(LevelData::Parse(text.str()));
    LeaveEverything(driver);
    LevelDataManager::Instance().SetLevelData(level);
    return StartGame(driver, GameMode::Normal, level->mLeve);
});

const Command kPlayClassic("play-classic", [](Driver& driver, Arguments&) -> Json {
    LeaveEverything(driver);
    return StartGame(driver, GameMode::Classics, -1);
});

const Command kPlayMerge("play-merge", [](Driver& driver, Arguments&) -> Json {
    LeaveEverything(driver);
    return StartGame(driver, GameMode::Combine, 1);
});

const Command kShoot("shoot", [](Driver& driver, Arguments& args) -> Json {
    const Vec2 direction = DirectionOf(static_cast<float>(args.Number()));
    // Narrower than IsAiming: a merge game at its own aim is turned away here.
    if (!IsIn<State_NL_Aim>())
        Fail("the game is not aiming");
    const Ref<Game_Normal> game = &Running<Game_Normal>();
    const Vec2 launcher = game->GameCamera()->WorldToScreen(game->StartPos());
    // Stay on the canvas when the launcher stands by a wall.
    const float room = direction.x > 0 ? kCanvasSize.x - 1 - launcher.x : launcher.x - 1;
    // The room is sideways, so dividing by the sideways part of the direction gives the distance
    // along the aim. With 200 units of room, a part of 0.8 allows 250, while 0.4 would allow 500
    // and is cut to 400. The 0.001 keeps a vertical aim from dividing by zero.
    const float distance = std::min(kAimDistance, room / std::max(std::abs(direction.x), 0.001f));

    bool won = false;
    Observer<UIEvt> screens;
    // Listens before the press, so that a win at any moment of the volley is noticed.
    screens.BindEvt(UIEvt::ClearAll, [&won] { won = true; });
    UIManager::Instance().subject.Register(screens);

    // The finger lands straight above the launcher and turns to the wanted direction with the
    // move.
    driver.Press(launcher + Vec2{0, kAimDistance});
    driver.Move(launcher + direction * distance);
    driver.Release();
    if (!IsIn<State_NL_Shoot>())
        Fail("the release fired no volley");
    const double fired = Time::Real();
    // A won or abandoned game may never aim again, so the win and the end of the game object stop
    // the wait too.
    if (!driver.RunUntil([&] { return won || !game.GetIfAlive() || IsAiming(); }, kVolleySeconds))
        Fail("the volley did not end");
    return Json::Object{{"won", won}, {"seconds", Time::Real() - fired}};
});

const Command kBoard("board", [](Driver&, Arguments&) -> Json {
    const GameBase& game = Running();
    const GameState* state = game.Sm().CurState();
    if (!state)
        Fail("the game failed to start");
    Json answer = Json::Object{{"state", ClassName(typeid(*state))}, {"round", game.RoundCount()}};
    if (const auto* merge = dynamic_cast<const Game_Combine*>(&game)) {
        answer.Set("score", merge->CurScore());
        answer.Set("waiting", merge->CurPiece()->Num());
        answer.Set("pieces", DescribePieces(*merge));
        return answer;
    }
    // A game that is neither a merge game nor a board game makes this reference cast throw
    // std::bad_cast.
    const auto& board = dynamic_cast<const BoardGame&>(game);
    const Vec2 launcher = board.GameCamera()->WorldToScreen(board.ShootPos());
    answer.Set("score", board.Statistics().Score());
    answer.Set("balls", board.BallCount());
    answer.Set("launcher", Json::Array{launcher.x, launcher.y});
    answer.Set("bricks", DescribeBricks(board));
    return answer;
});

} // namespace
} // namespace vexa::drive
