/*
 * Keeps track of what a turn state binds and schedules, so that leaving it undoes all of it. Each
 * Bind method adds an unbinder beside the binding, and Leave runs these, cancels the delayed calls
 * and then calls OnLeave. The player variants wrap the callback in a pause check and go through
 * the plain ones, so they are released in the same way.
 */
#include "game/GameState.h"

#include "game/GameBase.h"
#include "platform/engine/Scheduler.h"

namespace vexa {

void GameState::Leave() {
    for (const Action& unbind : std::exchange(mUnbinders, {}))
        unbind();
    Scheduler::CancelCalls(*this);
    OnLeave();
}

void GameState::DelayCall(float delay, Action call) {
    // The state is named as the owner of the call, by which Leave cancels it.
    Scheduler::After(mGameIns.Clock(), delay, {this, std::move(call)});
}

void GameState::BindEvt(SceneEvt evt, Action callback) {
    mGameIns.SceneObserver().BindEvt(evt, callback);
    mUnbinders.emplace_back([=, this] { mGameIns.SceneObserver().UnbindEvt(evt, callback); });
}

void GameState::BindEvtN(SceneEvt evt, Delegate<void(const EventArgs&)> callback) {
    mGameIns.SceneObserver().BindEvtN(evt, callback);
    mUnbinders.emplace_back([=, this] { mGameIns.SceneObserver().UnbindEvtN(evt, callback); });
}

void GameState::BindPlayerEvt(SceneEvt evt, Action callback) {
    BindEvt(evt, {this, [this, callback] {
                      // Asked when the event arrives, not when it is bound.
                      if (!mGameIns.IsPaused())
                          callback();
                  }});
}

void GameState::BindPlayerEvtN(SceneEvt evt, Delegate<void(const EventArgs&)> callback) {
    BindEvtN(evt, {this, [this, callback](const EventArgs& values) {
                       if (!mGameIns.IsPaused())
                           callback(values);
                   }});
}

void GameState::BindPlayerTouch(Event<const InputEvent&>& touches, Delegate<void(const InputEvent&)> callback) {
    BindTouch(touches, {this, [this, callback](const InputEvent& touch) {
                            if (!mGameIns.IsPaused())
                                callback(touch);
                        }});
}

void GameState::BindTouch(Event<const InputEvent&>& touches, Delegate<void(const InputEvent&)> callback) {
    touches.Add(callback);
    // The event source is held by reference, so it must outlive the binding; the callback is
    // copied.
    mUnbinders.emplace_back([&touches, callback] { touches.Remove(callback); });
}

} // namespace vexa
