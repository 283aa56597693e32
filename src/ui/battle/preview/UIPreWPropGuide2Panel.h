#pragma once

#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;
class UIPreWarBallMove;
class UIPreWarBrick;

/// The second screen that brings in the pre-level props: a brick turns into a lightning brick, and a volley of balls
/// shows it striking its neighbours, over and over. Its button goes on to the preview of the current level, with an
/// owned lightning prop taken already.
class UIPreWPropGuide2Panel final : public UIView {
public:
    static constexpr int kBalls = 10;

    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Init();
    void ReSetToBegin();
    void ShowChange();
    void OnLightning();
    void OnClickNextBtn();

    Ref<SceneObject> mNextBtn;
    Ref<Sprite> shootPoint;
    Ref<Label> BallNum;
    Ref<UIPreWarBallMove> mBallItem;
    /// The lightning brick first, then its neighbours.
    std::vector<Ref<UIPreWarBrick>> mBricks;
    Ref<Sprite> mLightningLook;
    Ref<SceneObject> mEff;
    std::vector<Ref<UIPreWarBallMove>> mBalls;
    bool ifBegin = false;
    int mShootNum = 0;
    Vec2 beginDric{0, 0.5f};
    double lastShoot = 0;
};

} // namespace vexa
