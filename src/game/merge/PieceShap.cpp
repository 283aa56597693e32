/*
 * Shows a piece's number, animations and depth, and passes taps on to whatever callback is set at
 * that moment.
 */
#include "game/merge/PieceShap.h"

#include <bit>

#include "game/merge/Piece.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/widgets/PointerListener.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TapArea.h"

namespace vexa {

VEXA_COMPONENT(PieceShap);

std::string PieceShap::SpriteName(int num) {
    // The name ends in the exponent: 8 has a bit width of 4, which gives 3. Numbers below 1 are
    // treated as 1 and give 0.
    return fmt::format("SM_zhuankuai{}", std::bit_width(static_cast<unsigned>(std::max(num, 1))) - 1);
}

void PieceShap::Describe(Fields& fields) {
    fields.Attribute("reach", mRadius).Part("tile", mBg).Part("body", mAni);
}

void PieceShap::OnCreate() {
    // Starts the piece with its tap area switched off.
    SetClickCallBack({});
    PointerListener::Of(Object()).Clicked.Set({this, [this] { mOnClick(*mPiece); }});
}

void PieceShap::UpdateNum(int num) {
    mBg->SetSpriteName(SpriteName(num));
}

void PieceShap::PlayAnim(std::string_view clip) {
    mAni->Play(clip);
}

void PieceShap::Duck(float seconds) {
    // A second call while ducking neither lowers the depth again nor prolongs the time.
    if (std::exchange(mDucking, true))
        return;
    mBg->SetDepth(mBg->Depth() - 1);
    After(seconds, [this] { MergeFin(); });
}

void PieceShap::MergeFin() {
    mBg->SetDepth(mBg->Depth() + 1);
    mDucking = false;
}

Piece* PieceShap::GetPiece() const {
    return mPiece;
}

void PieceShap::SetPiece(Piece& piece) {
    mPiece = &piece;
}

void PieceShap::SetClickCallBack(Delegate<void(Piece&)> callback) {
    mOnClick = std::move(callback);
    // An empty callback turns tapping off, which is how a piece that is merging away stops
    // reacting.
    Object().GetOrAdd<TapArea>().SetEnabled(static_cast<bool>(mOnClick));
}

} // namespace vexa
