/*
 * Charges for the props and applies them to the board. Payment and effect are separate calls, so a
 * buff can apply a prop without paying for it. The line clears gather their cells and send them to
 * the game in one message, while the missile addresses the bricks one by one. The shield and the
 * extra balls add new objects to the game instead.
 */
#include "game/Props.h"

#include <algorithm>

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/GameEffect.h"
#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "game/GameArea.h"
#include "game/GameAssets.h"
#include "game/Game_Normal.h"
#include "ui/core/UIManager.h"

namespace vexa::Props {
namespace {

/// The column on which the sweep of a cleared line is placed.
constexpr int kSweepColumn = 6;
constexpr int kLeastExtraBalls = 5;

/// 0 when no line holds a live brick.
int LowestLiveLine(const Game_Normal& game) {
    // Line numbers grow downwards, so the search starts at the bottom and climbs until a line has
    // live cells.
    int line = game.Line();
    while (line > 0 && game.LiveCellsOfLine(line).empty())
        --line;
    return line;
}

void ShowSweep(const Game_Normal& game, int line, const char* path) {
    const Lattice* cell = game.GridsOfRL(line, kSweepColumn);
    if (GameEffect* sweep = cell ? ShowSceneEffect(path, cell->Position()) : nullptr)
        sweep->Object().SetLocalScale({1, game.Scal()});
}

void ClearLowestLines(Game_Normal& game, int count, const char* sweepPath) {
    const int lowest = LowestLiveLine(game);
    std::vector<Lattice*> cells;
    for (int line = lowest; line > lowest - count; --line)
        std::ranges::copy(game.LiveCellsOfLine(line), std::back_inserter(cells));
    ShowSweep(game, lowest - count / 2, sweepPath);
    game.SubjectMsg(cells, SceneEvt::PropClearLine1);
}

} // namespace

void Charge(bool free, const char* propId, ConsumeWay way) {
    if (free)
        return;
    // An owned prop is used up first and leaves the use counter alone; only a purchase with coins
    // raises it.
    if (GlobalData::isHaveProp(propId)) {
        GlobalData::ReduceProp(propId, 1);
        return;
    }
    GlobalData::ReduceCoin(CommonTools::PropCost(propId), way);
    GlobalData::SetUsePropNum(GlobalData::UsePropNum() + 1);
}

void ChargeClearThreeLines(int discount) {
    // The cast below drops the fraction: a cost of 25 with a discount of 5 gives 0.5 * 25 = 12.5,
    // so 12 is charged.
    const double price = (1 - discount / 10.0) * CommonTools::PropCost(PropId::SubThree);
    GlobalData::PayForContinue(static_cast<int>(price), ConsumeWay::SubThree);
}

void PayForRollback(bool free) {
    Charge(free, PropId::Rollback, ConsumeWay::Rollback);
    UIManager::Notify<UIEvt::PropUseResult>(PropId::Rollback);
    ShowSceneEffect(BrickEffect::Back);
}

void FireMissile(Game_Normal& game, Strike strike) {
    GameSound::Play(GameSound::kMissile);
    UIManager::ShakeScreen();
    game.SceneMsg(SceneEvt::ShakeScreen);
    // Over the game's own board, which for a demonstration is not the real one.
    ShowSceneEffect(BrickEffect::Drune_Gl, game.Area().Object().WorldPosition());

    // Remembers the bricks already hit, because one that covers four cells turns up four times in
    // the walk. OncePerCell lets all four hits through.
    std::vector<const Brick*> struck;
    for (const Lattice* cell : AllCells(game)) {
        Brick* brick = cell->GetBrick();
        if (!brick || (strike == Strike::OncePerBrick && std::ranges::count(struck, brick) > 0))
            continue;
        struck.push_back(brick);
        brick->SubjectMsg(SceneEvt::PropMissile);
    }
}

void ClearOneLine(Game_Normal& game) {
    GameSound::Play(GameSound::kClearLine);
    ClearLowestLines(game, 1, BrickEffect::Sub_One);
}

void ClearThreeLines(Game_Normal& game) {
    ClearLowestLines(game, 3, BrickEffect::Sub_Three);
}

void RaiseShield(Game_Normal& game, int bounces) {
    GameSound::Play(GameSound::kShield);
    // It is on no cell and not in the level's list, so it outlasts rounds and rollbacks.
    const auto shield = std::make_shared<Brick>(
        game, std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Board, .mHp = bounces}));
    shield->Instant(game.BrickRoot());
    const Rect borders = game.Area().Borders();
    shield->AttachPos({borders.Center().x, borders.min.y});
    game.KeepLoose(shield);
}

void AddExtraBalls(Game_Normal& game) {
    GameSound::Play(GameSound::kExtraBalls);
    game.ShootBall()->AddEffect(BrickEffect::AddBullet);
    // The count is fixed before the first ball is added: 20 balls bring 10 + 5 = 15 more, and 7
    // bring 3 + 5 = 8.
    for (int count = game.BallCount() / 2 + kLeastExtraBalls; count > 0; --count)
        game.AddNewBall<Ball_Extra>(false);
}

} // namespace vexa::Props
