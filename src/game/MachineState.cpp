/*
 * Swaps turn states in a fixed order: the old one leaves, the new one takes its place, and only
 * then is it entered, so a change made inside OnEnter already finds it as the current state.
 */
#include "game/MachineState.h"

#include "framework/ClassName.h"
#include "framework/Debuger.h"
#include "platform/engine/Engine.h"

namespace vexa {

void MachineState::Change(std::unique_ptr<GameState> state) {
    if (mClosed)
        return;
    if (mCurState)
        mCurState->Leave();
    Engine::Retire(std::exchange(mCurState, std::move(state)));
    if (!mCurState)
        return;
    GameState& entered = *mCurState;
    Debuger::LogFormat("State : {}", ClassName(typeid(entered)));
    entered.OnEnter();
}

void MachineState::Close(std::unique_ptr<GameState> last) {
    Change(std::move(last));
    // Set after the change, which it would otherwise block.
    mClosed = true;
}

void MachineState::LogicFrame() {
    if (mCurState)
        mCurState->LogicFrame();
}

void MachineState::FixedUpdate() {
    if (mCurState)
        mCurState->FixedUpdate();
}

} // namespace vexa
