#pragma once

#include <deque>

#include "board/TransItem.h"
#include "game/Game_Normal.h"

namespace vexa {

/// Places the first rows, takes the first snapshot, and goes straight on to aiming.
class State_NL_Start : public StateOf<Game_Normal> {
public:
    using StateOf::StateOf;
    void OnEnter() override;
};

/// Carries the bricks that stand on conveyors one cell along, all at once.
class State_NL_Trans : public StateOf<Game_Normal> {
public:
    using StateOf::StateOf;
    void OnEnter() override;
    void LogicFrame() override;

protected:
    /// Called once, when every brick has arrived: takes the round's snapshot and goes back to aiming.
    virtual void OnArrived();

private:
    std::deque<TransItem> mTransItems;
};

/// The rollback: between volleys to the round before, during one to the start of its own round.
class State_NL_Back : public StateOf<Game_Normal> {
public:
    State_NL_Back(Game_Normal& game, bool roundFin) : StateOf(game), mRoundFin(roundFin) {}
    void OnEnter() override;

protected:
    virtual void ChangeAimState() { mGame.ChangeAimState(); }

private:
    const GameDataRecord* TakeSnapshot();

    bool mRoundFin;
};

/// Applies buffs, and goes back to aiming when all have finished.
class State_NL_AddBuf final : public StateOf<Game_Normal> {
public:
    State_NL_AddBuf(Game_Normal& game, BuffList bufs) : StateOf(game), mBufs(std::move(bufs)) {}
    void OnEnter() override;
    void LogicFrame() override;

private:
    BuffList mBufs;
};

/// Where a game is parked when it stops.
class State_NL_Stop : public GameState {
public:
    using GameState::GameState;
};

} // namespace vexa
