#pragma once

#include "board/balls/Ball.h"
#include "config/LevelData.h"

namespace vexa {

/// A ball that volleys launch and that stays from round to round.
class Ball_Normal final : public Ball {
public:
    explicit Ball_Normal(BoardGame& game) : Ball(game, "Ball_Normal") {}
    BallType Type() const override { return BallType::Normal; }
    bool CanShoot() const override { return true; }
    void Instant(SceneObject* parent) override;
};

/// A bonus ball that stays from round to round.
class Ball_NewUser final : public Ball {
public:
    explicit Ball_NewUser(BoardGame& game) : Ball(game, "Ball_NewUser") {}
    BallType Type() const override { return BallType::NewUser; }
    bool CanShoot() const override { return true; }
    void Instant(SceneObject* parent) override;
};

/// Falls from an add-ball brick at its own pace, and is a normal ball from the end of that round.
class Ball_Add final : public Ball {
public:
    explicit Ball_Add(BoardGame& game) : Ball(game, "Ball_Add") {}
    BallType Type() const override { return bChanged ? BallType::Normal : BallType::Add; }
    bool CanShoot() const override { return true; }
    bool Tidy() override;
    void Instant(SceneObject* parent) override;
    void FreshSpeed(float value) override;

private:
    bool bChanged = false;
};

/// A ball that is gone when the round ends: either launched with the volley, or let loose by a brick during it.
template <BallType type, bool canShoot>
class OneVolleyBall : public Ball {
public:
    BallType Type() const final { return type; }
    bool CanShoot() const final { return canShoot; }
    bool Tidy() final { return true; }

protected:
    using Ball::Ball;
};

class Ball_Extra final : public OneVolleyBall<BallType::Extra, true> {
public:
    explicit Ball_Extra(BoardGame& game) : OneVolleyBall(game, "Ball_Extra") {}
    void Instant(SceneObject* parent) override;
};

/// Comes out of a broken container.
class Ball_Contain final : public OneVolleyBall<BallType::Contain, false> {
public:
    explicit Ball_Contain(BoardGame& game) : OneVolleyBall(game, "Ball_Contain") {}
};

/// One of the three that a prism makes of a ball.
class Ball_Prism final : public OneVolleyBall<BallType::Prism, false> {
public:
    explicit Ball_Prism(BoardGame& game) : OneVolleyBall(game, "Ball_Prism") {}
    void Instant(SceneObject* parent) override;
};

/// Fires beams from every brick that it hits; `dir` is their reach.
class Ball_Laser final : public OneVolleyBall<BallType::Laser, true> {
public:
    Ball_Laser(BoardGame& game, DirctionType dir) : OneVolleyBall(game, "Ball_Laser"), mDir(dir) {}
    DirctionType Dir() const { return mDir; }

private:
    DirctionType mDir;
};

/// Destroys the first brick that it can damage, and itself with it.
class Ball_Bomb final : public OneVolleyBall<BallType::Bomb, true> {
public:
    explicit Ball_Bomb(BoardGame& game) : OneVolleyBall(game, "Ball_Bomb") {}
    void Instant(SceneObject* parent) override;
};

/// Strikes bricks at random whenever it hits one.
class Ball_Light final : public OneVolleyBall<BallType::Light, true> {
public:
    explicit Ball_Light(BoardGame& game) : OneVolleyBall(game, "Ball_Light") {}
};

/// The launcher, which shows the balls of the next volley.
class Ball_Shoot final : public Ball {
public:
    explicit Ball_Shoot(BoardGame& game) : Ball(game, "Ball_Shoot") {}
    BallType Type() const override { return BallType::Ready; }
    bool CanShoot() const override { return false; }
    void Instant(SceneObject* parent) override;

    /// See BallShap_Ready.
    void FreshNum(int num, int exNum, int showType);
    void ShowNum(bool flag);
};

/// Marks where the balls gather, and counts those that are back.
class Ball_Recover final : public Ball {
public:
    explicit Ball_Recover(BoardGame& game) : Ball(game, "Ball_Recover") {}
    BallType Type() const override { return BallType::Recover; }
    bool CanShoot() const override { return false; }
    void Instant(SceneObject* parent) override;

    void FreshNum(int num);
};

} // namespace vexa
