#pragma once

#include <memory>
#include <vector>

#include "config/LevelData.h"
#include "platform/base/Math.h"
#include "platform/engine/Ref.h"

namespace vexa {

class Brick;
class BoardGame;
class Lattice;
class SceneObject;

/// One cell of a belt carrying its brick to the next. While it does, the brick is on no cell. It must keep its address
/// until it has finished.
class TransItem : public Trackable {
public:
    void Init(BoardGame& game, const ConveyorData& data);
    /// Starts the move; with nothing to carry it is finished at once.
    void Trans();
    bool IsFinish() const { return bFinsh; }

private:
    /// Slides one copy of the brick off the end of the belt, and answers a second that waits before the goal.
    SceneObject& Wrap();
    /// A copy of the brick's view that shows only inside the cell.
    SceneObject& ClippedCopy(const Lattice& cell);
    /// One cell along a straight belt, in the world; nothing for a corner.
    Vec2 Along(DirctionType dirction) const;
    /// The place in the world one cell further along the belt from `from`.
    Vec2 FindToPos(const Lattice& from, DirctionType dirction) const;
    /// The place in the world one cell before `from`, against the belt.
    Vec2 FindFromPos(const Lattice& from, DirctionType dirction) const;
    void Fin();

    BoardGame* mGame = nullptr;
    ConveyorData mConveData;
    Lattice* mCurGrid = nullptr;
    Lattice* mGoalGrid = nullptr;
    std::shared_ptr<Brick> mTransBrick;
    std::vector<Ref<SceneObject>> mClipAreas;
    bool bFinsh = false;
};

} // namespace vexa
