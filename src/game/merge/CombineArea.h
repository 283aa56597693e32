#pragma once

#include "platform/engine/Component.h"

namespace vexa {

class Camera;
class Sprite;

/// The scene objects of the merge board: a part that sinks, with the cells and pieces, and a part that stays, with the
/// shooter and the lines that must not be reached.
struct CombineArea : Component {
    void Describe(Fields& fields) override;

    Ref<Camera> mCamera;
    Ref<SceneObject> mBoardLeft;
    Ref<SceneObject> mBoardRight;

    Ref<SceneObject> mMoveRoot;
    Ref<SceneObject> mPieceRoot;
    Ref<SceneObject> mBeginLine;
    /// Line by line from the top left.
    std::vector<Ref<Sprite>> mCells;

    Ref<SceneObject> mShootRoot;
    std::vector<Ref<SceneObject>> mSlots;
    Ref<SceneObject> mDieLine;
    Ref<SceneObject> mWorningLine;
    Ref<SceneObject> mWorningEff;
    Ref<Sprite> mNextSprite;
};

} // namespace vexa
