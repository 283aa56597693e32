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

void GameState::BindTouch(Event<const InputEvent&>& touches, Delegate<void(const InputEvent&)> callback) {
    touches.Add(callback);
    mUnbinders.emplace_back([&touches, callback] { touches.Remove(callback); });
}

} // namespace vexa
