/*
 * Holds the short states between volleys: placing the first rows, running the conveyors, rolling
 * back and applying buffs. Each does its work in OnEnter or over several frames, then hands
 * control back to aiming. Start and Trans save the game first, so that the snapshot shows the
 * board the player will aim at.
 */
#include "game/turn/TurnStates.h"

#include <algorithm>

#include "game/GameDataRecord.h"
#include "game/GameManager.h"
#include "game/turn/StepDown.h"
#include "platform/engine/Time.h"

namespace vexa {

void State_NL_Start::OnEnter() {
    PlaceStartRows(mGame);
    GameManager::Instance().SaveGameData();
    mGame.ChangeAimState();
}

void State_NL_Trans::OnEnter() {
    for (const ConveyorData& conveyor : mGame.Conveyors()) {
        TransItem& item = mTransItems.emplace_back();
        item.Init(mGame, conveyor);
        item.Trans();
    }
    // Without conveyors the round must be closed here, because LogicFrame returns at once on an
    // empty list.
    if (mTransItems.empty())
        OnArrived();
}

void State_NL_Trans::OnArrived() {
    GameManager::Instance().SaveGameData();
    mGame.ChangeAimState();
}

void State_NL_Trans::LogicFrame() {
    if (mTransItems.empty() || !std::ranges::all_of(mTransItems, &TransItem::IsFinish))
        return;
    // Emptying the list makes later frames return early, so OnArrived is not repeated.
    mTransItems.clear();
    OnArrived();
}

void State_NL_Back::OnEnter() {
    if (const GameDataRecord* snapshot = TakeSnapshot()) {
        mGame.EmptyBoard();
        snapshot->Recover(mGame);
        mGame.CheckImgRefresh();
    }
    ChangeAimState();
}

const GameDataRecord* State_NL_Back::TakeSnapshot() {
    GameManager::Snapshots& snapshots = GameManager::Instance().DataRecord();
    if (snapshots.empty())
        return nullptr;
    // Between volleys the newest one shows the board as it is now.
    if (mRoundFin && snapshots.back()->RoundCount() == mGame.RoundCount()) {
        if (snapshots.size() == 1)
            return nullptr;
        // With rounds 4 and 5 stored and round 5 current, 5 is removed and 4 returned. During a
        // volley nothing is removed and 5 itself is returned.
        snapshots.pop_back();
    }
    return snapshots.back().get();
}

void State_NL_AddBuf::OnEnter() {
    if (mBufs.empty())
        return mGame.ChangeAimState();
    for (const auto& buff : mBufs)
        buff->Execute(mGame);
}

void State_NL_AddBuf::LogicFrame() {
    for (const auto& buff : mBufs)
        buff->Advance(mGame, Time::Delta());
    if (std::ranges::all_of(mBufs, &GameBuffer::IfFinsh))
        mGame.ChangeAimState();
}

} // namespace vexa
