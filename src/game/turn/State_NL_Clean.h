#pragma once

#include "game/Game_Normal.h"

namespace vexa {

/// The clean-up after a volley or a destroying prop: decides between win, loss and the next round. After a win it
/// stays the current state until the game is left.
class State_NL_Clean : public StateOf<Game_Normal> {
public:
    State_NL_Clean(Game_Normal& game, bool roundEnd) : StateOf(game), mRoundEnd(roundEnd) {}

    void OnEnter() override;

protected:
    virtual void AfterVolley();
    virtual void AfterProp();

    /// Whether a live brick has reached the bottom line.
    bool CheckGameFaild() const;
    /// Announces the loss and goes back to aiming, where a continue can still clear the lowest lines.
    void SubjectGameFail();
    void CheckWarning();
    void ReturnToAim();

private:
    /// Nothing is left to hit, and nothing waits to enter.
    bool CheckGameSucceed() const;
    bool CheckClearScreen() const;
    void ClearScreenDrop();
    void Win();
    void SubjectGameSucc();
    void PlayDestoryEff(int destoryCount);

    bool mRoundEnd;
};

} // namespace vexa
