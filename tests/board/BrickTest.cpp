/*
 * Checks how bricks take damage, set each other off, move, freeze and come back from a snapshot.
 * Cases put bricks at chosen cells, send them scene events without flying a ball, and read back
 * points, cells, sprites or score. Whatever takes time is driven by RunSeconds, with checks just
 * before and just after the expected moment, and a round is moved on by RoundBegin and RoundEnd.
 * EmptyBoard clears the board between the rounds of a loop, so that one case's bricks do not meet
 * the next.
 */
#include "board/BoardTest.h"

#include "board/Conveyor.h"
#include "board/TransItem.h"
#include "board/effects/EffectPaths.h"
#include "board/views/BrickShapes.h"
#include "config/GameConfig.h"
#include "game/GameDataRecord.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/render/Atlases.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace vexa {
namespace {

using Kind = BlockType;
using BrickTest = BoardTest;

// Counts cells, not bricks: a live brick two cells wide adds two.
int CountLive(const BoardGame& game) {
    return int(CellsWithBrick(game, [](const Brick& brick) { return brick.Hp() > 0; }).size());
}

TEST_F(BrickTest, EveryKindAndLookCanBeBuiltHitAndBroken) {
    // From one below the first to one past the last: unknown numbers make the empty brick.
    for (int kind = -1; kind <= int(kLastBlockType) + 1; ++kind) {
        for (int variant = 0; variant <= 12; ++variant) {
            // Plain bricks come 1, 3 and 5 cells wide for variants 0, 1 and 2, and so on in turn.
            // The widest covers columns 3 to 7 and stays on the board.
            const int size = kind == int(Kind::Normal) ? 1 + variant % 3 * 2 : 1;
            Brick& brick = Put(6, 3,
                               {.mBlockType = Kind(kind),
                                .mDirType = DirctionType(variant),
                                .bOpen = true,
                                .mHp = 3,
                                .mBallValue = 1,
                                .color = variant % 8,
                                .size_x = size});
            Game().CheckImgRefresh();
            if (const Sprite* picture = brick.Shap()->Img()) {
                EXPECT_TRUE(Atlases::Get().Find(picture->SpriteName())) << picture->SpriteName();
            }
            // With 3 points, two collisions leave 1, and either a third collision or the missile
            // finishes an ordinary brick, so both ways of dying are run for each kind.
            for (const SceneEvt evt : {SceneEvt::EnterScene, SceneEvt::Collide, SceneEvt::Collide,
                                       variant % 2 ? SceneEvt::Collide : SceneEvt::PropMissile})
                brick.SubjectMsg(evt);
            Game().EmptyBoard();
        }
        RunFrames();
    }
}

// The anchor is the lower left cell: columns grow to the right, and lines grow upwards, towards
// smaller numbers. The centre is therefore midway between (5, 8) and (4, 9), and the box is 125 +
// 120 = 245 a side, one cell step more than a single cell.
TEST_F(BrickTest, ALargeBrickCoversTheCellsAboveAndRightOfItsAnchor) {
    Brick& brick = Put(5, 8, {.mBlockType = Kind::Normal, .mHp = 9, .size_x = 2, .size_y = 2});
    for (const Lattice* cell : {&Cell(5, 8), &Cell(5, 9), &Cell(4, 8), &Cell(4, 9)})
        EXPECT_EQ(cell->GetBrick(), &brick);
    EXPECT_LT(glm::distance(brick.Position(), (Cell(5, 8).Position() + Cell(4, 9).Position()) / 2.f), 1e-5f);
    EXPECT_EQ(dynamic_cast<BoxCollider&>(*brick.GetCollider()).Size(), Vec2(245));

    // Onto one of its own cells, and partly off the board.
    Game().BrickUnAttachGrid(&brick, brick.Grid());
    // The brick's left column now falls on column 9 and its right one beyond the edge, so it holds
    // two cells only. The cell it held at (5, 8) must have been let go first.
    Game().BrickAttachGrid(&brick, &Cell(5, 9), true);
    EXPECT_THAT(CellsWithBrick(Game(), [](const Brick&) { return true; }),
                testing::ElementsAre(&Cell(4, 9), &Cell(5, 9)));
}

// Two cells across give a box of 245 by 125, and a picture 23 larger each way, 268 by 148.
TEST_F(BrickTest, ViewsStretchOverTheirBlocks) {
    const Brick& square = Put(6, 2, {.mBlockType = Kind::Normal, .mHp = 1, .size_x = 2});
    EXPECT_EQ(square.Shap()->Img()->Size(), Vec2(268, 148));
    EXPECT_EQ(dynamic_cast<BoxCollider&>(*square.GetCollider()).Size(), Vec2(245, 125));

    // A triangle's picture is turned, so its width follows the lines it covers.
    const Brick& triangle = Put(8, 2, {.mBlockType = Kind::Triangle, .mDirType = LD, .mHp = 1, .size_x = 2});
    // The second cell adds 120 to the height, 152 + 120 = 272, although the block is stretched
    // across columns.
    EXPECT_EQ(triangle.Shap()->Img()->Size(), Vec2(152, 272));

    const Brick& burst = Put(8, 6, {.mBlockType = Kind::Brust, .mHp = 1, .size_x = 2, .size_y = 2});
    const auto& circle = dynamic_cast<CircleCollider&>(*burst.GetCollider());
    EXPECT_EQ(circle.Radius(), 90);
    EXPECT_EQ(circle.Offset(), Vec2(-6, -8));
    EXPECT_EQ(burst.Shap()->Num()->FontSize(), 72);
}

TEST_F(BrickTest, AViewRunsOnlyItsFirstDelayedCallEvenHiddenButNotOnceDestroyed) {
    Brick& brick = Plain(3, 3, 5);
    std::string story;
    brick.DelayCall(0.2f, [&] { story += "first "; });
    // This call is due sooner, yet it is dropped, since one is already waiting.
    brick.DelayCall(0.1f, [&] { story += "second "; });
    brick.Shap()->Show(false);
    RunSeconds(0.3);
    EXPECT_EQ(story, "first ");

    // A request made by the running call is dropped as well: the call clears only once it has run.
    brick.DelayCall(0.1f, [&] {
        story += "next ";
        brick.DelayCall(0.05f, [&] { story += "again "; });
    });
    // Long enough for both delays, 0.1 + 0.05, so a nested request that had been kept would show
    // up in the story.
    RunSeconds(0.2);
    brick.DelayCall(0.1f, [&] { story += "late "; });
    brick.Destroy();
    RunSeconds(0.2);
    EXPECT_EQ(story, "first next ");
}

// From 31 points, 31 left means immune, 30 one point lost and 0 destroyed. The missile leaves 20,
// taking a third rounded up, 11.
TEST_F(BrickTest, EachAttackDoesItsDamageToEachKind) {
    using enum SceneEvt;
    constexpr SceneEvt kAttacks[] = {Collide, Bombed, Laser, Lightning, PropMissile, PropClearLine1, Brust, Rocket};
    const struct {
        Kind kind;
        bool open;
        // Points left after each attack, in the order of kAttacks; the two lists must be changed
        // together.
        std::vector<int> left;
    } cases[] = {
        {Kind::Normal, false, {30, 0, 30, 30, 20, 0, 0, 0}},    {Kind::Circle, false, {30, 0, 30, 30, 20, 0, 0, 0}},
        {Kind::Lightning, false, {30, 0, 30, 31, 20, 0, 0, 0}}, {Kind::Brust, false, {30, 0, 30, 30, 20, 0, 0, 0}},
        {Kind::Door, true, {30, 0, 30, 30, 20, 0, 0, 0}},       {Kind::Door_Nail, false, {31, 31, 31, 31, 31, 0, 0, 0}},
        {Kind::Board, false, {30, 31, 31, 31, 31, 31, 31, 31}}, {Kind::Iron, false, {31, 31, 31, 31, 31, 31, 31, 31}},
    };
    for (const auto& [kind, open, expected] : cases) {
        std::vector<int> left;
        for (const SceneEvt attack : kAttacks) {
            // Each attack gets a fresh brick, so damage does not add up from one column of the
            // table to the next.
            Brick& brick = Put(4, 4, {.mBlockType = kind, .bOpen = open, .mHp = 31});
            brick.SubjectMsg(attack);
            left.push_back(brick.Hp());
            Game().EmptyBoard();
        }
        EXPECT_EQ(left, expected) << "kind " << int(kind);
    }
}

// Above ten points the missile takes a third, rounded up: 11 loses 4 and 30 loses 10.
TEST_F(BrickTest, TheMissileDestroysUpToTenPoints) {
    for (const auto& [hp, left] : {std::pair{10, 0}, {11, 7}, {30, 20}}) {
        // The survivors stay on the board, so the column is worked out from the points left: 1, 2
        // and 6.
        Brick& brick = Plain(4, 1 + left / 4, hp);
        brick.SubjectMsg(SceneEvt::PropMissile);
        EXPECT_EQ(brick.Hp(), left);
    }
}

TEST_F(BrickTest, ColoursFollowTheQuartersOfTheBoardsRange) {
    const auto sprite = [this](int column) { return Cell(3, column).GetBrick()->Shap()->Img()->SpriteName(); };
    int column = 0;
    // The bricks of 1 and 21 set the range, making a quarter (21 - 1) / 4 = 5 points wide. So 6 is
    // still in the first quarter, 7 in the second, 12 in the third and 17 in the fourth. The later
    // triangle and circle stay inside the range and leave it unchanged.
    for (const int hp : {6, 7, 12, 17, 1, 21})
        Plain(3, ++column, hp);
    Put(3, 7, {.mBlockType = Kind::Triangle, .mDirType = LD, .mHp = 2, .color = 3});
    Put(3, 8, {.mBlockType = Kind::Circle, .mHp = 20, .color = 2});
    Game().CheckImgRefresh();
    EXPECT_THAT((std::array{sprite(1), sprite(2), sprite(3), sprite(4), sprite(7), sprite(8)}),
                testing::ElementsAre("B_Square1", "B_Square2", "B_Square3", "B_Square4", "B_Triangle_Green1",
                                     "B_Circular_yellow4"));

    // Between refreshes a brick looks again after as many hits as a quarter is wide.
    for (int hit = 1; hit <= 5; ++hit) {
        // At 16 points the brick already belongs to the third quarter, but it keeps its old sprite
        // until the fifth hit brings it to 12.
        EXPECT_EQ(sprite(4), "B_Square4");
        Cell(3, 4).GetBrick()->SubjectMsg(SceneEvt::Collide);
    }
    EXPECT_EQ(sprite(4), "B_Square3");
}

TEST_F(BrickTest, BombsSetEachOtherOffUnlessAPropKilledThem) {
    Brick& first = Put(4, 2, Kind::Bomb, 1, Horizontal);
    Put(4, 8, Kind::Bomb, 50, Around);
    const Brick& neighbour = Plain(5, 9, 99);
    // This brick is two lines below the second bomb, and in the column the defused bomb would have
    // cleared, so its untouched 99 points check both limits.
    const Brick& outOfReach = Plain(6, 8, 99);
    Brick& defused = Put(8, 8, Kind::Bomb, 5, Vertical);

    first.SubjectMsg(SceneEvt::Collide);
    defused.SubjectMsg(SceneEvt::PropMissile);
    EXPECT_TRUE(neighbour.IsDie());
    EXPECT_TRUE(defused.IsDie());
    EXPECT_EQ(outOfReach.Hp(), 99);
    // Two bombs, the neighbour and the defused bomb.
    EXPECT_EQ(Game().Statistics().Bricks(), 4);
}

TEST_F(BrickTest, ALaserTakesAPointPerCellAndLastsTheRound) {
    Brick& laser = Put(4, 1, Kind::Laser, 0, Horizontal);
    const Brick& unused = Put(7, 1, Kind::Laser, 0, Horizontal);
    // Three cells wide, it loses 3 points to each beam: 10 - 2 * 3 = 4.
    const Brick& wide = Put(4, 3, {.mBlockType = Kind::Normal, .mHp = 10, .size_x = 3});
    laser.SubjectMsg(SceneEvt::Collide);
    laser.SubjectMsg(SceneEvt::Collide);
    EXPECT_EQ(wide.Hp(), 4);
    Game().RoundEnd();
    EXPECT_EQ(Cell(4, 1).GetBrick(), nullptr);
    EXPECT_FALSE(unused.IsDie());
}

TEST_F(BrickTest, LightningStaysWithItsTargets) {
    Brick& source = Put(2, 1, Kind::Lightning, 9);
    // A circle does lose a point when sent Lightning directly, but the lightning brick must not
    // choose it as a target.
    const Brick& immune = Put(2, 2, Kind::Circle, 9);
    for (int column = 1; column <= 9; ++column)
        Plain(5, column, 9);
    for (int hit = 0; hit < 3; ++hit)
        source.SubjectMsg(SceneEvt::Collide);
    // Had the targets been drawn anew on each hit, the losses would be spread and fewer bricks
    // would stand at exactly 9 - 3 = 6. The type check leaves out the source, which has itself
    // been hit three times.
    const auto struck =
        CellsWithBrick(Game(), [](const Brick& brick) { return brick.IsType(Kind::Normal) && brick.Hp() == 6; });
    EXPECT_EQ(std::ssize(struck), GameConfig::LightningCount());
    EXPECT_EQ(immune.Hp(), 9);
}

// Counting only time outside the pause, the rocket lands between 0.4 and 0.6 seconds after launch,
// even though its own brick has been cleared.
TEST_F(BrickTest, RocketsLandAfterTheirBrickIsClearedButWaitOutAPause) {
    Brick& rocket = Put(2, 1, Kind::Rocket, 1);
    const Brick& target = Put(5, 5, Kind::Door, 99);
    rocket.SubjectMsg(SceneEvt::Collide);
    Game().Clean();
    Game().Pause(true);
    RunSeconds(1);
    Game().Pause(false);
    RunSeconds(0.4);
    EXPECT_FALSE(target.IsDie());
    RunSeconds(0.2);
    EXPECT_TRUE(target.IsDie());
}

TEST_F(BrickTest, RocketsInTheAirDoNotStrikeARebuiltBoard) {
    Plain(5, 5, 99);
    Put(2, 1, Kind::Rocket, 1).SubjectMsg(SceneEvt::Collide);
    Game().EmptyBoard();
    // Stands in the very cell of the brick the rocket was launched at. One second is well past the
    // landing time.
    const Brick& rebuilt = Plain(5, 5, 99);
    RunSeconds(1);
    EXPECT_EQ(rebuilt.Hp(), 99);
}

// The first burst is still charging at 0.2 seconds when the second is hit, and nothing has been
// scored. By 0.75 seconds a single blast has cleared both bursts and the door, for 10, 20 and 30
// points; a brick cleared twice would raise the sum.
TEST_F(BrickTest, ABurstChargesAndThenClearsTheBoardScoringEachBrickOnce) {
    Brick& first = Put(3, 3, Kind::Brust, 1);
    Brick& second = Put(3, 6, Kind::Brust, 1);
    Put(5, 1, Kind::Door, 40);
    const Brick& iron = Put(5, 2, Kind::Iron);
    first.SubjectMsg(SceneEvt::Collide);
    RunSeconds(0.2);
    second.SubjectMsg(SceneEvt::Collide);
    EXPECT_EQ(Game().Statistics().Score(), 0);
    RunSeconds(0.55);
    EXPECT_EQ(Game().Statistics().Score(), 10 + 20 + 30);
    EXPECT_EQ(Shown(BrickEffect::Die_Brust), 1);
    EXPECT_FALSE(iron.IsDie());
}

TEST_F(BrickTest, ABurstBrickThrobsOnceABallHasBroughtItBelowTwentyEvenAsItCharges) {
    // The hit comes first: 25 drops to 24 and stays calm, 20 drops to 19 and throbs, and 1 drops
    // to 0 and throbs while charging.
    for (const auto& [hp, throbs] : {std::pair{25, false}, {20, true}, {1, true}}) {
        Brick& burst = Put(4, 3, Kind::Brust, hp);
        burst.SubjectMsg(SceneEvt::Collide);
        const auto* body = burst.Shap()->Object().GetInTree<ClipPlayer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->IsPlaying("Anm_BrickBrust"), throbs) << hp;
        Game().EmptyBoard();
    }
}

TEST_F(BrickTest, AMissileCountsOnceOnALargeBurstAndSetsItOffAtOnce) {
    Brick& burst = Put(4, 3, {.mBlockType = Kind::Brust, .mHp = 12, .size_x = 2, .size_y = 2});
    // The message goes to every cell, four of them this brick's, yet it takes a third once: 12 - 4
    // = 8. A second strike would have destroyed it, as 8 is within the missile's ten.
    Game().SubjectMsg(AllCells(Game()), SceneEvt::PropMissile);
    EXPECT_EQ(burst.Hp(), 8);
    RunSeconds(0.2);
    burst.SubjectMsg(SceneEvt::PropMissile);
    // No time has passed since the strike, so a missile skips the charging that follows a ball's
    // hit.
    EXPECT_TRUE(burst.IsDie());
}

TEST_F(BrickTest, ASplitInTheMiddleOfABlastLeavesHalvesThatAreSolidNextRound) {
    Brick& bomb = Put(9, 1, Kind::Bomb, 1, Horizontal);
    Put(9, 4, Kind::Fission, 7);
    const Brick& beyond = Plain(9, 8, 5);
    bomb.SubjectMsg(SceneEvt::Collide);
    RunFrames();
    EXPECT_TRUE(beyond.IsDie());
    // Bomb, fission brick and the one beyond are dead, so the cells left are those of the halves.
    // Asserted, because the next step takes the last brick of the list to be one of them.
    ASSERT_EQ(CountLive(Game()), GameConfig::FissionCount());

    const Brick& half = *Game().Bricks().back();
    // 7 is halved and rounded down. The collider stays off until the next round begins.
    EXPECT_EQ(half.Hp(), 3);
    EXPECT_FALSE(half.GetCollider()->IsEnabled());
    Game().RoundBegin();
    EXPECT_TRUE(half.GetCollider()->IsEnabled());
}

TEST_F(BrickTest, ADoorTurnsEachRoundAndComesBackFromASnapshotAsItWas) {
    const Brick& door = Put(4, 4, {.mBlockType = Kind::Door, .bOpen = true, .mHp = 5});
    EXPECT_TRUE(door.IsOpen());
    Game().RoundEnd();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_FALSE(door.Shap()->Num()->Object().IsActive());

    const auto snapshot = Game().Save();
    Game().EmptyBoard();
    snapshot->Recover(Game());
    // The cell is asked again because the recovered door is a new brick; the earlier reference
    // belongs to the one that was cleared.
    EXPECT_FALSE(Cell(4, 4).GetBrick()->IsOpen());
}

TEST_F(BrickTest, IceOfTwoLayersHoldsForFourRoundEnds) {
    const Brick& brick = Put(4, 4, {.mBlockType = Kind::Normal, .mHp = 9, .mIceValue = 2});
    // An ice layer is a child object of the brick, so the children of a bare brick are taken off
    // the count.
    const int bare = Plain(4, 6, 9).Trans()->ChildCount();
    // The first round end melts nothing, the next two take a layer each, and the lock goes one
    // round end after the last layer.
    for (const auto& [layers, locked] : {std::pair{2, true}, {1, true}, {0, true}, {0, false}}) {
        Game().RoundEnd();
        EXPECT_EQ(brick.Trans()->ChildCount() - bare, layers);
        EXPECT_EQ(Cell(4, 4).Locked(), locked);
    }
}

TEST_F(BrickTest, ALargeBrickMeltsAndTurnsOnceARoundLikeASmallOne) {
    for (const auto& [columns, lines] : {std::pair{1, 1}, {3, 1}, {2, 2}}) {
        const Brick& frozen =
            Put(4, 4, {.mBlockType = Kind::Normal, .mHp = 9, .mIceValue = 2, .size_x = columns, .size_y = lines});
        const Brick& door =
            Put(8, 4, {.mBlockType = Kind::Door, .bOpen = true, .mHp = 5, .size_x = columns, .size_y = lines});
        // Were the round end handled once per covered cell, a block of two by two would turn its
        // door four times and seem not to have turned, and lose its ice too soon.
        for (const auto& [ice, open] : {std::pair{2, false}, {1, true}, {0, false}}) {
            Game().RoundEnd();
            EXPECT_EQ(frozen.Data().mIceValue, ice) << columns << "x" << lines;
            EXPECT_EQ(door.IsOpen(), open) << columns << "x" << lines;
        }
        Game().RoundEnd();
        EXPECT_FALSE(Cell(4, 4).Locked()) << columns << "x" << lines;
        Game().EmptyBoard();
    }
}

TEST_F(BrickTest, SnowFreezesOnlyPlainBricksThatHaveNoIce) {
    const Brick& plain = Plain(3, 1, 5);
    const Brick& frozen = Put(3, 2, {.mBlockType = Kind::Normal, .mHp = 5, .mIceValue = 1});
    Put(3, 3, Kind::Circle, 5);
    Put(6, 6, Kind::Snow, 1).SubjectMsg(SceneEvt::Collide);
    // Fresh snow gives three layers; ice that is already there is neither topped up nor replaced.
    EXPECT_EQ(plain.Data().mIceValue, 3);
    EXPECT_TRUE(Cell(3, 1).Locked());
    EXPECT_EQ(frozen.Data().mIceValue, 1);
    EXPECT_FALSE(Cell(3, 3).Locked());
}

TEST_F(BrickTest, AMoverTurnsBackBeforeTheBottomLineAndHoldsTheCellItLeaves) {
    const Brick& mover = Put(9, 4, Kind::MoveBound, 9, D);
    Game().RoundBegin();
    EXPECT_EQ(mover.Grid(), &Cell(10, 4));
    EXPECT_TRUE(Cell(9, 4).Locked());
    RunSeconds(1.8);
    EXPECT_EQ(mover.Grid(), &Cell(9, 4));
    RunSeconds(1.7);
    EXPECT_EQ(mover.Grid(), &Cell(8, 4));
    EXPECT_FALSE(Cell(10, 4).Locked());
}

// The mover takes cell (4, 3) while the rotor is still leaving it. When the rotor's move ends,
// releasing that cell must not undo the lock on the brick now in it.
TEST_F(BrickTest, AMoverThatFollowsAnotherKeepsItsLock) {
    Put(4, 3, Kind::Rotate, 0, L);
    Put(4, 4, Kind::MoveBound, 9, L);
    Game().RoundBegin();
    RunSeconds(1.6);
    EXPECT_TRUE(Cell(4, 3).IsType(Kind::MoveBound));
    EXPECT_TRUE(Cell(4, 3).Locked());
}

TEST_F(BrickTest, AnIdleMoverSetsOffByItselfAndEndsWithTheGame) {
    const Brick& rotor = Put(4, 1, Kind::Rotate, 0, L);
    RunSeconds(3.2);
    EXPECT_EQ(rotor.Grid(), &Cell(4, 2));
    board.reset();
    // Nothing is left to compare: the wait outlasts the roughly three seconds before an idle mover
    // sets off, so a start still pending would run without its board.
    RunSeconds(4);
}

TEST_F(BrickTest, AMoveStandsStillWhileTheGameIsPausedAndGoesOnWhereItWas) {
    for (const Kind kind : {Kind::MoveBound, Kind::Rotate}) {
        const Brick& mover = Put(4, 1, kind, 9, R);
        Game().RoundBegin();
        RunSeconds(0.5);
        const Vec2 midway = mover.Position();
        Game().Pause(true);
        RunSeconds(10);
        EXPECT_EQ(mover.Position(), midway) << int(kind);
        EXPECT_EQ(mover.Grid(), &Cell(4, 2)) << int(kind);
        Game().Pause(false);
        // With the 0.5 seconds before the pause this makes 1.8, enough to finish the first move
        // and begin the next.
        RunSeconds(1.3);
        EXPECT_EQ(mover.Grid(), &Cell(4, 3)) << int(kind);
        Game().EmptyBoard();
    }
}

// The wait is between 2.8 and 3.2 seconds of unpaused play; the ten paused seconds do not count.
TEST_F(BrickTest, AnIdleMoverWaitsOutAPauseBeforeSettingOff) {
    const Brick& rotor = Put(4, 1, Kind::Rotate, 0, R);
    Game().Pause(true);
    RunSeconds(10);
    EXPECT_EQ(rotor.Grid(), &Cell(4, 1));
    Game().Pause(false);
    RunSeconds(2.8);
    EXPECT_EQ(rotor.Grid(), &Cell(4, 1));
    RunSeconds(0.4);
    EXPECT_EQ(rotor.Grid(), &Cell(4, 2));
}

TEST_F(BrickTest, ARollbackSendsAMoverTheWayItWasHeadedAtTheSnapshot) {
    const Brick& mover = Put(4, 1, Kind::MoveBound, 9, L);
    Put(4, 4, Kind::Iron);
    Game().RoundBegin(); // Walled in on the left, it turns right.
    ASSERT_EQ(mover.Grid(), &Cell(4, 2));
    // The data keeps the direction the brick was made with, even after it has turned, so the
    // snapshot has to carry the current heading as well. Recovered from the data alone, the mover
    // would make for the left wall again.
    EXPECT_EQ(mover.Data().mDirType, L);
    const auto snapshot = Game().Save();
    RunSeconds(3.5); // On to the iron, where it turns back.
    ASSERT_EQ(mover.Grid(), &Cell(4, 2));

    Game().EmptyBoard();
    snapshot->Recover(Game());
    Game().RoundBegin();
    // One step right of where the snapshot found it.
    EXPECT_TRUE(Cell(4, 3).IsType(Kind::MoveBound));
}

TEST_F(BrickTest, OnTheBottomLineObstaclesVanishAndAnAddBallStillGives) {
    const int balls = Game().BallCount();
    EXPECT_TRUE(Put(11, 1, Kind::Iron).IsDie());
    EXPECT_FALSE(Put(11, 2, Kind::Cannon).IsDie());
    EXPECT_TRUE(Put(11, 3, {.mBlockType = Kind::AddBall, .mBallValue = 3}).IsDie());
    EXPECT_EQ(Game().BallCount(), balls + 3);
    EXPECT_EQ(Game().Statistics().Score(), 0);
}

TEST_F(BrickTest, ATouchedGiftWaitsInTheCornerUntilTheNextRound) {
    Brick& gift = Put(4, 4, Kind::Gift);
    gift.SubjectMsg(SceneEvt::PropMissile);
    RunSeconds(0.6);
    // Moving the gift to another cell, as a shift of the board would, must not pull its picture
    // out of the corner.
    Game().BrickUnAttachGrid(&gift, gift.Grid());
    Game().BrickAttachGrid(&gift, &Cell(5, 4), true);
    EXPECT_LT(glm::distance(gift.Position(), Cell(11, 1).Position()), 1e-4f);
    EXPECT_FALSE(gift.IsDie());
    Game().RoundBegin();
    RunSeconds(0.6);
    EXPECT_TRUE(gift.IsDie());
}

TEST_F(BrickTest, ABeltCarriesItsBricksTogetherAndWrapsTheLast) {
    // With one start row, line -1 of the file is line 4 of the board.
    NewBoard({.mConveyDatas = {
                  {R, true, false, -1, 2, -1, 3}, {R, false, false, -1, 3, -1, 4}, {R, false, true, -1, 4, -1, 2}}});
    for (int column = 2; column <= 4; ++column)
        Plain(4, column, column);
    const int objects = Game().BrickRoot()->ChildCount();

    // Every belt is started before any time runs, so all three bricks travel together and none
    // lands on one still waiting.
    std::array<TransItem, 3> moves;
    for (size_t i = 0; i < moves.size(); ++i) {
        moves[i].Init(Game(), Game().Conveyors()[i]);
        moves[i].Trans();
    }
    RunSeconds(0.5);
    EXPECT_FALSE(moves[2].IsFinish());
    RunSeconds(0.6);
    for (const auto& [column, hp] : {std::pair{3, 2}, {4, 3}, {2, 4}}) {
        const Brick& brick = *Cell(4, column).GetBrick();
        EXPECT_EQ(brick.Hp(), hp);
        EXPECT_TRUE(brick.Trans()->IsActive());
    }
    // An object made only for the wrap from column 4 to column 2 must be gone by now.
    EXPECT_EQ(Game().BrickRoot()->ChildCount(), objects);
}

TEST_F(BrickTest, BeltGatesMarkWhereBricksComeOnAndGoOff) {
    // A belt that runs down has its gates the other way round; a corner at either end of a belt shows both.
    struct Piece {
        DirctionType direction;
        // isHead and isEnd are what goes into the level; enter and out are the gates expected to
        // show.
        bool isHead, isEnd, enter, out;
    };
    constexpr Piece kPieces[] = {
        {R, true, false, true, false},   {R, false, true, false, true},   {L, false, false, false, false},
        {D, true, false, false, true},   {D, false, true, true, false},   {D, true, true, false, true},
        {RtoD, true, false, true, true}, {UtoL, false, true, true, true},
    };
    LevelData level;
    for (int column = 1; const Piece& piece : kPieces) {
        // Each piece starts and ends in its own cell, columns 1 to 8, since only the gates are
        // looked at and nothing is carried.
        level.mConveyDatas.push_back({piece.direction, piece.isHead, piece.isEnd, -1, column, -1, column});
        ++column;
    }
    NewBoard(level);
    for (int column = 1; const Piece& piece : kPieces) {
        // The column moves on during the lookup, so the messages below take one off to name the
        // piece just checked.
        const SceneObject& belt = Cell(4, column++).GetConveyor()->Object();
        EXPECT_EQ(belt.FindDescendant("enter")->IsActive(), piece.enter) << column - 1;
        EXPECT_EQ(belt.FindDescendant("out")->IsActive(), piece.out) << column - 1;
    }
}

} // namespace
} // namespace vexa
