#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace vexa {

class Ball;
class ClipPlayer;
class Label;
class Sprite;

/// The view of a ball: its skin, the effects that go with the skin, and the radius that it flies with.
class BallShap : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Init(const Ball& /*ball*/) {}
    /// `size` scales the picture only; the radius stays.
    void FreshImg(const std::string& imgName, float size);
    /// These attach the effect at that path in place of the last one; an empty path leaves none.
    void FreshMoveEff(const std::string& eff) { SwapEffect(mMoveEff, eff); }
    void FreshReadyEff(const std::string& eff) { SwapEffect(mReadyEff, eff); }
    void Show(bool bshow) { SetActive(bshow); }

    /// In world units.
    float Radius() const { return mRadius; }
    Sprite* Img() const { return mImg; }

private:
    void SwapEffect(Ref<SceneObject>& current, const std::string& eff);

    float mRadius = 0;
    Ref<Sprite> mImg;
    Ref<SceneObject> mReadyEff;
    Ref<SceneObject> mMoveEff;
};

/// Adds the look that tells how far a laser ball's beams reach.
class BallShap_Laser final : public BallShap {
public:
    void Init(const Ball& ball) override;
};

/// The launcher or the return marker, with a count of balls and perhaps a cannon.
class BallShap_Ready final : public BallShap {
public:
    /// The values of `showType`: the side of the count that is held at the ball, so that it stays clear of a wall.
    static constexpr int kShowLeft = 1;
    static constexpr int kShowCenter = 2;
    static constexpr int kShowRight = 3;

    void Describe(Fields& fields) override;
    void Init(const Ball&) override { SetCannonAngle(0); }

    /// "x12", or "x12+5" with extra balls.
    void FreshNum(int num, int exNum, int showType);
    /// Shows the count and makes the ball pulse, or neither.
    void ShowNum(bool flag);
    /// An angle of 0 or less hides the cannon.
    void SetCannonAngle(float angle);
    void AddBufEff(SceneObject* effect);

    Label* ShootNum() const { return mShootNum; }

private:
    void SetShowType(int type);

    Ref<Label> mShootNum;
    Ref<SceneObject> mCannon;
    Ref<ClipPlayer> mAni;
    float mCountGap = 0;  ///< From the ball to a count beside it; 0 for one above or below.
    int mCurShowType = 0; ///< None yet.
};

} // namespace vexa
