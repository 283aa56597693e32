#pragma once

#include "game/classic/Game_Classic.h"
#include "game/turn/State_NL_Aim.h"
#include "game/turn/State_NL_Clean.h"
#include "game/turn/State_NL_Shoot.h"
#include "game/turn/TurnStates.h"

namespace vexa {

// The endless mode starts, aims, shoots and stops like a level; its game decides where these states lead.
class State_CL_Start final : public State_NL_Start {
public:
    using State_NL_Start::State_NL_Start;
};
class State_CL_Aim final : public State_NL_Aim {
public:
    using State_NL_Aim::State_NL_Aim;
};
class State_CL_Shoot final : public State_NL_Shoot {
public:
    using State_NL_Shoot::State_NL_Shoot;
};
class State_CL_Stop final : public State_NL_Stop {
public:
    using State_NL_Stop::State_NL_Stop;
};

/// The clean-up of the endless mode, which knows no win, praise or conveyors.
class State_CL_Clean final : public State_NL_Clean {
public:
    State_CL_Clean(Game_Classic& game, bool roundEnd) : State_NL_Clean(game, roundEnd), mClassic(game) {}

private:
    void AfterVolley() override;
    void AfterProp() override;

    Game_Classic& mClassic;
};

/// The rollback of the endless mode, which also takes back the round counter on the screen.
class State_CL_Back final : public State_NL_Back {
public:
    State_CL_Back(Game_Classic& game, bool roundFin) : State_NL_Back(game, roundFin), mClassic(game) {}

private:
    void ChangeAimState() override;

    Game_Classic& mClassic;
};

} // namespace vexa
