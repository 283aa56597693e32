/*
 * Runs the board on which balls break bricks, from building it to destroying it. Init lays out
 * cells, conveyors, bricks and balls, and Start hands control to the turn states, which move the
 * game between aiming, shooting, cleaning and rollback through the Change methods. Cells point at
 * bricks, while the game's lists own them: one for the level's bricks and one for those placed by
 * buffs. Ending a round resets the score chain, tells bricks and balls, and removes the dead and
 * the spent. Snapshots for the rollback are kept by the manager and topped up here while their
 * round is still the current one.
 */
#include "game/Game_Normal.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "board/effects/EffectPaths.h"
#include "board/effects/ScreenShake.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "framework/ClassName.h"
#include "framework/resource/GameObjectPool.h"
#include "game/GameArea.h"
#include "game/GameAssets.h"
#include "game/GameManager.h"
#include "game/GameRecord_Normal.h"
#include "game/turn/State_NL_Aim.h"
#include "game/turn/State_NL_Clean.h"
#include "game/turn/State_NL_Shoot.h"
#include "game/turn/TurnStates.h"
#include "platform/render/Camera.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// The n-th brick destroyed in a round scores n times this.
constexpr int kScoreStep = 10;
/// Where the search for the weakest brick starts.
constexpr int kMinHpCeiling = 1000;
constexpr int kPreloadedHitEffects = 10;

// Size 1 gives 0.8 and size 3 gives 1.2; any other value gives the plain scale of 1.
float ScaleOfBallSize(int size) {
    return size == 1 ? 0.8f : size == 3 ? 1.2f : 1.f;
}

/// Empties a list now, but keeps its entries until the frame ends: one of them may be on the call stack.
template <class List>
void RetireAll(List& list) {
    Engine::Retire(std::make_shared<List>(std::exchange(list, {})));
}

template <class Marker>
void ShowMarker(std::shared_ptr<Marker>& marker, BoardGame& game, bool show, Vec2 pos) {
    // The marker is made at its first showing and reused afterwards, so until then its pointer is
    // null.
    if (!marker) {
        marker = std::make_shared<Marker>(game);
        marker->Instant(game.BallRoot());
    }
    marker->Show(show);
    marker->UpdatePos(pos);
    marker->SetIsActive(show);
}

} // namespace

Game_Normal::Game_Normal() {
    // The size must be settled before BuildBoard runs, which makes the cells from it; Game_Multi
    // replaces it in its Init.
    mCol = LevelData::kStandardColumns;
    mLine = LevelData::kStandardLines;
}

Game_Normal::~Game_Normal() = default;

void Game_Normal::Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) {
    BuildBoard("GameNew/GameArea", gameRoot, std::move(levelData));
    InitEff();
    mObserver.BindEvt(SceneEvt::ShakeScreen, {this, &Game_Normal::ShakeScreen});
    mObserver.BindEvtN(SceneEvt::ChangeUseBall, {this, &Game_Normal::OnChangeUseBall});
    mObserver.BindEvtN(SceneEvt::ChangeBrokenEffect, {this, &Game_Normal::OnChangeBrokenEff});
    mObserver.BindEvtN(SceneEvt::AddBuff, {this, &Game_Normal::OnAddBuff});
}

void Game_Multi::Init(SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) {
    // A null level is let through here, and BuildBoard throws for it.
    if (levelData) {
        mCol = levelData->mColumn;
        mLine = levelData->mRow;
        // Cells shrink as columns are added, so that the board keeps its width: with 9 standard
        // columns, a level of 12 gets 9 / 12 = 0.75. The cast keeps this from being a whole-number
        // division.
        mScal = static_cast<float>(LevelData::kStandardColumns) / mCol;
    }
    Game_Normal::Init(gameRoot, std::move(levelData));
}

void Game_Normal::BuildBoard(const std::string& areaPath, SceneObject& gameRoot, std::shared_ptr<LevelData> levelData) {
    mLevelData = std::move(levelData);
    if (!mLevelData)
        throw std::invalid_argument("leveldata is null");
    // At least one line must stay free: on a board of 12 lines, 11 starting rows pass and 12
    // throw.
    if (mLevelData->mStartRow >= mLine)
        throw std::invalid_argument("the level starts with more rows than the board can hold");

    SceneObject& area = InstantiateAsset(areaPath, gameRoot);
    area.SetName(ClassName(typeid(*this)));
    area.SetClock(&mClock);
    mGameArea = area.Get<GameArea>();
    mGameArea->Resize(mLine, mCol, mScal);
    InitBg();
    mBrickRoot = &mGameArea->Bricks();
    mLineRoot = &mGameArea->Lines();
    mBallRoot = &mGameArea->Balls();
    mGameCamera = &mGameArea->GameCamera();
    mStartPos = mGameArea->StartPos();
    mBorders = mGameArea->Borders();

    // The cells come first, because the conveyors are set into them.
    InitGrid();
    InitConveyors();
    InitBrick();
    InitBall();
}

void Game_Normal::InitBg() {
    mGameArea->ShowBackdrop();
}

void Game_Normal::InitGrid() {
    // Line by line, each from the first column to the last: GridsOfRL computes its index from this
    // order.
    for (int line = 1; line <= mLine; ++line)
        for (int row = 1; row <= mCol; ++row)
            mGrids.push_back(std::make_unique<Lattice>(line, row, mGameArea->MakeCell(line, row), mScal));
}

void Game_Normal::InitConveyors() {
    const auto boardLine = [this](int levelLine) { return mLevelData->mStartRow - levelLine + kEntryLine; };
    // Taken by value, so that the turned line numbers are written into a copy and the level stays
    // as its file has it.
    for (ConveyorData conveyor : mLevelData->mConveyDatas) {
        conveyor.mRow = boardLine(conveyor.mRow);
        conveyor.mTransRow = boardLine(conveyor.mTransRow);
        if (Lattice* cell = GridsOfRL(conveyor.mRow, conveyor.mCol))
            cell->SetTransDric(conveyor);
        else
            Log::Error("The conveyor at line {}, column {} is off the board", conveyor.mRow, conveyor.mCol);
        // A conveyor off the board is logged but still listed, with its lines already turned into
        // board lines.
        mConveyors.push_back(conveyor);
    }
}

void Game_Normal::InitBrick() {
    const std::vector<BlockRow>& rows = mLevelData->mBlockDatas;
    // The rows go in from last to first, so the level's first row ends up at the back of the list.
    // An empty cell gets a brick with no data, and a filled one gets its own copy of the record,
    // which play may change.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        for (const auto& cell : *row)
            mBricks.push_back(std::make_shared<Brick>(*this, cell ? std::make_shared<BlockData>(*cell) : nullptr));
    // An id that the table does not know leaves the effect path as it was.
    if (const auto* effect = TableManager::GetRecord<Record_BrokenEffect>(GlobalData::CurrentBrokenEffect()))
        mBrokenEff = effect->AssetPath;
}

void Game_Normal::InitBall() {
    // The skin is set before the balls are added, so they find it in place.
    UseBallSkin(GlobalData::CurrentBall());
    for (int i = 0; i < mLevelData->mStartBallCount; ++i)
        AddNewBall<Ball_Normal>(false);
}

void Game_Normal::InitEff() {
    using namespace BrickEffect;
    // This needs the manager's pool, which PlayGame makes before it starts the game.
    for (const char* path :
         {Beat, Beat_GH, Beat_BL, Beat_BL_GH, Beat_TL, Beat_TL_GH, Beat_TR, Beat_TR_GH, Beat_BR, Beat_BR_GH})
        GameManager::Instance().Pool()->PreLoad(path, kPreloadedHitEffects);
}

void Game_Normal::Start() {
    mSm.Change<State_NL_Start>(*this);
}

void Game_Normal::Stop() {
    // The turn is closed first, while the board that its states work on still stands.
    mSm.Close(std::make_unique<State_NL_Stop>(*this));
    DestroyBoard();
}

void Game_Normal::DestroyBoard() {
    EmptyBoard();
    // There is no area yet when Init threw before making it.
    if (mGameArea)
        mGameArea->Object().Destroy();
}

void Game_Normal::EmptyBoard() {
    DestroyBricks();
    for (const auto& ball : mBalls)
        ball->Destroy();
    RetireAll(mBalls);
}

void Game_Normal::DestroyBricks() {
    // First of all, so that no delayed call can reach a brick that is going. It drops the waiting
    // grants' calls too, which is why ChangeBackState takes the grants out beforehand.
    mClock.Clear();
    // Bricks placed by buffs stand on cells without being in the level's list, and a conveyed one is listed but on no
    // cell.
    for (const auto& cell : mGrids)
        if (Brick* brick = cell->GetBrick())
            RemoveBrick(*brick);
    // A listed brick that stood on a cell has been destroyed in the loop above already, so Destroy
    // must bear a second call.
    for (const auto& brick : mBricks)
        brick->Destroy();
    // The cells hold plain pointers, which must be gone before the lists give up the bricks.
    for (const auto& cell : mGrids)
        cell->Clear();
    RetireAll(mBricks);
    RetireAll(mExtraBricks);
}

void Game_Normal::ChangeAimState() {
    mSm.Change<State_NL_Aim>(*this);
}

void Game_Normal::ChangeShootState(Vec2 direction) {
    mSm.Change<State_NL_Shoot>(*this, direction);
}

void Game_Normal::ChangeCleanState(bool roundEnd) {
    mSm.Change<State_NL_Clean>(*this, roundEnd);
}

void Game_Normal::ChangeBackState(bool roundFin) {
    // What the player was given and has not yet had comes on the board that comes back, which keeps it as it keeps
    // every brick that a bonus placed.
    const std::vector<std::function<void()>> pending = TakePendingGrants();
    // Between taking the grants and paying them: the change clears the clock, and a grant paid
    // before it would put its bricks on the board that is about to go.
    mSm.Change<State_NL_Back>(*this, roundFin);
    for (const std::function<void()>& grant : pending)
        grant();
}

bool Game_Normal::CanRollback() const {
    if (!mSm.IsIn<State_NL_Aim>() && !mSm.IsIn<State_NL_Shoot>())
        return false;
    const GameManager::Snapshots& snapshots = GameManager::Instance().DataRecord();
    // A lone snapshot of the current round would only bring back the board that is already there.
    // In round 4, a single snapshot of round 4 is not enough, while one of round 3 is, and so are
    // two of whatever rounds.
    return snapshots.size() > 1 || (snapshots.size() == 1 && snapshots.front()->RoundCount() != mRoundCount);
}

std::shared_ptr<GameDataRecord> Game_Normal::Save() const {
    auto snapshot = std::make_shared<GameRecord_Normal>();
    snapshot->Save(*this);
    return snapshot;
}

GameRecord_Normal* Game_Normal::AimedSnapshot() const {
    GameManager& manager = GameManager::Instance();
    const GameManager::Snapshots& snapshots = manager.DataRecord();
    // The newest snapshot may be changed only by the game it was taken from and only in its own
    // round. A demonstration is not the manager's current game, so it gets null and leaves the
    // player's snapshots alone.
    if (manager.CurrentGame() != this || snapshots.empty() || snapshots.back()->RoundCount() != mRoundCount)
        return nullptr;
    return dynamic_cast<GameRecord_Normal*>(snapshots.back().get());
}

void Game_Normal::KeepAimedBalls() {
    // Only the balls are taken again; the bricks in the snapshot stay as they were when it was
    // made.
    if (GameRecord_Normal* snapshot = AimedSnapshot())
        snapshot->SaveBalls(*this);
}

void Game_Normal::RoundBegin() {
    BeginRoundOnBoard();
    UIManager::Notify(UIEvt::RoundBeg);
    UIManager::Notify<UIEvt::RoundBeg>(mRoundCount);
}

void Game_Normal::BeginRoundOnce() {
    // The flag is set before the round begins, so a repeated call in the same round does nothing.
    // EndRoundOnBoard and a rollback clear it.
    if (!std::exchange(mRoundBegun, true))
        RoundBegin();
}

void Game_Normal::RoundEnd() {
    EndRoundOnBoard();
    UIManager::Notify(UIEvt::RoundEnd);
}

// A round begins and ends once for each brick, however many cells it covers.
void Game_Normal::BeginRoundOnBoard() {
    for (const auto& brick : BricksOnBoard(*this))
        brick->SubjectMsg(SceneEvt::RoundBeg);
}

void Game_Normal::EndRoundOnBoard() {
    // The count goes up before the bricks are told, so a brick that asks during RoundEnd sees the
    // new round's number.
    ++mRoundCount;
    // The next round's first kill scores 10 again.
    CollideIndex = 0;
    mRoundBegun = false;
    for (const auto& brick : BricksOnBoard(*this)) {
        brick->SubjectMsg(SceneEvt::RoundEnd);
        brick->CheckBuffer();
    }
    // After the messages, so that a brick which dies while hearing them is cleared as well.
    ClearDieBrick();
    TidyBall();
}

void Game_Normal::TidyBall() {
    // The test does work besides choosing: it tells the ball, disables it and destroys it if
    // spent. That holds because erase_if asks once for each ball.
    std::erase_if(mBalls, [](const std::shared_ptr<Ball>& ball) {
        ball->SubjectMsg(SceneEvt::RoundEnd);
        ball->bDisabled = true;
        const bool spent = ball->Tidy();
        if (spent)
            ball->Destroy();
        return spent;
    });
    if (mShootBall)
        mShootBall->SubjectMsg(SceneEvt::RoundEnd);
}

Lattice* Game_Normal::GridsOfRL(int line, int row) const {
    // Null off the board and before the cells are made; callers use this to find the end of a line
    // or column.
    if (mGrids.empty() || line < 1 || line > mLine || row < 1 || row > mCol)
        return nullptr;
    return mGrids[(line - 1) * mCol + row - 1].get();
}

void Game_Normal::SubjectMsg(const std::vector<Lattice*>& grids, SceneEvt evt) {
    // Null and empty cells are passed over. A brick found in several of the cells hears the event
    // once for each of them, which is why the round events go through BricksOnBoard instead.
    for (const Lattice* cell : grids)
        if (Brick* brick = cell ? cell->GetBrick() : nullptr)
            brick->SubjectMsg(evt);
}

void Game_Normal::AddBrick(std::shared_ptr<Brick> brick) {
    if (brick)
        mBricks.push_back(std::move(brick));
}

void Game_Normal::BrickAttachGrid(Brick* brick, Lattice* grid, bool tachPos) {
    if (!brick || !grid)
        return;
    grid->AttachBrick(*brick);
    brick->AttachGrid(*grid, tachPos);
    // Sent last, when cell and brick already know each other, so a listener can ask the brick for
    // its cell.
    brick->SubjectMsg(SceneEvt::EnterGrid);
}

void Game_Normal::BrickUnAttachGrid(Brick* brick, Lattice* grid) {
    if (!brick || !grid)
        return;
    brick->SetGrid(nullptr);
    grid->Clear();
}

void Game_Normal::PlaceBrick(Brick& brick, Lattice& cell) {
    brick.Instant(mBrickRoot);
    BrickAttachGrid(&brick, &cell, true);
}

void Game_Normal::PlaceExtraBrick(std::shared_ptr<Brick> brick, Lattice& cell) {
    PlaceBrick(*brick, cell);
    // The snapshot reads the brick's anchor cell, so the brick must be placed first; otherwise it
    // would be recorded at -1, -1.
    if (GameRecord_Normal* snapshot = AimedSnapshot())
        snapshot->AddExtraBrick(*brick);
    // Kept out of mBricks, which IsCleared goes through, so the level can be won while this brick
    // stands.
    mExtraBricks.push_back(std::move(brick));
}

void Game_Normal::KeepLoose(std::shared_ptr<Brick> brick) {
    mLooseBricks.push_back(std::move(brick));
}

// The game still owns the brick, which may be in the middle of its own hit: it is freed with the board.
void Game_Normal::RemoveBrick(Brick& brick) {
    // Read before the brick is taken apart, as it is needed for the last step. For a brick on no
    // cell it is null, and that step does nothing.
    Lattice* anchor = brick.Grid();
    brick.Destroy();
    brick.FreeAffiliatGrid();
    BrickUnAttachGrid(&brick, anchor);
}

void Game_Normal::ClearDieBrick() {
    for (const auto& cell : mGrids) {
        if (Brick* brick = cell->GetBrick(); brick && brick->IsDie()) {
            RemoveBrick(*brick);
            // This cell may be another than the anchor that RemoveBrick has just freed, so it is
            // cleared for itself.
            cell->Clear();
        }
    }
}

void Game_Normal::CheckImgRefresh() {
    // Both start beyond what they look for: live bricks of 5, 40 and 12 hit points give 40 and 5.
    // With no live brick they stay at 0 and 1000.
    mMaxHp = 0;
    mMinHp = kMinHpCeiling;
    for (const auto& cell : mGrids) {
        if (const Brick* brick = cell->LiveBrick(); brick && brick->Hp() > 0) {
            mMaxHp = std::max(mMaxHp, brick->Hp());
            mMinHp = std::min(mMinHp, brick->Hp());
        }
    }
    // Sent after the whole range is known, since the bricks colour themselves by it.
    SubjectMsg(AllCells(*this), SceneEvt::RefreshImg);
}

std::vector<Lattice*> Game_Normal::LiveCellsOfLine(int line) const {
    std::vector<Lattice*> cells = GridsOfLine(line);
    // The cells come from GridsOfLine, which puts no null in its list, so they are used unchecked.
    std::erase_if(cells, [](const Lattice* cell) { return !cell->GetBrick() || cell->GetBrick()->Hp() <= 0; });
    return cells;
}

bool Game_Normal::IsCleared() const {
    // From the back, where the bricks that still stand or wait are.
    return std::none_of(mBricks.rbegin(), mBricks.rend(), [](const std::shared_ptr<Brick>& brick) {
        // A brick stands in the way while it has hit points, or while it has not yet been brought
        // onto the board, unless its type is None. An empty list counts as cleared.
        return brick->Hp() > 0 || (!brick->IsInstant() && !brick->IsType(BlockType::None));
    });
}

void Game_Normal::AddScore(int /*hp*/, Vec2 pos) {
    // The index goes up first, so three kills in one round score 10, 20 and 30, which is 60
    // together.
    const int points = ++CollideIndex * kScoreStep;
    SetEffectText(ShowSceneEffect(BrickEffect::FlyScore, pos), std::to_string(points));
    mGameStatistics.AddScore(points);
    mGameStatistics.AddBrick(1);
    UIManager::Notify(UIEvt::ScoreChange);
    if (CountsForPlayer())
        GlobalData::SetBrickNum(GlobalData::BrickNum() + 1);
    // The real battle screen hears it too: a demonstration's board wins nothing.
    if (CountsForPlayer() && IsCleared())
        SceneMsg(SceneEvt::CleanAll);
}

bool Game_Normal::CheckInGameArea(Vec2 pos) const {
    // The lower side is open: a position below mBorders.min.y still counts as inside.
    return pos.x >= mBorders.min.x && pos.x <= mBorders.max.x && pos.y <= mBorders.max.y;
}

GameArea& Game_Normal::Area() const {
    return *mGameArea;
}

Vec2 Game_Normal::ShootPos() const {
    // The zero vector until the marker has been shown for the first time.
    return mShootBall ? mShootBall->Position() : Vec2{};
}

void Game_Normal::ShowShootBall(bool show) {
    ShowMarker(mShootBall, *this, show, mStartPos);
}

void Game_Normal::ShowRecoverBall(bool show, Vec2 pos) {
    ShowMarker(mRecovertBall, *this, show, pos);
}

void Game_Normal::UseBallSkin(const std::string& ballId) {
    const auto* skin = TableManager::GetRecord<Record_Ball>(ballId);
    // An unknown id keeps the skin in use.
    if (!skin)
        return;
    // This changes the game's own values only. Balls already made learn of it through
    // TellBallsOfSkin.
    mCurBall = skin->Icon;
    mReadyEff = skin->BallEffectPath;
    mMoveEff = skin->MoveEffect;
    mBallSize = ScaleOfBallSize(skin->Size);
}

void Game_Normal::TryUseBall(std::string icon) {
    // Only the sprite changes; the effects and the ball size stay those of the skin in use.
    mCurBall = std::move(icon);
    TellBallsOfSkin();
}

void Game_Normal::TellBallsOfSkin() {
    for (const auto& ball : mBalls)
        ball->SubjectMsg(SceneEvt::ChangeUseBall);
    if (mRecovertBall)
        mRecovertBall->SubjectMsg(SceneEvt::ChangeUseBall);
    if (mShootBall)
        mShootBall->SubjectMsg(SceneEvt::ChangeUseBall);
}

void Game_Normal::ShakeScreen() {
    // A camera without the shake component ignores the event.
    if (auto* shake = mGameCamera->Object().Get<ScreenShake>())
        shake->ShakePosition();
}

void Game_Normal::OnChangeUseBall(const EventValues<SceneEvt::ChangeUseBall>& values) {
    // The values must be in place before the balls are told to take them up.
    UseBallSkin(values.Get<0>());
    TellBallsOfSkin();
}

void Game_Normal::OnChangeBrokenEff(const EventValues<SceneEvt::ChangeBrokenEffect>& values) {
    mBrokenEff = values.Get<0>();
}

void Game_Normal::OnAddBuff(const EventValues<SceneEvt::AddBuff>& values) {
    const BuffList& buffs = values.Get<0>();
    // Appended to those already held, so a buff given twice is held twice.
    mHeldBuffs.insert(mHeldBuffs.end(), buffs.begin(), buffs.end());
}

} // namespace vexa
