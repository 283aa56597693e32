/*
 * Drives a merge game as a cycle of states over one Game_Combine: aim, flight, settling, and aim
 * again. The board sinks only in Aim and Drop, which both test for a loss before they move it. The
 * hammer interrupts either of these and returns to the one it came from. Fin is reached by a loss,
 * and leads back to Aim if the player goes on.
 */
#include "game/merge/CombineStates.h"

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "data/PropId.h"
#include "data/ResultData.h"
#include "framework/InputModule.h"
#include "game/GameAssets.h"
#include "game/merge/PieceShap.h"
#include "platform/render/Camera.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

constexpr float kStartDelay = 0.2f;
constexpr float kRewindTime = 0.5f;
constexpr int kRetainedLines = 3;

/// False when the player has neither a hammer nor the coins for one.
bool PayForBlow() {
    if (!CommonTools::CanUseProp(PropId::Hammer))
        return false;
    // An owned hammer is spent before coins are.
    if (GlobalData::isHaveProp(PropId::Hammer))
        GlobalData::ReduceProp(PropId::Hammer, 1);
    else
        GlobalData::ReduceCoin(CommonTools::PropCost(PropId::Hammer), ConsumeWay::Hammer);
    return true;
}

} // namespace

void State_CB_Start::OnEnter() {
    mGame.CreatNewPiece();
    DelayCall(kStartDelay, [this] { mGame.Sm().Change<State_CB_Aim>(mGame); });
}

void State_CB_Aim::OnEnter() {
    BindEvt(SceneEvt::UseHammer, {this, &State_CB_Aim::OnUseHammer});
    BindEvtN(SceneEvt::CombineGuide, {this, &State_CB_Aim::OnGuide});
    BindPlayerTouch(InputModule::OnTouchDown(), {this, &State_CB_Aim::OnDrag});
    // Touching down aims as well as dragging, so a tap without movement can shoot.
    BindPlayerTouch(InputModule::OnTouchDrag(), {this, &State_CB_Aim::OnDrag});
    BindPlayerTouch(InputModule::OnTouchUp(), {this, &State_CB_Aim::OnShoot});
}

void State_CB_Aim::LogicFrame() {
    if (mGame.CheckFiled())
        mGame.Sm().Change<State_CB_Fin>(mGame);
    else
        mGame.Drop();
}

int State_CB_Aim::SlotUnder(const InputEvent& touch) const {
    return IsOverInterface(touch.screenPos) ? 0 : mGame.SlotAt(mGame.GameCamera()->ScreenToWorld(touch.screenPos).x);
}

void State_CB_Aim::OnDrag(const InputEvent& touch) {
    if (const int slot = SlotUnder(touch)) {
        mGame.ChangShootPos(slot);
        mAimed = true;
    }
}

void State_CB_Aim::OnShoot(const InputEvent& touch) {
    // The exchange runs first, so a release clears the aim even where it does not shoot. Letting
    // go beside the board thus cancels the shot. The piece leaves from the slot last dragged over.
    if (!std::exchange(mAimed, false) || !SlotUnder(touch))
        return;
    GameSound::Play(GameSound::kPieceShot);
    mGame.Sm().Change<State_CB_Drop>(mGame);
}

void State_CB_Aim::OnGuide(const EventValues<SceneEvt::CombineGuide>& values) {
    // Plays a whole touch at the given x: OnDrag has to come first, because it sets the mAimed
    // that OnShoot demands.
    const InputEvent touch{.screenPos = {values.Get<0>(), kCanvasSize.y / 2}};
    OnDrag(touch);
    OnShoot(touch);
}

void State_CB_Aim::OnUseHammer() {
    if (!mGame.Pieces().empty())
        mGame.Sm().Change<State_CB_Hammer>(mGame, State_CB_Hammer::From::Aim);
}

void State_CB_Drop::OnEnter() {
    BindEvt(SceneEvt::UseHammer, [this] { mGame.Sm().Change<State_CB_Hammer>(mGame, State_CB_Hammer::From::Flight); });
    // Launch does nothing if a piece is still in flight, so coming back from the hammer resumes
    // the same flight. It must precede the callback, since MovePiece has nothing to give before
    // the first launch.
    mGame.Launch();
    mGame.MovePiece()->SetHitCallBack({this, &State_CB_Drop::OnPieceHitObj});
}

void State_CB_Drop::LogicFrame() {
    if (mGame.CheckFiled())
        return mGame.Sm().Change<State_CB_Fin>(mGame);
    mGame.MovePiece()->SubjectMsg(SceneEvt::PieceMove);
    mGame.Drop();
}

void State_CB_Drop::OnPieceHitObj(SceneObject& object) {
    // A coin does not end the flight; the piece stays in this state and flies on.
    if (mGame.IsCoin(object))
        return mGame.CollectCoin();

    const auto* met = object.Get<PieceShap>();
    const int line = met ? met->GetPiece()->Chess()->Line() + 1 : 1;
    Chessboard* landing = mGame.GetChessboard(line, mGame.MoveRow());
    if (!landing || landing->GetPiece()) {
        mGame.MovePiece()->SubjectMsg(SceneEvt::PieceDestory);
        return mGame.Sm().Change<State_CB_Fin>(mGame);
    }
    mGame.Land(*landing);
    mGame.Sm().Change<State_CB_Combine>(mGame, landing->Row());
}

State_CB_Combine::State_CB_Combine(Game_Combine& game, int landedRow)
    : StateOf(game), mChain(game, MergeChain::Gaps::Slide) {
    mChain.StartAt(landedRow);
}

void State_CB_Combine::LogicFrame() {
    if (!mChain.Advance())
        mGame.Sm().Change<State_CB_Aim>(mGame);
}

void State_CB_Hammer::OnEnter() {
    UIManager::Notify(UIEvt::HammerInfo);
    BindEvt(SceneEvt::UnUseHammer, {this, &State_CB_Hammer::OnUnUseHammer});
    // Pieces lists only what lies in the board's cells, so the loaded piece and one in flight
    // cannot be smashed.
    for (Piece* piece : mGame.Pieces())
        piece->SetClickCallBack({this, &State_CB_Hammer::ClickPiece});
}

void State_CB_Hammer::OnLeave() {
    mChain.Finish();
    for (Piece* piece : mGame.Pieces())
        piece->SetClickCallBack({});
    UIManager::Notify(UIEvt::HammerFin);
}

void State_CB_Hammer::LogicFrame() {
    // Until the first blow nothing advances here, and the board stands still while the player
    // chooses.
    if (mSmashed && !mChain.Advance())
        Return();
}

void State_CB_Hammer::ClickPiece(Piece& piece) {
    // The cell is checked before paying, so a piece that has none costs the player nothing.
    if (!piece.Chess() || !PayForBlow())
        return;
    mChain.StartAt(piece.Chess()->Row());
    piece.SubjectMsg(SceneEvt::OnHammer);
    GameSound::Play(GameSound::kHammer);
    mSmashed = true;
}

void State_CB_Hammer::Return() {
    if (mFrom == From::Aim)
        mGame.Sm().Change<State_CB_Aim>(mGame);
    else
        mGame.Sm().Change<State_CB_Drop>(mGame);
}

void State_CB_Fin::OnEnter() {
    BindEvt(SceneEvt::RetainThreeLine, {this, &State_CB_Fin::OnRetainThreeLine});
    // Game_Combine stores a new best score only in Stop, so mBestScore can be lower than mCurScore
    // here.
    UIManager::Notify<UIEvt::GameOver>(ResultData{.mBestScore = GlobalData::GetCombineScore(),
                                                  .mCurScore = mGame.CurScore(),
                                                  .mCurCoin = mGame.GetCoins(),
                                                  .mBestNum = mGame.BestNum()});
}

void State_CB_Fin::OnRetainThreeLine() {
    GameSound::Play(GameSound::kMergeContinue);
    mGame.Rewind(kRewindTime, {this, &State_CB_Fin::Continue});
}

void State_CB_Fin::Continue() {
    for (Piece* piece : mGame.Pieces())
        if (piece->Chess()->Line() > kRetainedLines)
            piece->SubjectMsg(SceneEvt::PieceDestory);
    mGame.Sm().Change<State_CB_Aim>(mGame);
}

} // namespace vexa
