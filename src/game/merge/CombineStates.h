#pragma once

#include "game/merge/Game_Combine.h"
#include "game/merge/MergeChain.h"

namespace vexa {

/// Loads the shooter, and gives the screen a moment before aiming begins.
class State_CB_Start final : public StateOf<Game_Combine> {
public:
    using StateOf::StateOf;
    void OnEnter() override;
};

/// The player picks a slot while the board sinks.
class State_CB_Aim final : public StateOf<Game_Combine> {
public:
    using StateOf::StateOf;
    void OnEnter() override;
    void LogicFrame() override;

private:
    /// 0 for a touch beside the board or on a screen's controls.
    int SlotUnder(const InputEvent& touch) const;
    void OnDrag(const InputEvent& touch);
    void OnShoot(const InputEvent& touch);
    void OnGuide(const EventValues<SceneEvt::CombineGuide>& values);
    void OnUseHammer();

    /// A touch has picked a slot. Without one, a release is the end of a tap that closed a screen.
    bool mAimed = false;
};

/// A piece flies up its column until it meets another, or the board's top edge.
class State_CB_Drop final : public StateOf<Game_Combine> {
public:
    using StateOf::StateOf;
    void OnEnter() override;
    void LogicFrame() override;

private:
    void OnPieceHitObj(SceneObject& object);
};

/// The board settles after a landing; meanwhile it does not sink.
class State_CB_Combine final : public StateOf<Game_Combine> {
public:
    State_CB_Combine(Game_Combine& game, int landedRow);
    void OnEnter() override { mChain.PushBack(0); }
    void OnLeave() override { mChain.Finish(); }
    void LogicFrame() override;

private:
    MergeChain mChain;
};

/// The player smashes the pieces that they tap, and the board settles. A piece in flight hangs where it is.
class State_CB_Hammer final : public StateOf<Game_Combine> {
public:
    enum class From { Aim, Flight };

    State_CB_Hammer(Game_Combine& game, From from) : StateOf(game), mChain(game, MergeChain::Gaps::Snap), mFrom(from) {}
    void OnEnter() override;
    void OnLeave() override;
    void LogicFrame() override;

private:
    void ClickPiece(Piece& piece);
    void Return();
    /// The hammer is put away: back to where the state was entered from, at once.
    void OnUnUseHammer() { Return(); }

    MergeChain mChain;
    From mFrom;
    bool mSmashed = false;
};

/// The game is lost, unless the player pays to go on with the top three lines.
class State_CB_Fin final : public StateOf<Game_Combine> {
public:
    using StateOf::StateOf;
    void OnEnter() override;

private:
    void OnRetainThreeLine();
    void Continue();
};

} // namespace vexa
