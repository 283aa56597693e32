/*
 * Sets up the game's modules without a screen and turns short texts into levels, shots and board
 * snapshots. The constructor registers an observer that records each screen event it is bound to,
 * and the destructor leaves the game and then demands an empty error log. Play hands a level to
 * the data manager before starting it, and the helpers that shoot or pass a round run frames until
 * the player may aim again.
 */
#include "game/GameTest.h"

#include "board/BoardCells.h"
#include "framework/ClassName.h"
#include "game/LevelDataManager.h"
#include "platform/base/Text.h"
#include "platform/engine/Input.h"
#include "platform/engine/Template.h"
#include "platform/render/Camera.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

BlockData Cell(std::string_view word) {
    switch (word.front()) {
    case '.':
        return {};
    case '#':
        return {.mBlockType = BlockType::Iron};
    case 'T':
        return {.mBlockType = BlockType::SendOut};
    case '+':
        return {.mBlockType = BlockType::AddBall, .mBallValue = 1};
    }
    const char prefix = word.front() == '*' || word.front() == 'D' ? word.front() : '\0';
    BlockData cell{.mBlockType = prefix == 'D' ? BlockType::Door : BlockType::Normal,
                   .mIceValue = prefix == '*' ? 3 : 0};
    // Fields that the text does not reach keep their values: "7" sets only the hit points, "7:2x1"
    // also a width of 2 and a height of 1. The word is copied because sscanf needs a terminated
    // string, which a view does not promise.
    std::sscanf(std::string(word.substr(prefix ? 1 : 0)).c_str(), "%d:%dx%d", &cell.mHp, &cell.size_x, &cell.size_y);
    return cell;
}

void PushButton(bool down, Vec2 world) {
    // Needs a running game, whose camera turns the world point into the screen point that the
    // input expects.
    const Camera& camera = *GameManager::Instance().CurrentGame()->GameCamera();
    Input::Current().PushMouseButton(MouseButton::Left, down, camera.WorldToScreen(world));
}

} // namespace

GameTest::GameTest() {
    Template(R"(<object name="UIRoot" layer="UI" scale="0.00104166667">
                  <camera name="CameraUI" component="ScreenShake"/>
                </object>)")
        .Instantiate();
    AddModule(Manager());
    AddModule(GlobalData::Instance());
    AddModule(UIManager::Instance());
    // Relies on the events being numbered without gaps from 0 to GemChange; one added after
    // GemChange would go unheard.
    for (int number = 0; number <= static_cast<int>(UIEvt::GemChange); ++number) {
        const auto evt = static_cast<UIEvt>(number);
        mScreens.BindEvt(evt, [this, evt] { mHeard.push_back(evt); });
        mScreens.BindEvtN(evt, [this, evt] { mHeard.push_back(evt); });
    }
    UIManager::Instance().subject.Register(mScreens);
    RunFrames(5);
}

GameTest::~GameTest() {
    Manager().LeaveGame();
    RunFrames();
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

LevelData GameTest::Level(std::initializer_list<std::string_view> rows, int balls, int columns) {
    LevelData level{.mColumn = columns, .mStartRow = static_cast<int>(rows.size()), .mStartBallCount = balls};
    for (const std::string_view row : rows) {
        BlockRow& cells = level.mBlockDatas.emplace_back();
        std::vector<std::string_view> words = text::Words(row);
        // Pads a short row with empty cells and cuts a long one: ". . 40" gains six cells in nine
        // columns.
        words.resize(columns, ".");
        for (const std::string_view word : words)
            cells.push_back(std::make_shared<BlockData>(Cell(word)));
    }
    return level;
}

Game_Normal& GameTest::Play(LevelData level) {
    Manager().LeaveGame();
    LevelDataManager::Instance().SetLevelData(std::make_shared<LevelData>(level));
    Manager().PlayGame(GameType::Normal, level.mLeve);
    return Game();
}

std::string GameTest::State() {
    const GameState* state = Manager().CurrentGame()->Sm().CurState();
    return state ? ClassName(typeid(*state)) : "";
}

std::string GameTest::Board() {
    std::vector<std::string> bricks;
    // A large brick is met once for each cell it covers, and only its anchor cell lists it.
    for (const Lattice* cell : AllCells(Game()))
        if (const Brick* brick = cell->LiveBrick(); brick && brick->Grid() == cell)
            bricks.push_back(fmt::format("{},{}={}", cell->Line(), cell->Row(), brick->Hp()));
    return text::Join(bricks, " ");
}

void GameTest::RunUntil(std::string_view state) {
    // The state is tested before a frame runs, so a state that already matches returns at once.
    // The limit is 7200 frames.
    for (int frame = 0; frame < 60 * 120 && !State().ends_with(state); ++frame)
        RunFrames();
    ASSERT_THAT(State(), testing::EndsWith(std::string(state)));
}

void GameTest::Shoot(float degrees) {
    // Maps degrees to the slider's range from 1 to 0: 45 gives 0.75 and 90, straight up, gives
    // 0.5.
    Send(SceneEvt::SlidingBlock, 1 - degrees / 180, true);
    RunUntil("_Aim");
}

void GameTest::PassRound() {
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    // Sent before any frame has run, so the balls are recalled before they can fly.
    Send(SceneEvt::CoverBullet);
    RunUntil("_Aim");
}

void GameTest::Press(Vec2 world) {
    PushButton(true, world);
    RunFrames();
}

void GameTest::Release(Vec2 world) {
    PushButton(false, world);
    RunFrames();
}

} // namespace vexa
