#pragma once

#include <memory>
#include <vector>

#include "board/bricks/Buffer.h"

namespace vexa {

class Game_Normal;

/// A bonus that a screen grants the running game. It is used once, when the player may next aim.
class GameBuffer : public Buffer {
public:
    virtual void Execute(Game_Normal& game) = 0;
    /// Called every frame after Execute, until all the buffs that came with it have finished too.
    virtual void Advance(Game_Normal& /*game*/, float /*seconds*/) {}
    bool IfFinsh() const override { return true; }
};

/// The argument of SceneEvt::AddBuff. The game copies it, so the sender may clear its list at once.
using BuffList = std::vector<std::shared_ptr<GameBuffer>>;

} // namespace vexa
