/*
 * Reads the place from the scene object at each call.
 */
#include "board/GameObj.h"

#include "platform/engine/SceneObject.h"

namespace vexa {

Vec2 GameObj::Position() const {
    return mTrans ? mTrans->WorldPosition() : Vec2{};
}

} // namespace vexa
