/*
 * Settles the board after a volley or a prop and picks what follows: win, loss, the conveyors or
 * aiming again. OnEnter splits on the flag given at construction. The volley path closes the
 * round, drops a row and then tests for loss, while the prop path drops a row only onto an empty
 * board. Winning, losing and refilling end in delayed calls, so this state stays current while
 * they wait.
 */
#include "game/turn/State_NL_Clean.h"

#include "config/GameConfig.h"
#include "game/GameAssets.h"
#include "game/GameManager.h"
#include "game/turn/StepDown.h"
#include "game/turn/TurnStates.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr float kLossDelay = 0.25f;
constexpr float kRefillDelay = 0.5f;
constexpr float kCelebrationTime = 3.1f;
/// The constants that say how many bricks in one round earn each tier of praise.
constexpr const char* kPraiseKeys[] = {"DestoryCool", "DestoryNice", "DestoryGreat", "DestoryPerfect",
                                       "DestoryUnbelievable"};

} // namespace

void State_NL_Clean::OnEnter() {
    if (mRoundEnd)
        AfterVolley();
    else
        AfterProp();
}

void State_NL_Clean::AfterVolley() {
    // Read before RoundEnd closes the round, so that the praise further down rests on the count as
    // the volley left it.
    const int destroyed = mGame.DestoryCount();
    mGame.RoundEnd();
    if (CheckGameSucceed())
        return Win();

    DropBrick(mGame);
    mGame.CheckImgRefresh();
    // Tested after the drop, so a brick that this very step brought to the bottom line already
    // loses. The save is made here because this path never reaches State_NL_Trans, which saves
    // otherwise.
    if (CheckGameFaild()) {
        GameManager::Instance().SaveGameData();
        return DelayCall(kLossDelay, {this, &State_NL_Clean::SubjectGameFail});
    }

    PlayDestoryEff(destroyed);
    CheckWarning();
    // The conveyors take the round's snapshot once they have moved: it is the board that the player aims at.
    mGame.Sm().Change<State_NL_Trans>(mGame);
}

void State_NL_Clean::AfterProp() {
    mGame.ClearDieBrick();
    if (CheckGameSucceed())
        return Win();
    if (!CheckClearScreen())
        return ReturnToAim();
    // An emptied board gets its next row without a volley.
    DelayCall(kRefillDelay, {this, &State_NL_Clean::ClearScreenDrop});
}

void State_NL_Clean::ClearScreenDrop() {
    DropBrick(mGame);
    ReturnToAim();
}

void State_NL_Clean::ReturnToAim() {
    mGame.CheckImgRefresh();
    CheckWarning();
    mGame.ChangeAimState();
}

bool State_NL_Clean::CheckGameSucceed() const {
    return mGame.IsCleared();
}

bool State_NL_Clean::CheckGameFaild() const {
    return !mGame.LiveCellsOfLine(mGame.Line()).empty();
}

bool State_NL_Clean::CheckClearScreen() const {
    for (int line = Game_Normal::kEntryLine; line <= mGame.Line(); ++line)
        if (!mGame.LiveCellsOfLine(line).empty())
            return false;
    return true;
}

void State_NL_Clean::CheckWarning() {
    // One line above the bottom: one more step down can bring such a brick to the line that loses.
    if (!mGame.LiveCellsOfLine(mGame.Line() - 1).empty())
        UIManager::Notify(UIEvt::Warning);
}

void State_NL_Clean::SubjectGameFail() {
    UIManager::Notify(UIEvt::GameOver);
    mGame.ChangeAimState();
}

void State_NL_Clean::Win() {
    GameSound::Play(GameSound::kVictory);
    ShowSceneEffect("GameEffect/Eff_jiesuan_victory");
    DelayCall(kCelebrationTime, {this, &State_NL_Clean::SubjectGameSucc});
}

void State_NL_Clean::SubjectGameSucc() {
    UIManager::Notify(UIEvt::ClearAll);
}

void State_NL_Clean::PlayDestoryEff(int destoryCount) {
    // Highest tier first, and the first threshold met ends the search: a count that meets tiers 1
    // to 3 gets only tier 3, with sound index 2.
    for (int tier = std::ssize(kPraiseKeys); tier >= 1; --tier) {
        if (destoryCount >= GameConfig::ReadConfige<int>(kPraiseKeys[tier - 1])) {
            GameSound::Play(GameSound::kPraise[tier - 1]);
            ShowSceneEffect(fmt::format("GameEffect/Eff_Enc_{}", tier));
            return;
        }
    }
}

} // namespace vexa
