#pragma once

#include <array>
#include <vector>

#include "board/BoardCells.h"
#include "board/views/Shape.h"

namespace vexa {

class ClipPlayer;
class Widget;

/// A numbered rectangle of any size.
class Shape_Square final : public Shape {
public:
    void Describe(Fields& fields) override;
    void FreshImg() override;
    /// Flashes, as a large brick does when it is hit.
    void PlayAnim(const std::string& animName) override;

private:
    Ref<Widget> mAnimTexture;
    Ref<ClipPlayer> mLoopPlayAnim;
};

/// A numbered triangle of any size. The template gives the polygon and the place of the number for one cell.
class Shape_Triangle : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void FreshImg() override;

private:
    Ref<Widget> mSheen;
    std::vector<Vec2> colliderSize;
    Vec2 mNumPlace{};
};

class Shape_Brust final : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void FreshImg() override;
    void PlayAnim(const std::string& animName) override;

private:
    Ref<ClipPlayer> mAni;
    Vec2 mBaseSize{};
};

/// Shows as many balls as it gives.
class Shape_AddBall final : public Shape {
public:
    void Describe(Fields& fields) override;
    void FreshImg() override;

private:
    std::array<Ref<SceneObject>, 3> mBalls;
};

/// Shows the count of the balls inside as well as its hit points.
class Shape_ContainBall final : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    void FreshAddNum(int num);

    Ref<Label> mAddNum;
};

/// Shows the one of its four pictures that tells how far the brick reaches.
class Shape_Reach : public Shape {
public:
    void Describe(Fields& fields) override;
    void FreshImg() override;

private:
    ByReach<Ref<SceneObject>> mPictures;
};

/// Holds a door's state. Every FreshImg turns it over, the first of them into the state that the record gives.
class Shape_Door : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void FreshImg() override { SetState(!bOpen); }
    bool State() const override { return bOpen; }
    void SetState(bool open) override;

private:
    Ref<SceneObject> mOpen;
    Ref<SceneObject> mClose;
    bool bOpen = false;
};

/// Either end of a teleport.
class Shape_Send final : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    /// Opens or closes an entrance.
    void ChangeState(bool bOpen);

private:
    Ref<SceneObject> sendIn;
    Ref<SceneObject> sendOut;
    Ref<SceneObject> sendClose;
};

/// Turns its picture for ever: anticlockwise for the direction L, otherwise clockwise.
class Shape_Cannon final : public Shape {
public:
    void Init() override;
};

/// Spins its picture in the sense that the record gives.
class Shape_Rotate final : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    float mTurnTime = 1;
};

/// A numbered square with arrows that point along its track.
class Shape_MoveBound final : public Shape {
public:
    void Describe(Fields& fields) override;
    void FreshImg() override;

private:
    Ref<SceneObject> mArrows;
};

/// The shield. The badge with its number starts on the side away from the launcher.
class Shape_ReBound final : public Shape {
public:
    void Describe(Fields& fields) override;
    void Init() override;

private:
    Ref<SceneObject> mHunDun;
};

// These differ from their bases only by their templates.
class Shape_Triangle_LB final : public Shape_Triangle {};
class Shape_Triangle_LT final : public Shape_Triangle {};
class Shape_Triangle_RB final : public Shape_Triangle {};
class Shape_Triangle_RT final : public Shape_Triangle {};
class Shape_Triangle_Equil final : public Shape_Triangle {};
class Shape_Bomb final : public Shape_Reach {};
class Shape_Laser final : public Shape_Reach {};
class Shape_Ding final : public Shape_Door {};
class Shape_Empty final : public Shape {};
class Shape_Coin final : public Shape {};
class Shape_Iron final : public Shape {};
class Shape_Circle final : public Shape {};
class Shape_Lightning final : public Shape {};
class Shape_Prism final : public Shape {};
class Shape_Scatte final : public Shape {};
class Shape_Snow final : public Shape {};
class Shape_Split final : public Shape {};
class Shape_Recover final : public Shape {};

} // namespace vexa
