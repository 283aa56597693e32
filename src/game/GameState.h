#pragma once

#include <vector>

#include "framework/Subject.h"
#include "framework/events/SceneEvt.h"
#include "platform/engine/Delegate.h"

namespace vexa {

class GameBase;
struct InputEvent;

/// One phase of a game's turn. A state is made anew for every visit. What it binds is unbound when it is left, and its
/// delayed calls wait on the game's clock, so they stand still while the game is paused and are cancelled when the
/// state is left.
class GameState : public Trackable {
public:
    explicit GameState(GameBase& game) : mGameIns(game) {}

    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void LogicFrame() {}
    virtual void FixedUpdate() {}

    /// Releases the bindings, cancels the delayed calls and calls OnLeave.
    void Leave();

protected:
    void BindEvt(SceneEvt evt, Action callback);
    void BindEvtN(SceneEvt evt, Delegate<void(const EventArgs&)> callback);
    void BindTouch(Event<const InputEvent&>& touches, Delegate<void(const InputEvent&)> callback);
    /// As those, for what the player does, which a game that stands still does not hear: a prop whose button is let
    /// go as the pause screen opens is not used behind it.
    void BindPlayerEvt(SceneEvt evt, Action callback);
    void BindPlayerEvtN(SceneEvt evt, Delegate<void(const EventArgs&)> callback);
    void BindPlayerTouch(Event<const InputEvent&>& touches, Delegate<void(const InputEvent&)> callback);
    /// Calls after `delay` seconds of the game's clock. Calls that fall due together run in the order asked for.
    void DelayCall(float delay, Action call);

private:
    GameBase& mGameIns;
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
