/*
 * Ends a turn of the endless mode: the round closes, bricks drop and the game is saved, all before
 * a loss is looked for.
 */
#include "game/classic/ClassicStates.h"

#include "game/GameManager.h"

namespace vexa {
namespace {

constexpr float kLossDelay = 0.5f;

} // namespace

void State_CL_Clean::AfterVolley() {
    mGame.RoundEnd();
    mClassic.DropBrick();
    mGame.CheckImgRefresh();
    GameManager::Instance().SaveGameData();
    // On a loss the method ends here, so the aim state is not entered.
    if (CheckGameFaild())
        return DelayCall(kLossDelay, [this] { SubjectGameFail(); });
    CheckWarning();
    mGame.ChangeAimState();
}

void State_CL_Clean::AfterProp() {
    mGame.ClearDieBrick();
    ReturnToAim();
}

void State_CL_Back::ChangeAimState() {
    mClassic.AnnounceRound();
    mGame.ChangeAimState();
}

} // namespace vexa
