/*
 * Connects a state to its brick's events in Init and disconnects it in Destory.
 */
#include "board/bricks/Buffer.h"

#include "board/Brick.h"

namespace vexa {

void BrickBuffer::Init(Brick& brick) {
    mBrick = &brick;
    brick.Events().Register(mObserver);
}

void BrickBuffer::Destory() {
    mBrick->Events().Unregister(mObserver);
}

} // namespace vexa
