#pragma once

#include <memory>

#include "board/GameObj.h"
#include "config/LevelData.h"

namespace vexa {

class Brick;
class Conveyor;

/// One cell of the board. Lines count from 1 at the top; its "row" is its column, from 1 at the left.
class Lattice : public GameObj {
public:
    /// Gives the cell's object the scale that the cell's bricks will have too.
    Lattice(int line, int row, SceneObject& gridTrs, float scaling = 1);

    int Line() const { return mLine; }
    int Row() const { return mRow; }
    float Scaling() const { return mScaling; }

    /// The brick that covers the cell, dead or alive. The game owns it.
    Brick* GetBrick() const { return mBrick.Get(); }
    /// The brick, unless there is none or it is dead.
    Brick* LiveBrick() const;
    void AttachBrick(Brick& brick);
    /// Whether the cell has no brick, or one of kind None.
    bool IsEmpty() const;
    bool IsType(BlockType type) const;
    /// Forgets the brick and the flags. A conveyor stays.
    void Clear();

    /// The brick of a locked cell does not step down.
    bool Locked() const { return mLocked; }
    void SetLocked(bool locked) { mLocked = locked; }
    /// Stepping bricks may pass over a locked cell that can be jumped.
    bool CanJump() const { return mCanJump; }
    void SetCanJump(bool canJump) { mCanJump = canJump; }

    /// Lays a piece of conveyor belt on the cell.
    void SetTransDric(const ConveyorData& trans);
    DirctionType TransDriction() const { return mTransDriction; }
    Conveyor* GetConveyor() const { return mConveyor; }

private:
    int mLine;
    int mRow;
    float mScaling;
    Ref<Brick> mBrick;
    bool mLocked = false;
    bool mCanJump = false;
    DirctionType mTransDriction = DirctionType::None;
    Ref<Conveyor> mConveyor;
};

} // namespace vexa
