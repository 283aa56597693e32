#pragma once

#include "framework/Observer.h"
#include "framework/events/SceneEvt.h"
#include "platform/engine/Ref.h"

namespace vexa {

class Brick;

/// Something that lasts for a while and may listen to scene events: a state of a brick, or a bonus of the game.
class Buffer : public Trackable {
public:
    virtual bool IfFinsh() const { return false; }
    virtual void Destory() {}

protected:
    Observer<SceneEvt> mObserver;
};

/// A state of one brick, which hears the brick's events. The brick ends it at the round end at which it is finished.
class BrickBuffer : public Buffer {
public:
    virtual void Init(Brick& brick);
    /// The state was applied again to a brick that still has it.
    virtual void Fresh() {}
    void Destory() override;

protected:
    Brick* mBrick = nullptr;
};

} // namespace vexa
