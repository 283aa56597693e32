#pragma once

#include "board/GameObj.h"
#include "game/merge/Piece.h"
#include "platform/engine/SceneObject.h"

namespace vexa {

/// A cell of the merge board, or one of the shooter's slots, which lie on line 0.
class Chessboard : public GameObj {
public:
    Chessboard(int line, int row, SceneObject& gridTrs) : mLine(line), mRow(row) { mTrans = &gridTrs; }

    int Line() const { return mLine; }
    int Row() const { return mRow; }
    Piece* GetPiece() const { return mPiece; }
    void AttachPiece(Piece& piece) { mPiece = &piece; }
    void Clear() { mPiece = nullptr; }

private:
    int mLine;
    int mRow;
    Ref<Piece> mPiece;
};

} // namespace vexa
