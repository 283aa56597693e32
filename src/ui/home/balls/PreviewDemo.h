#pragma once

#include "ui/core/UIViewSon.h"

namespace vexa {

class Label;
class Sprite;

/// A brick of the preview's demo board: it takes ten hits and then breaks with the effect it was given.
class PreviewBrick final : public UIViewSon {
public:
    static constexpr int kHits = 10;

    void Describe(Fields& fields) override;

    void ChangeBrokenEffect(const std::string& path);
    void Hit();
    void ResetBrick();
    int HitsLeft() const { return mHits; }

private:
    void OnCreate() override;

    Ref<Sprite> mTile;
    Ref<Label> mNumber;
    Ref<SceneObject> mBreak;
    int mHits = kHits;
};

/// A ball of the preview's demo: shot from the launch point, it bounces off the demo board's walls and bricks, taking
/// a hit off each brick it meets, until it reaches the object named "bottom". It moves a fixed distance each frame.
class PreviewBall final : public UIViewSon {
public:
    /// World units a frame.
    static constexpr float kStep = 0.03f;

    void Describe(Fields& fields) override;

    void Shoot(Vec2 worldStart, Vec2 direction);
    /// One frame's movement.
    void Move();
    void ResetBall();
    void SetMoveEffect(const std::string& path);
    void SetIcon(const std::string& sprite);
    bool IsShot() const { return mShot; }
    bool IsFinish() const { return mShot && !mMoving; }

private:
    Ref<Sprite> mImage;
    Ref<SceneObject> mTrail;
    /// In the ball's own units.
    float mRadius = 24;
    Vec2 mDirection{0, 1};
    bool mShot = false;
    bool mMoving = false;
};

} // namespace vexa
