#pragma once

#include "framework/Observer.h"
#include "framework/events/SceneEvt.h"
#include "platform/engine/Ref.h"

namespace vexa {

class Ball;
class Brick;
class BoardGame;
struct BlockData;

/// The rules of one brick. Balls, props and other bricks only send it events; this decides what they do.
class Behavior : public Trackable {
public:
    void SetBrick(Brick& brick) { mBrick = &brick; }
    /// Starts listening to the brick, which has its view and hit points but no cell yet.
    virtual void Init();
    /// Stops listening.
    virtual void Destory();
    /// Tells a ball that has met the brick's obstacle view what it met: `meet`, the kind's event (BrickFacts), with
    /// whatever that event carries.
    virtual void MeetBall(Ball& ball, SceneEvt meet);
    /// Whether the brick has done its part and leaves the board as the next round begins, as a touched gift.
    virtual bool IsSpent() const { return false; }

protected:
    void BindEvt(SceneEvt evt, Delegate<void()> callBack) { mObserver.BindEvt(evt, std::move(callBack)); }
    BoardGame& Game() const;
    BlockData& Data() const;

    /// Lowers the hit points, never below 0, and shows them. Answers whether none are left.
    bool LoseHp(int hp);
    /// Dies without a score.
    void Vanish();
    /// Keeps the brick from stepping down; others may pass over its cell when `canJump`.
    void LockCell(bool canJump = false);

    Brick* mBrick = nullptr;

private:
    Observer<SceneEvt> mObserver;
};

/// A brick with hit points. Its handlers are the usual damage of each kind of attack.
class BrickBehavior : public Behavior {
public:
    void Init() override;

protected:
    /// Whether a kill sets off the brick's LastBlow.
    enum class Kill { Quiet, Break };

    virtual void OnCollide();
    virtual void OnBombed() { SubAll(Kill::Break); }
    virtual void OnLaser() { SubHp(1, Kill::Break); }
    virtual void OnLightning() { SubHp(1, Kill::Break); }
    virtual void OnPropMissile() { SubHp(MissileDamage(), Kill::Quiet); }
    virtual void OnPropSubOne() { SubAll(Kill::Quiet); }
    virtual void OnBrust() { SubAll(Kill::Quiet); }
    virtual void OnRocket();

    /// The effects of a ball's hit.
    virtual void ShowHit();
    virtual void SubHp(int hp, Kill kill);
    /// What the brick does when it breaks.
    virtual void LastBlow() {}

    void SubAll(Kill kill);
    /// Dies and is scored.
    void Die();
    int MissileDamage() const;
    /// The quarter of the board's range of hit points that the brick is in, from 1 to 4.
    int ColorStep() const;
    int TierWidth() const;
};

/// A thing on the board that has no hit points. Unless its kind says otherwise it vanishes on the bottom line.
class ObstacleBehavior : public Behavior {
public:
    void Init() override;

protected:
    virtual void OnCollide() {}
    virtual void OnRoundBegin() {}
    virtual void OnRoundEnd() {}
    virtual void OnPropClearLine() {}
    virtual void OnPropMissile() {}
    virtual void OnEnterGrid();

    bool IsOnBottomLine() const;
};

/// An obstacle that serves every ball of the round in which it is first touched, and is gone when that round ends.
class OneRoundObstacle : public ObstacleBehavior {
protected:
    virtual void Trigger() = 0;

private:
    void OnCollide() final;
    void OnRoundEnd() final;

    bool bHit = false;
};

/// An obstacle that keeps its cell for the whole level while the bricks step over it.
class FixedObstacle : public ObstacleBehavior {
protected:
    void OnEnterGrid() override { LockCell(true); }
};

} // namespace vexa
