#pragma once

#include "board/bricks/Behavior.h"

namespace vexa {

/// The plain numbered brick, square or triangular, whose colour tells how strong it is among the others.
class Behavior_Brick : public BrickBehavior {
public:
    void Init() override;

protected:
    void OnCollide() override;
    void OnPropMissile() override;
    void OnPropSubOne() override { SubAll(Kill::Break); }
    void OnBrust() override { SubAll(Kill::Break); }
    void ShowHit() override;
    void LastBlow() override;
    /// The name of the brick's sprites without their tier.
    virtual const char* ColorBaseName() const;

    /// The name of the square sprites in the brick's colour.
    const char* SquareBaseName() const;

private:
    void InitBuffer();
    void OnRefreshImg();
    void OnEnterScene();
    void OnSpilt();
    void OnRoundBegin();
    void OnSnowFrost();

    bool bSpilt = false; ///< Just made by a split brick, and not solid until the next round.
    int mHpStep = 0;     ///< Hits left until the colour is looked at again.
};

/// A numbered square that stays white whatever its strength.
class Behavior_WhiteSquare final : public BrickBehavior {
    void ShowHit() override;
    void LastBlow() override;
};

/// A round numbered brick.
class Behavior_Circle final : public BrickBehavior {
public:
    void Init() override;

private:
    void ShowHit() override;
    void LastBlow() override;
    void OnRefreshImg();
};

/// A block that nothing damages and nothing steps over.
class Behavior_Iron final : public ObstacleBehavior {
    void OnEnterGrid() override;
};

/// Stands for a cell with nothing on it: dead from the start.
class Behavior_Empty final : public Behavior {
public:
    void Init() override;
};

} // namespace vexa
