/*
 * Checks how balls fly and what they do to the bricks they meet. Most cases put bricks on the
 * fixture's empty board, fire a ball from below and step it with FlyToHit, which stops at the
 * first shape met, so calling it again on the same ball carries the flight on. Others send a brick
 * a scene event directly and count the balls that come of it. The shield, recall and launcher
 * cases work on the game's own clock or its views instead.
 */
#include "board/BoardTest.h"

#include "board/AimLine.h"
#include "board/effects/EffectPaths.h"
#include "board/views/BallShap.h"
#include "game/GameArea.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Line.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

using Kind = BlockType;

class BallTest : public BoardTest {
protected:
    int CountBalls(BallType type) const { return int(std::ranges::count(Game().AllBall(), type, &Ball::Type)); }
    // Runs a fixed 200 frames, whether or not balls are still in the air, so a ball that cannot
    // land does not hang the test.
    void FlyOut() {
        for (int frame = 0; frame < kLongFlight; ++frame)
            board->StepAll();
    }
    /// A shield of that many points along the bottom of the board.
    std::shared_ptr<Brick> RaiseShield(int points) {
        // The shield is built by hand because it belongs to no cell: it hangs under the brick root
        // at x 0, level with the lower border. The caller holds the returned pointer while balls
        // fly.
        const auto shield = std::make_shared<Brick>(
            Game(), std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Board, .mHp = points}));
        shield->Instant(Game().BrickRoot());
        shield->AttachPos({0, Game().Area().Borders().min.y});
        return shield;
    }
};

// A ball sent up at 90 would come back at 270 and could retrace its path for ever; 268 shows the
// nudge.
TEST_F(BallTest, AHeadOnBounceLeavesTwoDegreesOff) {
    const Brick& brick = Plain(4, 5, 9);
    Ball& ball = FireUp(5);
    FlyToHit(ball);
    EXPECT_EQ(brick.Hp(), 8);
    EXPECT_NEAR(AngleOf(ball.MoveDric()), 268, 0.01);

    // At 87 the plain reflection is 360 - 87 = 273, so a ball that is already slanted gets no
    // nudge.
    Ball& slanted = board->Fire(Cell(6, 5).Position(), 87);
    FlyToHit(slanted);
    EXPECT_NEAR(AngleOf(slanted.MoveDric()), 273, 0.01);
}

TEST_F(BallTest, ABallPassesThroughALaserAndFiresItOnce) {
    Put(7, 5, Kind::Laser, 0, Horizontal);
    const Brick& beside = Plain(7, 1, 9);
    const Brick& behind = Plain(6, 5, 9);
    Ball& ball = FireUp(5);
    FlyToHit(ball);
    EXPECT_EQ(FlyToHit(ball), behind.Shap());
    EXPECT_EQ(beside.Hp(), 8);
}

TEST_F(BallTest, ABallHeldOnAClosedPathBetweenIronAndTheCeilingGetsFree) {
    Put(2, 5, Kind::Prism);
    Put(4, 5, Kind::Iron);
    const Ball& ball = board->Fire<Ball_Prism>(Cell(2, 5).Position(), 90);
    // The frame limit turns a ball that stays trapped into a failed expectation instead of an
    // endless loop.
    for (int frame = 0; frame < 10000 && ball.IsActive(); ++frame)
        board->StepAll();
    EXPECT_FALSE(ball.IsActive());
}

TEST_F(BallTest, PickupsFallThroughBricksAndBecomeNormalBalls) {
    const Brick& below = Plain(8, 5, 9);
    // The collision is sent by hand, so no flying ball can touch the brick below; its 9 points can
    // only be lost to the three pickups dropping through it.
    Put(4, 5, {.mBlockType = Kind::AddBall, .mBallValue = 3}).SubjectMsg(SceneEvt::Collide);
    FlyOut();
    EXPECT_EQ(board->StepAll(), 0);
    EXPECT_EQ(below.Hp(), 9);
    EXPECT_EQ(CountBalls(BallType::Add), 3);

    const int normal = CountBalls(BallType::Normal);
    Game().RoundEnd();
    EXPECT_EQ(CountBalls(BallType::Normal), normal + 3);
}

// The bomb ball reaches the wall with the prism unspent, while the normal ball is used up and
// replaced by three. The round's end clears prism and bomb balls alike.
TEST_F(BallTest, APrismSplitsNormalBallsAndLetsSpecialOnesBy) {
    Put(6, 5, Kind::Prism);
    EXPECT_EQ(FlyToHit(FireUp<Ball_Bomb>(5))->Type(), ShapType::Board);
    EXPECT_EQ(CountBalls(BallType::Prism), 0);

    Ball& ball = FireUp(5);
    FlyToHit(ball);
    EXPECT_FALSE(ball.IsActive());
    EXPECT_EQ(CountBalls(BallType::Prism), 3);
    Game().RoundEnd();
    EXPECT_EQ(CountBalls(BallType::Prism) + CountBalls(BallType::Bomb), 0);
}

TEST_F(BallTest, AContainerReleasesItsBallsUnlessBombed) {
    const BlockData container{.mBlockType = Kind::ContainBall, .mHp = 1, .mBallValue = 4};
    Put(4, 2, container).SubjectMsg(SceneEvt::Bombed);
    EXPECT_EQ(CountBalls(BallType::Contain), 0);
    Put(4, 6, container).SubjectMsg(SceneEvt::Collide);
    EXPECT_EQ(CountBalls(BallType::Contain), 4);
}

TEST_F(BallTest, AnEntranceLeadsToTheFirstExitAndClosesWhenItsPassesAreUsed) {
    Put(7, 2, Kind::SendIn); // The level has one ball.
    Put(5, 3, Kind::SendOut);
    Put(4, 8, Kind::SendOut);
    Ball& first = FireUp(2);
    FlyToHit(first);
    EXPECT_NEAR(first.Position().x, Cell(4, 8).Position().x, 1e-4);
    EXPECT_EQ(FlyToHit(FireUp(2))->Type(), ShapType::Board);
    Game().RoundEnd();
    EXPECT_EQ(FlyToHit(FireUp(2))->Type(), ShapType::Obstacle);
}

TEST_F(BallTest, ACannonShootsTheWayItPointsAndTwoFacingOnesDoNotHangTheGame) {
    Put(6, 4, Kind::Cannon).Shap()->Img()->Object().SetLocalAngle(0);
    Ball& ball = FireUp(4);
    FlyToHit(ball);
    EXPECT_NEAR(AngleOf(ball.MoveDric()), 0, 0.01);

    // The neighbours now point at each other, at 0 and 180 degrees, and could hand a ball back and
    // forth without end. That the call returns at all is part of the check.
    Put(6, 5, Kind::Cannon).Shap()->Img()->Object().SetLocalAngle(180);
    board->speed = 0.08f;
    EXPECT_NE(FlyToHit(FireUp(4)), nullptr);
}

TEST_F(BallTest, AnEntranceOrCannonDestroyedInTheSameFrameLetsTheBallPassUnchanged) {
    for (const Kind kind : {Kind::SendIn, Kind::Cannon}) {
        Brick& brick = Put(6, 4, kind);
        const Shape& shape = *brick.Shap();
        // No frame runs between Destroy and AnswerHit, so the ball answers a shape whose brick has
        // just gone. Heading and place are copied first, to compare with afterwards.
        brick.Destroy();
        Ball& ball = FireUp(4);
        const Vec2 heading = ball.MoveDric();
        const Vec2 place = ball.Position();
        ball.AnswerHit(shape);
        EXPECT_EQ(ball.MoveDric(), heading) << int(kind);
        EXPECT_EQ(ball.Position(), place) << int(kind);
        Game().EmptyBoard();
    }
}

TEST_F(BallTest, ABombBallBouncesOffAClosedDoorAndIsSpentOnAnOpenOne) {
    const Brick& closed = Put(5, 2, Kind::Door, 50);
    const Brick& open = Put(5, 7, {.mBlockType = Kind::Door, .bOpen = true, .mHp = 50});
    Ball& bounced = FireUp<Ball_Bomb>(2);
    Ball& spent = FireUp<Ball_Bomb>(7);
    FlyToHit(bounced);
    FlyToHit(spent);
    EXPECT_TRUE(bounced.IsActive());
    EXPECT_EQ(closed.Hp(), 50);
    EXPECT_FALSE(spent.IsActive());
    EXPECT_TRUE(open.IsDie());
}

// The brick hit stands where both beams cross, which fits one point for the hit and one for each
// beam: 9 - 3 = 6. The others lie on one beam each and drop to 8.
TEST_F(BallTest, ACrossLaserBallTakesThreeFromTheBrickItHits) {
    const Brick& hit = Plain(5, 5, 9);
    const Brick& inLine = Plain(5, 1, 9);
    const Brick& inColumn = Plain(2, 5, 9);
    FlyToHit(FireUp<Ball_Laser>(5, Cross));
    EXPECT_THAT((std::array{hit.Hp(), inLine.Hp(), inColumn.Hp()}), testing::ElementsAre(6, 8, 8));
}

TEST_F(BallTest, ALightningBallSurvivesAStrikeThatClearsItsLaterTargets) {
    Put(8, 1, Kind::Bomb, 1, Horizontal);
    Put(8, 7, Kind::Fission, 9);
    const Brick& last = Plain(9, 1, 9);
    Put(5, 5, Kind::Iron);
    FlyToHit(FireUp<Ball_Light>(5));
    EXPECT_EQ(last.Hp(), 8);
}

TEST_F(BallTest, TheShieldLetsLaunchesOutAndSendsBackAsManyBallsAsItHasPoints) {
    const auto shield = RaiseShield(2);
    RunSeconds(3);
    EXPECT_EQ(Shown(BrickEffect::Rebound), 1);
    EXPECT_EQ(FlyToHit(board->Fire(Game().StartPos(), 7))->Type(), ShapType::Board);

    // Two points send back two balls; the third falls through to be recovered, and the shield's
    // effect is gone.
    for (const ShapType expected : {ShapType::ReBound, ShapType::ReBound, ShapType::Recover})
        EXPECT_EQ(FlyToHit(board->Fire(Cell(9, 3).Position(), 270))->Type(), expected);
    EXPECT_EQ(Shown(BrickEffect::Rebound), 0);
}

// The shield's burst where it sends a ball back, and its vanishing, are the game's: a pause holds them on the board.
TEST_F(BallTest, APauseHoldsTheShieldsEffects) {
    const auto shield = RaiseShield(1);
    RunSeconds(1);
    EXPECT_EQ(FlyToHit(board->Fire(Cell(9, 3).Position(), 270))->Type(), ShapType::ReBound);
    RunFrames(1);
    ASSERT_EQ(Shown(BrickEffect::Special), 1);
    ASSERT_EQ(Shown(BrickEffect::Shield), 1);
    Game().Pause(true);
    // Ten seconds is longer than either effect lasts, as the same wait after the pause shows.
    RunSeconds(10);
    EXPECT_EQ(Shown(BrickEffect::Special), 1);
    EXPECT_EQ(Shown(BrickEffect::Shield), 1);
    Game().Pause(false);
    RunSeconds(10);
    EXPECT_EQ(Shown(BrickEffect::Special), 0);
    EXPECT_EQ(Shown(BrickEffect::Shield), 0);
}

// The glide ends between 0.4 and 0.55 seconds after the recall.
TEST_F(BallTest, ARecalledBallGlidesHomeAndHides) {
    Ball& ball = board->Fire(Cell(3, 3).Position(), 45);
    ball.SubjectMsg(SceneEvt::MeetRecover, Game().StartPos(), true);
    RunSeconds(0.4);
    EXPECT_TRUE(ball.Trans()->IsActive());
    RunSeconds(0.15);
    EXPECT_FALSE(ball.Trans()->IsActive());
    EXPECT_LT(glm::distance(ball.Position(), Game().StartPos()), 1e-4f);
}

TEST_F(BallTest, TheLaunchersCountGrowsAwayFromTheWall) {
    Ball_Shoot& launcher = *Game().ShootBall();
    const Label& count = *dynamic_cast<BallShap_Ready&>(*launcher.Shap()).ShootNum();
    // With kShowRight the text ends at the launcher and grows to the left; with kShowLeft it
    // starts there and grows to the right. An extra count of 0 drops the plus part.
    launcher.FreshNum(7, 3, BallShap_Ready::kShowRight);
    EXPECT_EQ(count.Text(), "x7+3");
    EXPECT_LE(count.WorldRect().max.x, launcher.Position().x);
    launcher.FreshNum(8, 0, BallShap_Ready::kShowLeft);
    EXPECT_EQ(count.Text(), "x8");
    EXPECT_GE(count.WorldRect().min.x, launcher.Position().x);
}

TEST_F(BallTest, AnAimLineEndsOnItsTargetUnlessCappedAndChangesItsLook) {
    const Vec2 start = Game().StartPos();
    const Vec2 end = Cell(2, 8).Position();
    AimLine segment;
    // Looks the line up afresh on each call, because changing to the gold look destroys the object
    // that held the dotted one.
    const auto line = [&] { return segment.Trans()->GetInTree<Line>(); };

    segment.DrawLine(start, end, Game().LineRoot(), 0);
    EXPECT_LT(glm::distance(line()->Object().LocalToWorld(line()->Point(1)), end), 0.002f);
    // A cap of 0 means none. A cap of 280 puts the end at (280, 0) in the line's own space, whose
    // x axis runs along the aim.
    segment.DrawLine(start, end, Game().LineRoot(), 280);
    EXPECT_EQ(line()->Point(1), Vec2(280, 0));

    const SceneObject& dotted = *segment.Trans();
    segment.DrawGoldLine(start, end, Game().LineRoot(), true);
    EXPECT_TRUE(dotted.IsDestroyed());
    EXPECT_EQ(line()->EndColor().a, 0);
    segment.DrawGoldLine(start, end, Game().LineRoot(), false);
    EXPECT_GT(line()->EndColor().a, 0);
}

} // namespace
} // namespace vexa
