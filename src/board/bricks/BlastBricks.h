#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "board/bricks/Behavior.h"

namespace vexa {

class Lattice;

/// A brick that a pre-level prop can also place; it then acts the same and only looks different.
class PrewarBrick : public BrickBehavior {
public:
    explicit PrewarBrick(bool ifPrewar) : mIfPrewar(ifPrewar) {}

protected:
    const char* Look(const char* plain, const char* prewar) const { return mIfPrewar ? prewar : plain; }

private:
    bool mIfPrewar;
};

/// Destroys its line, its column, both, or its neighbours when it breaks.
class Behavior_Bomb final : public PrewarBrick {
public:
    using PrewarBrick::PrewarBrick;

private:
    void LastBlow() override;
    void BombHorizontal();
    void BombVertical();
    void BombCross();
    void BombAround();
};

/// Takes a point from everything in its reach each time a ball passes through it.
class Behavior_Laser final : public OneRoundObstacle {
    void Trigger() override;
    void LaserHorizontal();
    void LaserVertical();
    void LaserCross();
    void LaserAround();
};

/// Strikes a few bricks each time it is hit, and stays with them for as long as all of them stand.
class Behavior_Lightning final : public PrewarBrick {
public:
    using PrewarBrick::PrewarBrick;
    void Init() override;

private:
    void OnCollide() override;
    void OnLightning() override {}
    void LastBlow() override;
    /// The kinds that lightning may strike.
    static bool ValidBrick(const Brick& item);
    /// Up to `count` bricks that lightning may strike, each once, drawn at random.
    std::vector<Brick*> GetRandomGrids(std::size_t count) const;
    void PlayLightning();

    std::size_t mLightCount = 0;
    std::vector<Ref<Brick>> mLightGrid;
};

/// Launches rockets when it breaks; each destroys whatever stands on its cell when it lands.
class Behavior_Rocket final : public PrewarBrick {
public:
    using PrewarBrick::PrewarBrick;
    void Init() override;

private:
    void ShowHit() override;
    void LastBlow() override;
};

/// Destroys the whole board when its hit points run out, after a moment of charging if a ball did it.
class Behavior_Brust final : public BrickBehavior {
    void OnCollide() override;
    void OnPropMissile() override;
    void OnPropSubOne() override;
    void OnBrust() override;
    void ShowHit() override;
    void SubHp(int hp, Kill kill) override;
    void LastBlow() override;
    void TakePropDamage(int hp);
    void Explode();

    bool havePlay = false; ///< It has started to throb.
    bool bXuLi = false;    ///< It is charging.
    bool bdelay = false;
    double mLastEff = std::numeric_limits<double>::lowest(); ///< When a prop last damaged it, on the game's clock.
};

/// Leaves bricks of half its strength on free cells when it breaks.
class Behavior_Split final : public BrickBehavior {
    void LastBlow() override;
    std::vector<Lattice*> GetRandomGrid() const;
    void Spawn(Lattice& cell, const std::shared_ptr<BlockData>& data);
};

} // namespace vexa
