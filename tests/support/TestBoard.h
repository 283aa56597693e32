#pragma once

#include "board/BoardCells.h"
#include "board/Brick.h"
#include "board/Lattice.h"
#include "board/balls/BallKinds.h"
#include "board/views/Shape.h"
#include "game/GameManager.h"
#include "game/Game_Normal.h"
#include "game/LevelDataManager.h"

namespace vexa {

/// A running game on an empty level, whose bricks are placed and whose balls are flown by hand. The game stays in its
/// aim state throughout. The framework and the game manager must be running.
class TestBoard : public Trackable {
public:
    static constexpr float kSpeed = 0.032f;

    explicit TestBoard(LevelData level = {}) {
        level.mLeve = 1;
        level.mBlockDatas.emplace_back();
        for (int column = 0; column < level.mColumn; ++column)
            level.mBlockDatas.back().push_back(std::make_shared<BlockData>());
        LevelDataManager::Instance().SetLevelData(std::make_shared<LevelData>(std::move(level)));
        GameManager::Instance().PlayGame(GameType::Normal, 1);
    }
    ~TestBoard() override { GameManager::Instance().LeaveGame(); }

    Game_Normal& Game() const { return *GameManager::Instance().CurrentGame<Game_Normal>(); }
    Lattice& Cell(int line, int column) const { return *Game().GridsOfRL(line, column); }

    Brick& Put(int line, int column, BlockData data) {
        const auto brick = std::make_shared<Brick>(Game(), std::make_shared<BlockData>(data));
        Game().AddBrick(brick);
        Game().PlaceBrick(*brick, Cell(line, column));
        return *brick;
    }

    template <class Kind = Ball_Normal, class... Args>
    Kind& Fire(Vec2 from, float angle, Args... args) {
        Kind& ball = Game().AddNewBall<Kind>(false, args...);
        ball.Instant(Game().BallRoot());
        ball.Launch(from, DirectionOf(angle), speed);
        return ball;
    }

    /// Moves one ball for a frame, as a volley does. Answers the view that it reported meeting last, if any.
    const Shape* Step(Ball& ball) {
        mMet = nullptr;
        if (!ball.OnHitObj)
            ball.OnHitObj = {this, &TestBoard::OnHit};
        ball.FreshSpeed(speed);
        ball.Move();
        return mMet;
    }

    /// Moves every flying ball for a frame, and answers how many that was.
    int StepAll() {
        int flying = 0;
        const BallList& balls = Game().AllBall();
        for (size_t i = 0; i < balls.size(); ++i) {
            if (balls[i]->IsActive()) {
                Step(*balls[i]);
                ++flying;
            }
        }
        return flying;
    }

    float speed = kSpeed;
    /// What happens to a ball on the return line.
    std::function<void(Ball&)> onReturn = &Ball::Halt;

private:
    void OnHit(Ball& ball, SceneObject& object) {
        const Shape* shape = object.Get<Shape>();
        if (shape->Type() == ShapType::Recover)
            onReturn(ball);
        else
            ball.AnswerHit(*shape);
        mMet = shape;
    }

    const Shape* mMet = nullptr;
};

} // namespace vexa
