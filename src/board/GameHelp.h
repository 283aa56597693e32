#pragma once

#include <memory>

#include "board/BoardTypes.h"
#include "config/LevelData.h"

namespace vexa {

class BallBev;
class Behavior;

/// The one place where a kind of brick or ball becomes a view template and a behaviour. Unknown kinds give the empty
/// brick and the normal ball.
class GameHelp {
public:
    static const char* BrickShape(BlockType blockType, DirctionType dirType);
    static std::unique_ptr<Behavior> BrickAction(BlockType blockType, DirctionType dirType);
    static const char* BallShape(BallType ballType);
    static std::unique_ptr<BallBev> BallBehavior(BallType ballType);
};

} // namespace vexa
