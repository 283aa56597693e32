/*
 * Keeps what one cell holds: its brick by Ref, its flags and its conveyor. AttachBrick sets the
 * brick and gives its view the cell's scale; Clear only forgets it and frees nothing.
 */
#include "board/Lattice.h"

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Conveyor.h"
#include "board/Spawn.h"

namespace vexa {

Lattice::Lattice(int line, int row, SceneObject& gridTrs, float scaling) : mLine(line), mRow(row), mScaling(scaling) {
    mTrans = &gridTrs;
    // Zero or less leaves the object's own scale alone.
    if (scaling > 0)
        gridTrs.SetLocalScale(scaling);
}

Brick* Lattice::LiveBrick() const {
    Brick* brick = mBrick.Get();
    return brick && !brick->IsDie() ? brick : nullptr;
}

void Lattice::AttachBrick(Brick& brick) {
    mBrick = &brick;
    if (SceneObject* view = brick.Trans())
        view->SetLocalScale(mScaling);
}

// A dead brick still fills the cell here, unlike in LiveBrick.
bool Lattice::IsEmpty() const {
    return !mBrick || mBrick->IsType(BlockType::None);
}

bool Lattice::IsType(BlockType type) const {
    return mBrick && mBrick->IsType(type);
}

void Lattice::Clear() {
    mBrick = nullptr;
    mLocked = false;
    mCanJump = false;
}

void Lattice::SetTransDric(const ConveyorData& trans) {
    mTransDriction = trans.mDirType;
    // StepOf gives a corner no step, which tells it from a straight piece.
    const bool isStraight = !StepOf(trans.mDirType).IsZero();
    const SceneObject* piece = Spawn(isStraight ? "GameNew/Conveyor_Normal" : "GameNew/Conveyor_Corner", mTrans);
    mConveyor = piece ? piece->Get<Conveyor>() : nullptr;
    if (mConveyor)
        mConveyor->SetData(trans);
}

} // namespace vexa
