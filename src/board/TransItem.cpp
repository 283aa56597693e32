/*
 * Carries one brick from a belt cell to the next. Init looks up both cells and takes a share in
 * the brick, Trans lifts it off the board and starts the tween, and Fin puts it on the goal when
 * the tween ends. At the end of a belt that is not also its head, two clipped copies move in place
 * of the view.
 */
#include "board/TransItem.h"

#include "board/BoardCells.h"
#include "board/BoardTypes.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/Spawn.h"
#include "game/BoardGame.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Panel.h"

namespace vexa {
namespace {

constexpr float kTransTime = 1;

} // namespace

void TransItem::Init(BoardGame& game, const ConveyorData& data) {
    mGame = &game;
    mConveData = data;
    mCurGrid = game.GridsOfRL(data.mRow, data.mCol);
    mGoalGrid = game.GridsOfRL(data.mTransRow, data.mTransCol);
    if (Brick* brick = mCurGrid ? mCurGrid->LiveBrick() : nullptr)
        mTransBrick = brick->shared_from_this();
}

void TransItem::Trans() {
    bFinsh = !mGoalGrid || !mTransBrick || !mTransBrick->Trans();
    if (bFinsh)
        return;
    // Detaches from the brick's anchor, which need not be mCurGrid when the brick covers several
    // cells.
    mGame->BrickUnAttachGrid(mTransBrick.get(), mTransBrick->Grid());
    SceneObject& rider = mConveData.isEnd && !mConveData.isHead ? Wrap() : *mTransBrick->Trans();
    Tween::Move(rider, mGoalGrid->Position(), kTransTime).OnFinished({this, &TransItem::Fin});
}

SceneObject& TransItem::Wrap() {
    SceneObject& leaving = ClippedCopy(*mCurGrid);
    Tween::Move(leaving, FindToPos(*mCurGrid, mConveData.mDirType), kTransTime);

    SceneObject& entering = ClippedCopy(*mGoalGrid);
    entering.SetWorldPosition(FindFromPos(*mGoalGrid, mGoalGrid->TransDriction()));
    // Hidden only after both copies have been cloned from it.
    mTransBrick->Trans()->SetActive(false);
    return entering;
}

SceneObject& TransItem::ClippedCopy(const Lattice& cell) {
    SceneObject* area = Spawn("GameNew/ClipArea", mGame->BrickRoot());
    if (!area)
        area = &SceneObject::Create("ClipArea", mGame->BrickRoot());
    mClipAreas.emplace_back(area);
    area->SetWorldPosition(cell.Position());

    // Serves the bare object too, which has just been created without a template.
    Panel& window = area->GetOrAdd<Panel>();
    window.SetClipSize(Vec2(kCellSize * cell.Scaling()));
    if (const Panel* board = mGame->BrickRoot()->GetInParents<Panel>())
        window.SetDepth(board->Depth());

    SceneObject& copy = mTransBrick->Trans()->Clone(area);
    copy.SetLocalPosition({0, 0});
    return copy;
}

Vec2 TransItem::Along(DirctionType dirction) const {
    const CellStep step = StepOf(dirction);
    // Lines count downwards while y grows upwards, hence the minus: one line down at world scale 1
    // is minus kCellSize in y.
    return Vec2(step.columns, -step.lines) * kCellSize * mCurGrid->Trans()->WorldScale();
}

Vec2 TransItem::FindToPos(const Lattice& from, DirctionType dirction) const {
    return from.Position() + Along(dirction);
}

Vec2 TransItem::FindFromPos(const Lattice& from, DirctionType dirction) const {
    return from.Position() - Along(dirction);
}

void TransItem::Fin() {
    // Set first, so that IsFinish already holds while the goal takes the brick.
    bFinsh = true;
    mGame->BrickAttachGrid(mTransBrick.get(), mGoalGrid, true);
    for (const Ref<SceneObject>& area : std::exchange(mClipAreas, {}))
        area->Destroy();
}

} // namespace vexa
