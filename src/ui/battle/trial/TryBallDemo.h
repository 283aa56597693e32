#pragma once

#include "ui/battle/DemoBall.h"

namespace vexa {

class Label;

/// A numbered brick of the ball demos. It counts down from 10 and breaks with the player's brick-break effect.
class UITryBrick final : public UIViewSon {
public:
    static constexpr int kBlood = 10;

    void Describe(Fields& fields) override;

    void Init() { ReSet(); }
    void ReSet();
    void PlayClickEff();
    void PlayDieEff();
    /// The effect it breaks with; the plain one for an empty path.
    void ChangeBrokenEffect(const std::string& path);
    int Blood() const { return blood; }

private:
    void OnCreate() override;

    Ref<Label> mNum;
    Ref<SceneObject> mBrickObj;
    Ref<SceneObject> mClickEff;
    Ref<SceneObject> mDieEff;
    int blood = kBlood;
};

/// A ball of the ball demos. A brick that it hits takes a hit; at the object named "bottom" it stops.
class UITryBallMove final : public DemoBall {
public:
    void Move();
    /// Trails the ball with the effect at `path`; none for an empty path.
    void SetMoveEffect(const std::string& path);

private:
    Ref<SceneObject> moveEffect;
};

/// One frame of a ball demo, the trial's or the preview's: launches the next ball when it is due, with `counter`
/// showing the balls left, and moves every ball. Answers true once every ball is back.
bool StepDemo(DemoVolley<UITryBallMove>& balls, Vec2 from, Vec2 direction, Label& counter);

} // namespace vexa
