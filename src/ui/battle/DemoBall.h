#pragma once

#include <algorithm>
#include <optional>

#include "platform/engine/Time.h"
#include "platform/physics/Physics.h"
#include "ui/core/UIViewSon.h"

namespace vexa {

/// A ball of a screen's little demonstration: it moves a fixed distance a frame and bounces off the screen's own
/// colliders. What a hit does is the deriving class's.
class DemoBall : public UIViewSon {
public:
    /// World units; the radius is that of a ball at its own scale 1.
    static constexpr float mMoveDis = 0.03f;
    static constexpr float Radius = 0.016f;

    void Shoot(Vec2 worldPosition, Vec2 direction);
    bool IsShot() const { return bShoot; }
    bool IsFinish() const { return bShoot && !bActive; }
    void ReSet();

protected:
    /// Moves it one frame's distance, bouncing off what it meets on those layers; answers what it met.
    std::optional<CastHit> Step(LayerMask layers);
    /// It has reached the bottom.
    void Stop();
    bool IsMoving() const { return bActive; }

private:
    Vec2 mMoveDric{0, 1};
    bool bActive = false;
    bool bShoot = false;
};

/// The balls of a demo volley: ten copies of the first, launched one after another 0.08 seconds of real time apart,
/// whatever the game's speed.
template <class Ball>
class DemoVolley {
public:
    static constexpr int kBalls = 10;
    static constexpr double kLaunchInterval = 0.08;

    /// Makes the copies, once.
    void Fill(Ball& first) {
        if (!mBalls.empty())
            return;
        mBalls.push_back(&first);
        while (mBalls.size() < kBalls) {
            SceneObject& copy = first.Object().Clone(first.Object().Parent());
            copy.SetLocalPosition(first.Object().LocalPosition());
            mBalls.push_back(copy.template Get<Ball>());
        }
    }
    void Reset() {
        for (Ball* ball : mBalls)
            ball->ReSet();
        mShot = 0;
    }
    /// Launches the next ball if its time has come; answers whether it did.
    bool LaunchDue(Vec2 from, Vec2 direction) {
        if (mShot >= std::ssize(mBalls) || Time::Real() - mLastShoot < kLaunchInterval)
            return false;
        ShootOne(from, direction);
        return true;
    }
    /// Launches the next ball now.
    void ShootOne(Vec2 from, Vec2 direction) {
        mLastShoot = Time::Real();
        mBalls[mShot++]->Shoot(from, direction);
    }
    /// "x" and the balls left to launch; empty once all are.
    std::string Counter() const {
        const auto left = std::ssize(mBalls) - mShot;
        return left > 0 ? "x" + std::to_string(left) : std::string();
    }
    bool AllStopped() const {
        return mShot == std::ssize(mBalls) &&
               std::ranges::all_of(mBalls, [](const Ref<Ball>& ball) { return !ball || ball->IsFinish(); });
    }
    const std::vector<Ref<Ball>>& Balls() const { return mBalls; }

private:
    std::vector<Ref<Ball>> mBalls;
    int mShot = 0;
    double mLastShoot = 0;
};

} // namespace vexa
