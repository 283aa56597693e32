#pragma once

#include <memory>

namespace vexa {

/// One state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;

    virtual void OnEnter() {}
    /// Must not change the machine's state.
    virtual void OnLeave() {}
    virtual void LogicFrame() {}
    virtual void Update() {}
    virtual void OnDrawGizmos() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
};

/// A general state machine that passes the frame on to its current state. A state may replace itself while it runs.
class StateMachine {
public:
    /// Leaves the current state and enters the new one, which may be null. Throws std::logic_error inside OnLeave.
    void Change(std::shared_ptr<IState> state);
    const std::shared_ptr<IState>& CurState() const { return mCurState; }

    void LogicFrame() { Forward(&IState::LogicFrame); }
    void Update() { Forward(&IState::Update); }
    void OnDrawGizmos() { Forward(&IState::OnDrawGizmos); }
    void OnApplicationPause(bool pause) { Forward(&IState::OnApplicationPause, pause); }

private:
    template <class... Args>
    void Forward(void (IState::*hook)(Args...), Args... args) {
        if (const std::shared_ptr<IState> running = mCurState)
            (*running.*hook)(args...);
    }

    std::shared_ptr<IState> mCurState;
    bool mLocked = false;
};

} // namespace vexa
