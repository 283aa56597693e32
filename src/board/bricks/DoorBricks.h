#pragma once

#include <optional>

#include "board/bricks/Behavior.h"
#include "platform/base/Math.h"

namespace vexa {

/// A numbered brick that opens and closes in turn with the rounds. Closed, it yields only to a cleared line, a burst
/// or a rocket.
class Behavior_Door : public BrickBehavior {
public:
    void Init() override;

private:
    void OnCollide() override;
    void OnBombed() override;
    void OnLaser() override { SubHpIfOpen(1); }
    void OnLightning() override { SubHpIfOpen(1); }
    void OnPropMissile() override { SubHpIfOpen(MissileDamage()); }
    void OnPropSubOne() override { SubAll(Kill::Break); }
    void OnBrust() override { SubAll(Kill::Break); }
    void LastBlow() override;
    void OnRoundEnd();
    void SubHpIfOpen(int hp);
};

/// A door that is nailed to its cell.
class Behavior_Ding final : public Behavior_Door {
public:
    void Init() override;
};

/// A teleport's entrance. It passes as many balls in a round as the player has, so that none can circle for ever.
class Behavior_SendIn final : public FixedObstacle {
public:
    /// Uses up a pass and answers where the ball comes out: at the board's first exit, or the origin if there is none.
    Vec2 GetSendOutPos();

private:
    /// The ball comes out at the exit.
    void MeetBall(Ball& ball, SceneEvt meet) override;
    void OnEnterGrid() override;
    void OnRoundEnd() override;
    void SetOpen(bool open);

    std::optional<Vec2> sendOutPos;
    int mSendNum = 0;
};

/// A teleport's exit; balls fly through it.
class Behavior_SendOut final : public FixedObstacle {};

} // namespace vexa
