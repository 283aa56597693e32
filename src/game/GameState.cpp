#include "game/GameState.h"

#include "game/GameBase.h"
#include "platform/engine/Time.h"

namespace vexa {

void GameState::LogicFrame() {
    // By index and from the back: a call may schedule others, which first count down in the next frame.
    for (size_t i = mDelayList.size(); i-- > 0;) {
        mDelayList[i].delay -= Time::Delta();
        if (mDelayList[i].delay > 0)
            continue;
        const Action call = std::move(mDelayList[i].call);
        mDelayList.erase(mDelayList.begin() + i);
        call();
    }
}

void GameState::Leave() {
    for (const Action& unbind : std::exchange(mUnbinders, {}))
        unbind();
    OnLeave();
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
