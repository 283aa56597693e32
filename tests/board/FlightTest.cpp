#include "board/BoardTest.h"

#include "board/GameHelp.h"
#include "board/bricks/Behavior.h"
#include "game/turn/VolleyPace.h"
#include "platform/engine/Random.h"
#include "platform/physics/Physics.h"

namespace vexa {
namespace {

using Kind = BlockType;

struct Course {
    int columns;
    int lines;
    /// The step of the volley's pace, from the shipped constants.
    int pace;
};

/// Volleys over crowded random boards of every kind of brick, with every step of every ball checked.
class FlightTest : public BoardTest, public testing::WithParamInterface<Course> {
protected:
    static constexpr int kFramesToComeBack = 30000;

    void Fill() {
        Game().EmptyBoard();
        Put(2, 2, Kind::SendOut);
        Put(4, 4, {.mBlockType = Kind::Normal, .mHp = 40, .size_x = 2, .size_y = 2});
        for (Lattice* cell : AllCells(Game()))
            if (cell->Line() > 1 && cell->Line() < Game().Line() && !cell->GetBrick() && mDice.Value() < 0.55f)
                Put(cell->Line(), cell->Row(), RandomBrick());
        for (int i = 0; i < 3; ++i) // They give the teleports their passes.
            Game().AddNewBall<Ball_Normal>(false);
        Game().RoundEnd();
    }

    BlockData RandomBrick() {
        constexpr Kind kCommon[] = {Kind::Normal, Kind::Triangle};
        const Kind kind = mDice.Value() < 0.4f ? kCommon[mDice.Range(0, 2)] : Kind(mDice.Range(1, 33));
        BlockData data{
            .mBlockType = kind == Kind::Board ? Kind::Iron : kind, .bOpen = mDice.Value() < 0.5f, .mBallValue = 2};
        if (dynamic_cast<BrickBehavior*>(GameHelp::BrickAction(data.mBlockType, None).get()))
            data.mHp = mDice.Range(2, 14);
        if (kind == Kind::Triangle)
            data.mDirType = DirctionType(mDice.Range(1, 9));
        else if (kind == Kind::Rotate || kind == Kind::MoveBound)
            data.mDirType = DirctionType(2 * mDice.Range(1, 5));
        else if (kind != Kind::Normal)
            data.mDirType = DirctionType(mDice.Range(9, 13));
        return data;
    }

    void Volley(int angle) {
        const Vec2 start = Game().StartPos() + Vec2(mDice.Range(-0.52f, 0.52f), 0);
        board->Fire(start, float(angle));
        board->Fire<Ball_Extra>(start, float(angle));
        if (angle % 3 == 0)
            board->Fire<Ball_Laser>(start, float(angle), DirctionType(9 + angle % 4));
        else if (angle % 3 == 1)
            board->Fire<Ball_Bomb>(start, float(angle));
        else
            board->Fire<Ball_Light>(start, float(angle));

        const BallList& balls = Game().AllBall();
        for (int frame = 0; std::ranges::any_of(balls, &Ball::IsActive); ++frame) {
            ASSERT_LT(frame, kFramesToComeBack) << "a ball is trapped";
            for (size_t i = 0; i < balls.size(); ++i) {
                if (balls[i]->IsActive()) {
                    ASSERT_NO_FATAL_FAILURE(CheckStep(*balls[i]));
                }
            }
            engine.RunFrame();
        }
    }

    void CheckStep(Ball& ball) {
        const Vec2 from = ball.Position();
        const Shape* met = board->Step(ball);
        const Vec2 way = ball.Position() - from;
        ASSERT_TRUE(Game().CheckInGameArea(ball.Position())) << "a ball left the board";
        ASSERT_GT(ball.Position().y, Game().StartPos().y - 2 * ball.Radius()) << "a ball fell through the floor";

        // A ball that circles through a teleport is on the spot each frame, until the passes run out.
        const bool teleported = met && met->GetBrick() && met->GetBrick()->IsType(Kind::SendIn);
        int& still = mFramesStill[&ball];
        still = teleported || glm::length(way) > 0 ? 0 : still + 1;
        ASSERT_LT(still, 10) << "a ball is stuck";

        // Pickups fall through bricks. Obstacles move balls by jumps, and a prism may do so without being told.
        const bool jumped = met ? met->Type() == ShapType::Obstacle : std::abs(glm::length(way) - board->speed) > 1e-4f;
        if (ball.Type() == BallType::Add || jumped || glm::length(way) == 0)
            return;
        const auto crossed = Physics::Get().CircleCast(from, ball.Radius() * 0.8f, way, glm::length(way));
        ASSERT_TRUE(!crossed || crossed->collider->IsPassThrough()) << "a ball went into " << crossed->object->Path();
    }

    RandomStream mDice{std::uint64_t(GetParam().columns * 10 + GetParam().pace)};
    std::map<const Ball*, int> mFramesStill;
};

TEST_P(FlightTest, NoBallTunnelsSticksOrEscapesAtAnyAngle) {
    NewBoard({.mColumn = GetParam().columns, .mRow = GetParam().lines});
    board->speed = VolleyPace::FromConfig().Speed(GetParam().pace);
    Random::Seed(7);
    for (int angle = 7; angle <= 173; ++angle) {
        SCOPED_TRACE(angle);
        if (angle % 3 == 1)
            Fill();
        Game().RoundBegin();
        mFramesStill.clear();
        ASSERT_NO_FATAL_FAILURE(Volley(angle));
        Game().RoundEnd();
    }
}

// Every pace of a volley on the usual board, and the fastest on a wide one with smaller cells.
INSTANTIATE_TEST_SUITE_P(Courses, FlightTest,
                         testing::Values(Course{9, 11, 0}, Course{9, 11, 1}, Course{9, 11, 2}, Course{13, 15, 2}));

} // namespace
} // namespace vexa
