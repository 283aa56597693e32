/*
 * Runs the endless mode on top of Game_Normal, with each turn played by the State_CL_ states that
 * the Change methods enter. Init builds a small level from GameConfig, adds the first generated
 * row and reports round 1. After that DropBrick brings in each further row: new bricks join
 * mBricks as waiting ones, those on the board step down, and the waiting ones fill the entry line.
 * mRoundCount serves as both the round shown and the score that Stop records.
 */
#include "game/classic/Game_Classic.h"

#include <algorithm>

#include "board/Brick.h"
#include "board/Lattice.h"
#include "config/GameConfig.h"
#include "data/GlobalData.h"
#include "game/classic/ClassicStates.h"
#include "game/turn/StepSlide.h"
#include "net/HttpRequests.h"
#include "net/NetworkManager.h"
#include "net/ServerAPI.h"
#include "platform/base/Text.h"
#include "ui/core/UIManager.h"

namespace vexa {

void Game_Classic::Init(SceneObject& gameRoot, std::shared_ptr<LevelData> /*levelData*/) {
    auto level = std::make_shared<LevelData>();
    level->mStartRow = GameConfig::StartRow();
    level->mStartBallCount = GameConfig::StartBallCount();
    Game_Normal::Init(gameRoot, std::move(level));
    CreatOneLineBlock();
    mRoundCount = 1;
    AnnounceRound();
}

void Game_Classic::Start() {
    mSm.Change<State_CL_Start>(*this);
}

void Game_Classic::Stop() {
    mSm.Close(std::make_unique<State_CL_Stop>(*this));
    DestroyBoard();
    RecordBestScore();
}

void Game_Classic::ChangeAimState() {
    mSm.Change<State_CL_Aim>(*this);
}

void Game_Classic::ChangeShootState(Vec2 direction) {
    mSm.Change<State_CL_Shoot>(*this, direction);
}

void Game_Classic::ChangeCleanState(bool roundEnd) {
    mSm.Change<State_CL_Clean>(*this, roundEnd);
}

void Game_Classic::ChangeBackState(bool roundFin) {
    mSm.Change<State_CL_Back>(*this, roundFin);
}

void Game_Classic::RoundBegin() {
    BeginRoundOnBoard();
    UIManager::Notify(UIEvt::RoundBeg);
}

// The base class goes first, so listeners hear the count as it stands after the round is closed.
void Game_Classic::RoundEnd() {
    Game_Normal::RoundEnd();
    AnnounceRound();
}

void Game_Classic::AnnounceRound() const {
    GlobalData::Instance().subject.Notify<DataEvt::ClassicsFallRow>(mRoundCount);
}

void Game_Classic::DropBrick() {
    CreatOneLineBlock();
    const StepSlide slide(*this);
    StepDown();
    EnterWaitingBricks();
    slide.Play();
}

// A rollback leaves the count of added rows alone, so the bricks never get weaker again.
void Game_Classic::CreatOneLineBlock() {
    // The row asked for is one past the count, and a call that yields no row leaves the count
    // alone, so the same number is asked for again.
    std::optional<BlockRow> row = mClassics.CreatOneLineBlock(AddedRows() + 1);
    if (!row)
        return;
    for (const auto& cell : *row)
        AddBrick(std::make_shared<Brick>(*this, cell));
    CountAddedRow();
}

void Game_Classic::StepDown() {
    for (int line = mLine; line >= kEntryLine; --line) {
        for (Lattice* target : GridsOfLine(line)) {
            Lattice* above = GridsOfRL(line - 1, target->Row());
            Brick* brick = above->GetBrick();
            if (!brick || above->Locked() || target->GetBrick() || target->Locked())
                continue;
            BrickUnAttachGrid(brick, above);
            BrickAttachGrid(brick, target, true);
        }
    }
}

// A cell that is still taken shifts the rest of the row to the right; what does not fit enters first next time.
void Game_Classic::EnterWaitingBricks() {
    auto next = mBricks.begin();
    for (Lattice* cell : GridsOfLine(kEntryLine)) {
        next = std::ranges::find_if_not(next, mBricks.end(), &Brick::IsInstant);
        if (next == mBricks.end())
            return;
        if (cell->GetBrick())
            continue;
        // The iterator stays on the placed brick; the next search passes it because it is instant
        // by then.
        PlaceBrick(**next, *cell);
    }
}

int Game_Classic::BestScore() {
    const auto stored = GlobalData::GetUserData(UserMainKey::ClassicsMode, UserDataKey::BestScore);
    return text::ParseInt(stored.value_or("")).value_or(0);
}

void Game_Classic::RecordBestScore() const {
    if (mRoundCount <= BestScore())
        return;
    GlobalData::UpdateUserData(UserMainKey::ClassicsMode,
                               UserData{UserDataKey::BestScore, std::to_string(mRoundCount)});
    HttpRequestClassics request;
    request.bestScore = mRoundCount;
    GlobalData::SendValue(ServerAPI::ClassicsScore, request);
}

} // namespace vexa
