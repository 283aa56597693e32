#pragma once

#include <vector>

#include "framework/Subject.h"
#include "framework/events/SceneEvt.h"
#include "platform/engine/Delegate.h"

namespace vexa {

class GameBase;
struct InputEvent;

/// One phase of a game's turn. A state is made anew for every visit. What it binds is unbound when it is left, and its
/// delayed calls count down only while it is the current state of a game that is not paused.
class GameState : public Trackable {
public:
    explicit GameState(GameBase& game) : mGameIns(game) {}

    virtual void OnEnter() {}
    virtual void OnLeave() {}
    /// Runs the delayed calls that are due, the last scheduled first.
    virtual void LogicFrame();
    virtual void FixedUpdate() {}

    /// Releases the bindings and calls OnLeave.
    void Leave();

protected:
    void BindEvt(SceneEvt evt, Action callback);
    void BindEvtN(SceneEvt evt, Delegate<void(const EventArgs&)> callback);
    void BindTouch(Event<const InputEvent&>& touches, Delegate<void(const InputEvent&)> callback);
    void DelayCall(float delay, Action call) { mDelayList.push_back({delay, std::move(call)}); }

private:
    struct DelayCallItem {
        float delay;
        Action call;
    };

    GameBase& mGameIns;
    std::vector<DelayCallItem> mDelayList;
    std::vector<Action> mUnbinders;
};

/// A state that knows the class of its game.
template <class Game>
class StateOf : public GameState {
public:
    explicit StateOf(Game& game) : GameState(game), mGame(game) {}

protected:
    Game& mGame;
};

} // namespace vexa
