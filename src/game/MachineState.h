#pragma once

#include <memory>

#include "game/GameState.h"

namespace vexa {

/// Holds the current turn state of a game. A state may replace itself from inside any of its callbacks, even from
/// OnEnter, and then run on: the state that was left lives until the end of the frame.
class MachineState {
public:
    /// Null leaves the machine without a state.
    void Change(std::unique_ptr<GameState> state);
    template <class State, class... Args>
    void Change(Args&&... args) {
        Change(std::make_unique<State>(std::forward<Args>(args)...));
    }
    /// Changes to a last state, if any, and ignores every later change: a callback that was running when its game
    /// stopped cannot start the game again.
    void Close(std::unique_ptr<GameState> last = nullptr);

    void LogicFrame();
    void FixedUpdate();

    GameState* CurState() const { return mCurState.get(); }
    template <class State>
    bool IsIn() const {
        return dynamic_cast<const State*>(CurState()) != nullptr;
    }

private:
    std::unique_ptr<GameState> mCurState;
    bool mClosed = false;
};

} // namespace vexa
