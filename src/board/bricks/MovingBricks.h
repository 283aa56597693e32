#pragma once

#include "board/bricks/NumberedBricks.h"
#include "config/LevelData.h"
#include "platform/base/Math.h"

namespace vexa {

class GameEffect;
class Lattice;

/// Slides a brick back and forth, a cell at a time, along the free stretch of its line or column. It runs on the
/// game's clock, so it stands still while the game is paused.
class Patrol : public Trackable {
public:
    /// The brick never moves down past `lowestLine`.
    void Start(Brick& brick, float secondsPerCell, int lowestLine);
    void Stop();
    /// Sets off for the next cell unless it is under way or boxed in.
    void LoopMove();

private:
    static constexpr int kRetrySeconds = 3;

    void LoopCheck();
    /// Moves the brick on by the clock's latest step while it is under way.
    void Glide();
    Lattice* FindNext();
    Lattice* FreeCellTowards(DirctionType heading) const;
    void MoveFin();
    void EndMove();

    Brick* mBrick = nullptr;
    float mMoveTime = 0;
    int mLowestLine = 0;
    Ref<Lattice> mFrom; ///< The cell being left; set only during a move.
    Vec2 mGlideFrom{};
    Vec2 mGlideTo{};
    double mGlided = 0; ///< Seconds into the move.
    int mCheckTime = kRetrySeconds;
};

/// A spinning cross that patrols and deflects balls.
class Behavior_Rotate final : public FixedObstacle {
public:
    void Init() override;
    void Destory() override;

private:
    void OnRoundBegin() override { mPatrol.LoopMove(); }

    Patrol mPatrol;
};

/// A numbered brick that patrols instead of stepping down.
class Behavior_MoveBound final : public Behavior_Brick {
public:
    void Init() override;
    void Destory() override;

private:
    // Its direction is a heading, not the outline of a triangle, so the numbered brick's own flash is passed over.
    void ShowHit() override { BrickBehavior::ShowHit(); } // NOLINT(bugprone-parent-virtual-call)
    const char* ColorBaseName() const override { return SquareBaseName(); }

    Patrol mPatrol;
};

/// Turns for ever, and shoots each ball that touches it the way it points.
class Behavior_Cannon final : public FixedObstacle {
public:
    /// In degrees from 0 to 360.
    float GetCurRotate() const;

private:
    /// The ball leaves along the barrel.
    void MeetBall(Ball& ball, SceneEvt meet) override;
};

/// The shield across the bottom of the board, which sends back as many balls as it has hit points.
class Behavior_Board final : public Behavior {
public:
    void Init() override;

private:
    void AttachPos();
    void OnCollide();

    Ref<GameEffect> mBoundEff;
};

} // namespace vexa
