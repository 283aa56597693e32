#pragma once

#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Ref.h"

namespace vexa {

class Brick;
class BoardGame;

/// Lets the bricks be seen to slide down. Make it before a step and play it afterwards. Only the pictures lag behind:
/// cells and colliders are at their new places at once, so the player can shoot straight away.
class StepSlide {
public:
    explicit StepSlide(const BoardGame& game);
    /// Also tells each brick that has entered since the slide was made, once its picture is in place, so that it
    /// gleams where it stands.
    void Play() const;

private:
    const BoardGame& mGame;
    std::vector<std::pair<Ref<Brick>, Vec2>> mPlacesBefore;
};

} // namespace vexa
