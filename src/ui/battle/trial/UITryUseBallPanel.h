#pragma once

#include "ui/battle/trial/TryBallDemo.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;

/// Shows the ball that the next levels lend the player, by name and in a demo that fires it at a row of bricks, over
/// and over. It is opened with the ball's id.
class UITryUseBallPanel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Init();
    void ReSetToBegin();

    Ref<SceneObject> GotItButton;
    Ref<Sprite> shootPoint;
    Ref<Label> BallNum;
    Ref<Label> mBallName;
    Ref<UITryBallMove> mTryBallDemo;
    std::vector<Ref<UITryBrick>> mTryBricks;
    DemoVolley<UITryBallMove> mTryBalls;
    std::string mTryBallId;
    bool ifBegin = false;
    Vec2 beginDric{-0.318f, 0.476f};
};

/// Shows the lent ball once more when its last trial level is won, and ends the trial.
class UITryUseBallEndPanel final : public UIView {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<SceneObject> GotItButton;
    Ref<Sprite> ball;
    Ref<Label> mBallName;
};

} // namespace vexa
