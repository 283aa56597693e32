/*
 * Carries out the events sent to a piece through its own subject and keeps three things in step:
 * the cell it holds, its collider and its view. Cells are given up at once while the view may
 * still be moving, so the board's logic never waits for an animation. Every way out ends in
 * Destroy.
 */
#include "game/merge/Piece.h"

#include "board/effects/SceneEffectManager.h"
#include "config/GameConfig.h"
#include "game/GameAssets.h"
#include "game/merge/Game_Combine.h"
#include "game/merge/PieceShap.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"

namespace vexa {
namespace {

// This and the merge time are shorter than MergeChain's waits of 0.25 and 0.37 seconds, so pieces
// are at rest before its next step.
constexpr float kSlideTime = 0.2f;
constexpr float kMergeTime = 0.3f;

} // namespace

Piece::Piece(Game_Combine& game, SceneObject& parent, int num)
    : mGame(game), mNum(num), mSpeed(GameConfig::ReadConfige<float>("ComPieceSpeed")),
      mEffectOwner(SceneEffectManager::Instance().NewOwner()) {
    mTrans = &InstantiateAsset("GameNew/Piece", parent);
    mCollider = mTrans->Get<Collider>();
    mCollider->SetEnabled(false);
    mPieceShap = mTrans->Get<PieceShap>();
    mPieceShap->SetPiece(*this);
    mPieceShap->UpdateNum(mNum);

    mSubject.Register(mObserver);
    mObserver.BindEvt(SceneEvt::PieceMove, {this, &Piece::OnPieceMove});
    mObserver.BindEvt(SceneEvt::MeetPiece, {this, &Piece::OnMeetPiece});
    mObserver.BindEvtN(SceneEvt::Combine, {this, &Piece::OnPieceCombine});
    mObserver.BindEvt(SceneEvt::Merged, {this, &Piece::OnMerged});
    mObserver.BindEvt(SceneEvt::PieceDestory, {this, &Piece::OnPieceDestory});
    mObserver.BindEvt(SceneEvt::OnHammer, [this] { Break(PieceEffect::Hammer); });
}

void Piece::AttachGrid(Chessboard& board, bool smooth) {
    // The old cell must be cleared first, while mChess still points to it.
    LeaveGrid();
    mChess = &board;
    board.AttachPiece(*this);
    mCollider->SetEnabled(board.Line() > 0);
    if (smooth)
        Tween::MoveLocal(*mTrans, mTrans->Parent()->WorldToLocal(board.Position()), kSlideTime).Ease(Ease::OutCubic);
    else
        mTrans->SetWorldPosition(board.Position());
}

void Piece::LeaveGrid() {
    if (mChess)
        std::exchange(mChess, nullptr)->Clear();
    mCollider->SetEnabled(false);
}

void Piece::SetClickCallBack(Delegate<void(Piece&)> callback) {
    mPieceShap->SetClickCallBack(std::move(callback));
}

void Piece::OnPieceMove() {
    const float radius = mPieceShap->Radius();
    // Looks one radius ahead. The piece's own collider is off in flight, so the cast cannot meet
    // it.
    if (const auto hit = Physics::Get().CircleCast(Position(), radius, {0, 1}, radius))
        mOnHitObj(*hit->object);
    else
        mTrans->SetWorldPosition(Position() + Vec2{0, mSpeed});
}

void Piece::OnPieceCombine(const EventValues<SceneEvt::Combine>& values) {
    // Frees the cell now, so that others can rise into it while this piece still flies to the
    // survivor.
    LeaveGrid();
    SetClickCallBack({});
    Tween::Move(*mTrans, values.Get<0>(), kMergeTime).Ease(Ease::OutCubic).OnFinished({this, &Piece::Destroy});
    mPieceShap->PlayAnim("Anm_HB_zhuankuai_donghua_1");
}

void Piece::OnMerged() {
    mGame.ScreenShake();
    mPieceShap->PlayAnim("Anm_HB_zhuankuai_donghua");
    AddEffect(PieceEffect::Merged);
    mPieceShap->UpdateNum(mNum);
    mPieceShap->Duck(kMergeTime);
}

void Piece::OnPieceDestory() {
    Break(PieceEffect::Die);
}

void Piece::OnMeetPiece() {
    mPieceShap->PlayAnim("Anm_HB_zhuankuai_Fashe");
}

void Piece::Break(const char* effPath) {
    LeaveGrid();
    // Needs the position, so it comes before the view is destroyed.
    AddEffect(effPath);
    Destroy();
}

void Piece::AddEffect(const char* effPath) const {
    SceneEffectManager::Instance().ShowEffect(effPath, Position(), mEffectOwner, &mGame.Clock());
}

void Piece::Destroy() {
    mSubject.Unregister(mObserver);
    mTrans->Destroy();
    // Comes last because the game owns the pieces: no member may be used after it.
    mGame.ForgetPiece(*this);
}

} // namespace vexa
