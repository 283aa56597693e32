#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Ref.h"

namespace vexa {

class Collider;
class SceneObject;

/// Something on the board that has an object in the scene: a cell, a brick, a ball, a merge piece.
class GameObj : public Trackable {
public:
    /// Null before the object is made and after it is freed.
    SceneObject* Trans() const { return mTrans; }
    Collider* GetCollider() const { return mCollider; }
    /// The object's place in the world; the origin when there is no object.
    Vec2 Position() const;

protected:
    /// Where a new view waits until it is placed.
    static constexpr Vec2 kOffBoard{0, 10000};

    Ref<SceneObject> mTrans;
    Ref<Collider> mCollider;
};

} // namespace vexa
