#pragma once

#include "board/bricks/Behavior.h"
#include "platform/base/Math.h"

namespace vexa {

/// Gives the player more balls: they fall out when it is touched, or are simply added when it reaches the bottom.
class Behavior_AddBall final : public ObstacleBehavior {
    void OnCollide() override;
    void OnEnterGrid() override;
};

/// A numbered brick with balls inside, which fly out for this volley when it breaks. A bomb destroys them with it.
class Behavior_ContainBall final : public BrickBehavior {
    void ShowHit() override;
    void OnBombed() override { SubAll(Kill::Quiet); }
    void LastBlow() override;
};

/// Turns each ball that touches it into a fan of three.
class Behavior_Prism final : public OneRoundObstacle {
    void Trigger() override;
};

/// Sends each ball that touches it off in a random upward direction, which the ball picks itself.
class Behavior_Scatte final : public OneRoundObstacle {
    void Trigger() override;
};

/// Something the player collects with a ball or with a prop.
class Collectible : public ObstacleBehavior {
    void OnPropClearLine() final { OnCollide(); }
    void OnPropMissile() final { OnCollide(); }
};

class Behavior_Coin final : public Collectible {
    void OnCollide() override;
};

class Behavior_Gem final : public Collectible {
    void OnCollide() override;
};

/// Once touched it waits in the bottom left corner, and offers a bonus when the next round begins.
class Behavior_Gift final : public Collectible {
public:
    bool IsSpent() const override { return bHite; }

private:
    void OnCollide() override;
    void OnEnterGrid() override;
    void OnRoundBegin() override;
    void PlayFin();

    bool bHite = false;
    Vec2 mEndPos{};
};

} // namespace vexa
