#pragma once

#include "ui/battle/preview/PreWarDemo.h"
#include "ui/core/UIView.h"

namespace vexa {

class Label;
class Sprite;
class UIPreWarBrick;

/// The second screen that brings in the pre-level props: a brick turns into a lightning brick, and a volley of balls
/// shows it striking its neighbours, over and over. Its button goes on to the preview of the current level, with an
/// owned lightning prop taken already.
class UIPreWPropGuide2Panel final : public UIView {
public:
    void Describe(Fields& fields) override;
    void ShowPanel() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Init();
    void ReSetToBegin();
    void ResetBricks();
    void ShowChange();
    void ShowNumberBelowBolt(bool below);
    void OnLightning();
    void OnClickNextBtn();

    Ref<SceneObject> mNextBtn;
    Ref<Sprite> shootPoint;
    Ref<Label> BallNum;
    Ref<UIPreWarBallMove> mBallItem;
    /// The lightning brick first, then its neighbours.
    std::vector<Ref<UIPreWarBrick>> mBricks;
    Ref<Sprite> mLightningLook;
    /// The lightning brick's count, which moves below the bolt as on the board while the brick wears it.
    Ref<Label> mLightningNumber;
    Vec2 mNumberAt;
    float mNumberSize = 0;
    Vec2 mPowerNumberAt;
    float mPowerNumberSize = 0;
    Ref<SceneObject> mEff;
    DemoVolley<UIPreWarBallMove> mBalls;
    bool ifBegin = false;
    Vec2 beginDric{0, 0.5f};
};

} // namespace vexa
