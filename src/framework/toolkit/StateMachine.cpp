/*
 * Changes state in a fixed order: the old state leaves, the pointer is replaced, and the new state
 * enters.
 */
#include "framework/toolkit/StateMachine.h"

#include <stdexcept>

#include "framework/ClassName.h"
#include "platform/base/Log.h"

namespace vexa {

void StateMachine::Change(std::shared_ptr<IState> state) {
    if (mLocked)
        throw std::logic_error("不允许在 OnLeave 方法中进入其它状态.");
    // The lock covers OnLeave alone, so OnEnter may call Change again. If OnLeave throws, the lock
    // is lifted and the old state stays current.
    mLocked = true;
    try {
        Forward(&IState::OnLeave);
    } catch (...) {
        mLocked = false;
        throw;
    }
    mLocked = false;

    mCurState = std::move(state);
    if (const IState* entered = mCurState.get())
        Log::Info("State : {}", ClassName(typeid(*entered)));
    Forward(&IState::OnEnter);
}

} // namespace vexa
