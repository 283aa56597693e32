/*
 * Ties the named objects of the merge board's scene to the fields that Game_Combine works with.
 */
#include "game/merge/CombineArea.h"

#include "platform/render/Camera.h"
#include "platform/widgets/Sprite.h"

namespace vexa {

VEXA_COMPONENT(CombineArea);

void CombineArea::Describe(Fields& fields) {
    fields.Part("CameraGame", mCamera).Part("L", mBoardLeft).Part("R", mBoardRight);
    // Game_Combine::InitCells reads mCells by index, five to a line, so their order decides each
    // cell's place.
    fields.Part("MovePart", mMoveRoot)
        .Part("Pieces", mPieceRoot)
        .Part("beginLine", mBeginLine)
        .Parts("gridItem", mCells);
    fields.Part("StaticPart", mShootRoot).Parts("slot", mSlots).Part("Next", mNextSprite);
    fields.Part("dieLine", mDieLine).Part("WarningLine", mWorningLine).Part("warning", mWorningEff);
}

} // namespace vexa
