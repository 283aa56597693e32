#include "board/BoardCells.h"
#include "config/CommonTools.h"
#include "game/GameTest.h"
#include "game/buffs/BallBuffs.h"
#include "game/turn/VolleyPace.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

// Passed with a prop's event: a free use touches neither stock nor coins, a paid one takes from
// the stock first and then coins.
constexpr bool kFree = true;
constexpr bool kPaid = false;

struct NormalTurn : GameTest {
    // Call it only after a shot: the first ball becomes active some frames later, and without a
    // shot the loop would not end.
    float AngleOfFirstBall() {
        const Ball& ball = *Game().AllBall().front();
        while (!ball.IsActive())
            RunFrames();
        return AngleOf(ball.MoveDric());
    }

    static LevelData WithStartRows(int count, LevelData level) {
        level.mStartRow = count;
        return level;
    }
};

TEST_F(NormalTurn, AReleaseFiresAtLeastSevenDegreesUpAndNeverFromBelow) {
    // Offsets are from the launcher. In the second case the finger slips by 0.05 and the aim stays
    // at 45 degrees, though the release point alone would give about 38. A release at (0.4, 0.01)
    // points about 1.4 degrees up and is raised to 7; its mirror image gives 180 - 7 = 173.
    // Pressing or releasing below the launcher fires nothing.
    const struct {
        Vec2 press, release;
        float angle; // 0 for no shot
    } cases[] = {
        {{0.3f, 0.3f}, {0.3f, 0.3f}, 45}, {{0.3f, 0.3f}, {0.33f, 0.26f}, 45}, {{0, 0.3f}, {0.4f, 0.01f}, 7},
        {{0, 0.3f}, {-0.4f, 0.01f}, 173}, {{0, 0.3f}, {0.3f, -0.05f}, 0},     {{0, -0.05f}, {0, -0.05f}, 0},
    };
    for (const auto& [press, release, angle] : cases) {
        const Vec2 launcher = Play(Level({"50"})).StartPos();
        Press(launcher + press);
        Release(launcher + release);
        ASSERT_EQ(State(), angle > 0 ? "State_NL_Shoot" : "State_NL_Aim") << angle;
        if (angle > 0) {
            EXPECT_NEAR(AngleOfFirstBall(), angle, 0.01);
        }
    }
}

TEST_F(NormalTurn, TheSliderAimsWithinItsMargins) {
    // The slider runs from left to right over 180 degrees, but its ends stop 0.04 of that short:
    // 0.04 * 180 = 7.2 and 180 - 7.2 = 172.8.
    for (const auto& [value, angle] : {std::pair{0.f, 172.8f}, {0.5f, 90.f}, {1.f, 7.2f}}) {
        Play(Level({"50"}));
        Send(SceneEvt::SlidingBlock, value, true);
        EXPECT_NEAR(AngleOfFirstBall(), angle, 0.01);
    }
}

TEST_F(NormalTurn, TheNormalLineHasTwoSegmentsAndTheGoldenOneFollowsTheBricks) {
    const SceneObject& lines = *Play(Level({"5 5 5 5 5 5 5 5 5"})).LineRoot();
    const auto segments = [&](bool golden, float slider) {
        GlobalData::SetUseGoldLine(golden);
        // With false the slider only aims and draws the line; true would fire.
        Send(SceneEvt::SlidingBlock, slider, false);
        return std::ranges::count_if(lines.Children(), &SceneObject::IsActive);
    };
    EXPECT_EQ(segments(false, 0.9f), 2);
    EXPECT_EQ(segments(true, 0.9f), 4);
    EXPECT_EQ(segments(true, 0.5f), 2) << "it ends on the return line";
    EXPECT_EQ(segments(true, -1), 0);
}

TEST_F(NormalTurn, AVolleyScoresGainsBallsAndMovesTheLauncher) {
    // Column 5 lies straight above the launcher, so the two balls break both 1s and collect the
    // "+", which makes three balls. The second brick of the round scores 20 after the first's 10.
    Game_Normal& game = Play(Level({"9", ". . . . 1", ". . . . 1", ". . . . +"}, 2));
    const Vec2 start = game.StartPos();
    Shoot(90);
    EXPECT_EQ(Board(), "3,1=9");
    EXPECT_EQ(game.Statistics().Score(), 10 + 20);
    EXPECT_EQ(game.BallCount(), 3);
    EXPECT_EQ(game.StartPos().y, start.y);
    EXPECT_EQ(GlobalData::BrickNum(), 2);

    Shoot(80);
    EXPECT_GT(game.StartPos().x, start.x + 0.2f);
}

TEST_F(NormalTurn, RecallsThatFallTogetherEndOneRound) {
    Play(Level({"9"}, 20));
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    RunFrames(20);
    Send(SceneEvt::CoverBullet);
    Send(SceneEvt::CoverBullet);
    RunSeconds(2);
    EXPECT_EQ(Game().RoundCount(), 1);
    EXPECT_EQ(Board(), "3,1=9");
}

TEST_F(NormalTurn, TheLastBrickRecallsTheVolleyAndWinsAfterTheCelebration) {
    Play(Level({". . . . 1"}, 200));
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    const double began = Time::Game();
    RunUntil("State_NL_Clean");
    EXPECT_LT(Time::Game() - began, 3) << "launching all of them would take far longer";
    // The win is told between three and four seconds after the board is cleared.
    RunSeconds(3);
    EXPECT_EQ(Heard(UIEvt::ClearAll), 0);
    RunSeconds(1);
    EXPECT_EQ(Heard(UIEvt::ClearAll), 1);
}

TEST_F(NormalTurn, FiftyBallsAreBackWithinFiveToEightSeconds) {
    for (const float degrees : {20.f, 55.f, 140.f}) {
        Play(Level({"99 . 99 . 99 . 99 . 99", ".", ". 99 . 99 . 99 . 99"}, 50));
        const double began = Time::Game();
        Shoot(degrees);
        EXPECT_NEAR(Time::Game() - began, 6.5, 1.5) << degrees;
    }
}

TEST(VolleyPace, StepsUpWithTimeAndSoonerWithFewBalls) {
    const VolleyPace pace{.timeStepOne = 3, .timeStepTwo = 6, .numStepOne = 10, .numStepTwo = 5};
    // Before 3 s even a single ball gives no step. After 3 s the step needs fewer than the first
    // number of balls, so 12 stay at 0 and 8 reach 1. After 6 s time alone gives step 1, and 4
    // balls give step 2.
    for (const auto& [seconds, balls, step] : {std::tuple{2, 1, 0}, {4, 12, 0}, {4, 8, 1}, {7, 12, 1}, {7, 4, 2}})
        EXPECT_EQ(pace.Step(seconds, balls), step) << seconds << " s, " << balls;
}

TEST_F(NormalTurn, BricksStepDownAndRowsEnter) {
    const struct {
        const char* what;
        LevelData level;
        const char* after;
    } cases[] = {
        {"the next row enters on line 2", WithStartRows(1, Level({"3", "2", "1"})), "2,1=2 3,1=1"},
        {"iron holds a brick, a teleport lets it by", Level({"1 2", "# T"}), "2,1=1 3,1=0 3,2=0 4,2=2"},
        {"a large brick passes over nothing", Level({".", "1:1x2", "T"}), "3,1=1 4,1=0"},
        {"a wide brick needs room under all of it", Level({"1:2x1 . 2:2x1", ". #"}), "2,1=1 3,2=0 3,3=2"},
        {"a frozen wide brick stays whole", Level({"*1:2x1"}), "2,1=1"},
        {"a tall row makes room for itself", WithStartRows(1, Level({"2:2x2", "1"})), "3,1=2 4,1=1"},
        {"a tall row waits for a locked cell", WithStartRows(2, Level({"5 . 2:1x2", ".", "*1"})), "3,1=1 3,3=2"},
    };
    for (const auto& [what, level, after] : cases) {
        Play(level);
        PassRound();
        EXPECT_EQ(Board(), after) << what;
    }
}

TEST_F(NormalTurn, ARoundIsPraisedByTheHighestTierOfBricksThatItDestroyed) {
    // The shipped tiers begin at 6, 10, 15, 21 and 28 bricks.
    for (const auto& [destroyed, tier] : {std::pair{5, 0}, {6, 1}, {14, 2}, {28, 5}}) {
        const std::string_view ones = "1 1 1 1 1 1 1 1 1";
        Game_Normal& game = Play(Level({ones, ones, ones, ones, "99 99 99 99 99 99 99 99 99"}));
        int left = destroyed;
        // left is counted down only at bricks with one point, so exactly the wanted number of the
        // 36 is struck. The row of 99s lies below them and keeps the fired ball away, which would
        // otherwise add to the count.
        for (const Lattice* cell : AllCells(game))
            if (Brick* brick = cell->LiveBrick(); brick && brick->Hp() == 1 && left-- > 0)
                brick->SubjectMsg(SceneEvt::Collide);
        Shoot(90);
        const SceneObject& effects = *Scene::Find("SceneEffects");
        for (int praise = 1; praise <= 5; ++praise) {
            const std::string path = fmt::format("GameEffect/Eff_Enc_{}", praise);
            EXPECT_EQ(std::ranges::count(effects.Children(), path, &SceneObject::Name), praise == tier ? 1 : 0)
                << destroyed << " bricks, " << path;
        }
    }
}

TEST_F(NormalTurn, ConveyorsCarryTheirBricksAfterTheStep) {
    LevelData level = Level({"1 2"});
    level.mConveyDatas = {{DirctionType::R, true, false, 0, 1, 0, 2},
                          {DirctionType::R, false, true, 0, 2, 0, 1},
                          {DirctionType::R, false, false, 40, 1, 0, 1}};
    Play(level);
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr("off the board")));
    PassRound();
    EXPECT_EQ(Board(), "3,1=2 3,2=1");
}

TEST_F(NormalTurn, ALossIsWarnedOfAndTheContinueClearsThreeLines) {
    SetRows<Record_Prop>(R"([{"ID": "1007", "BuyCost": 125}])");
    GlobalData::AddCoin(100);
    const int coins = GlobalData::Coins();
    Play(Level({".", ".", ".", ".", "4", "3", "2", "1"}));
    PassRound();
    EXPECT_EQ(Heard(UIEvt::Warning), 1);
    EXPECT_EQ(Heard(UIEvt::GameOver), 0);
    PassRound();
    EXPECT_EQ(Heard(UIEvt::GameOver), 1);

    Send(SceneEvt::PropClearLine3, kPaid, 3);
    EXPECT_EQ(Board(), "8,1=4");
    EXPECT_EQ(GlobalData::Coins(), coins - 87);
    EXPECT_EQ(GlobalData::UsePropNum(), 0);
}

TEST_F(NormalTurn, APropIsTakenFromTheStockBeforeCoins) {
    Play(Level({".", "30:2x2"}));
    GlobalData::AddCoin(1000);
    // Empties the stock before adding one, so the first paid use takes the last piece and the
    // later paid use has to cost coins.
    GlobalData::ReduceProp(PropId::Boom, GlobalData::PropCount(PropId::Boom));
    GlobalData::AddProp(PropId::Boom, 1);
    const int coins = GlobalData::Coins();

    Send(SceneEvt::PropMissile, kPaid);
    EXPECT_EQ(Board(), "3,1=20");
    EXPECT_EQ(GlobalData::PropCount(PropId::Boom), 0);
    Send(SceneEvt::PropMissile, kFree);
    EXPECT_EQ(GlobalData::Coins(), coins);
    const int uses = GlobalData::UsePropNum();
    Send(SceneEvt::PropMissile, kPaid);
    EXPECT_EQ(GlobalData::Coins(), coins - CommonTools::PropCost(PropId::Boom));
    EXPECT_EQ(GlobalData::UsePropNum(), uses + 1);
}

// A prop's button that is let go as the pause screen opens, or a release on the board, is not used behind it.
TEST_F(NormalTurn, APausedGameTakesNoPropAndNoShot) {
    Play(Level({".", "30:2x2"}));
    GlobalData::AddCoin(1000);
    const int coins = GlobalData::Coins();
    Game().Pause(true);
    for (const SceneEvt prop : {SceneEvt::PropMissile, SceneEvt::PropClearLine1, SceneEvt::PropRebound,
                                SceneEvt::PropAddBall, SceneEvt::PropBackRound})
        Send(prop, kPaid);
    Send(SceneEvt::PropClearLine3, kPaid, 3);
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    RunFrames(60);
    // Frames run after the pause too, to show that the requests were dropped and not merely put
    // off.
    Game().Pause(false);
    RunFrames(60);
    EXPECT_EQ(Board(), "3,1=30");
    EXPECT_EQ(State(), "State_NL_Aim");
    EXPECT_EQ(GlobalData::Coins(), coins);
    EXPECT_EQ(Game().BallCount(), 1);
}

TEST_F(NormalTurn, ABoardEmptiedByAPropGetsItsNextRowWithoutARound) {
    Play(WithStartRows(1, Level({"2", "1 1"}, 1, 4))); // Too narrow for the sweep's picture.
    Send(SceneEvt::PropClearLine1, kFree);
    RunUntil("State_NL_Aim");
    EXPECT_EQ(Board(), "2,1=2");
    EXPECT_EQ(Game().RoundCount(), 0);
}

TEST_F(NormalTurn, ExtraBallsLastOneVolleyAndTheShieldReturnsEachBallOnce) {
    Play(Level({"99 99 99 99 99 99 99 99 99"}, 7));
    Send(SceneEvt::PropAddBall, kFree);
    EXPECT_EQ(Game().BallCount(), 15);
    Send(SceneEvt::PropRebound, kFree);
    Shoot(90);
    int damage = 0;
    for (const Lattice* cell : Game().GridsOfLine(3))
        damage += 99 - cell->GetBrick()->Hp();
    // Fifteen balls that strike once, are returned by the shield and strike again do at least 2 *
    // 15 = 30 damage.
    EXPECT_GE(damage, 30);
    EXPECT_EQ(Game().BallCount(), 7);
    EXPECT_EQ(Game().BallRoot()->ChildCount(), 7 + 2) << "the launcher, the marker and no leftovers";
}

TEST_F(NormalTurn, RollbackRestoresTheRoundBeforeOrTheStartOfThisOne) {
    Game_Normal& game = Play(Level({"D5 *7 . . 30", ". . . . 2", ". . . . +"}, 3));
    const auto situation = [&] {
        // Bricks are listed from the bottom row up, nine to a row, so 18 and 19 are the first two
        // of the top row: the door and the frozen brick.
        const Brick& door = *game.Bricks()[18];
        return fmt::format("{} | round {} score {} balls {} from {} door {} ice {}", Board(), game.RoundCount(),
                           game.Statistics().Score(), game.BallCount(), game.StartPos().x, door.IsOpen(),
                           game.Bricks()[19]->Data().mIceValue);
    };
    EXPECT_FALSE(Manager().CanRollback());
    std::vector<std::string> rounds{situation()};
    for (int round = 1; round <= 3; ++round) {
        Shoot(90);
        rounds.push_back(situation());
    }

    // Rolling back in mid-volley returns to the start of this round, rounds[3]. From aiming, each
    // further rollback goes back one whole round, down to rounds[0], where none is left.
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    RunSeconds(0.6);
    Send(SceneEvt::PropBackRound, kFree);
    EXPECT_EQ(situation(), rounds[3]);
    for (int round = 2; round >= 0; --round) {
        ASSERT_TRUE(Manager().CanRollback());
        Send(SceneEvt::PropBackRound, kFree);
        EXPECT_EQ(situation(), rounds[round]);
    }
    EXPECT_FALSE(Manager().CanRollback());
    Shoot(90);
    EXPECT_EQ(situation(), rounds[1]);
}

TEST_F(NormalTurn, ARoundBeginsOnceHoweverOftenThePlayerComesBackToAiming) {
    Play(Level({"99 99 99", "99 99 99"}, 7));
    const auto begun = [this] { return Heard(UIEvt::RoundBeg) / 2; }; // told both with and without its number
    EXPECT_EQ(begun(), 1);
    Send(SceneEvt::PropAddBall, kFree);
    Send(SceneEvt::PropMissile, kFree);
    RunUntil("State_NL_Aim");
    Send(SceneEvt::AddBuff, BuffList{});
    RunUntil("State_NL_Aim");
    EXPECT_EQ(begun(), 1) << "a prop and a buff return to aiming within the round";
    PassRound();
    EXPECT_EQ(begun(), 2);
    Send(SceneEvt::PropBackRound, kFree);
    EXPECT_EQ(begun(), 3) << "the round that a rollback rebuilds begins again";
}

TEST_F(NormalTurn, BonusBallsGrantedWhileAimingComeBackWithTheBoardAimedAt) {
    Game_Normal& game = Play(Level({"60 50", ". . . . 1"}, 3));
    // As the extra-ball window does when the game begins, before the first volley.
    Send(SceneEvt::NewUserAddBall, 5);
    // 3 balls, 5 granted, 2 from the buff and 1 bomb ball make 11. The bomb ball is used up by the
    // first volley, which leaves 10, of which 5 + 2 = 7 are bonus balls.
    Send(SceneEvt::AddBuff,
         BuffList{std::make_shared<GameBuf_AddBall>(2, false), std::make_shared<GameBuf_BombBall>(1)});
    RunUntil("State_NL_Aim");
    const auto balls = [&] {
        const auto bonus = std::ranges::count_if(game.AllBall(), [](const std::shared_ptr<Ball>& ball) {
            return ball->bExtre && ball->Type() == BallType::NewUser;
        });
        return fmt::format("round {} balls {} bonus {}", game.RoundCount(), game.BallCount(), bonus);
    };
    PassRound();
    ASSERT_EQ(balls(), "round 1 balls 10 bonus 7");
    Send(SceneEvt::PropBackRound, kFree);
    EXPECT_EQ(balls(), "round 0 balls 11 bonus 7") << "the bomb ball comes back with the volley it was for";
    EXPECT_EQ(game.AllBall().front()->Type(), BallType::Bomb);
}

TEST_F(NormalTurn, ARollbackDuringAVolleyRestoresTheBoardAimedAtWithItsBallsAndScoring) {
    // The first row steps onto two conveyor cells that swap their bricks.
    LevelData level = Level({"60 50", ". . . . 1", ". . . . 1", ". . . . 1"}, 3);
    level.mConveyDatas = {{DirctionType::R, true, false, 3, 1, 3, 2}, {DirctionType::R, false, true, 3, 2, 3, 1}};
    Game_Normal& game = Play(level);
    Send(SceneEvt::NewUserAddBall, 5);
    const auto situation = [&] {
        const auto bonus = std::ranges::count_if(game.AllBall(), [](const std::shared_ptr<Ball>& ball) {
            return ball->bExtre && ball->Type() == BallType::NewUser;
        });
        return fmt::format("{} | round {} score {} balls {} bonus {}", Board(), game.RoundCount(),
                           game.Statistics().Score(), game.BallCount(), bonus);
    };
    PassRound();
    const std::string aimedAt = situation();
    EXPECT_THAT(aimedAt, testing::StartsWith("3,1=50 3,2=60 ")) << "the conveyors swapped the first row";

    Send(SceneEvt::SlidingBlock, 0.5f, true);
    // Stops in the frame of the second kill, while the volley is still flying; the limit of 600
    // frames keeps a miss from hanging the test.
    for (int frame = 0; frame < 600 && game.DestoryCount() < 2; ++frame)
        RunFrames();
    ASSERT_EQ(game.DestoryCount(), 2);
    Send(SceneEvt::PropBackRound, kFree);
    EXPECT_EQ(situation(), aimedAt);

    const int score = game.Statistics().Score();
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    for (int frame = 0; frame < 600 && game.DestoryCount() < 1; ++frame)
        RunFrames();
    // Had the two kills before the rollback still counted, this one would score more than 10.
    EXPECT_EQ(game.Statistics().Score(), score + 10) << "the next kill is the round's first";
}

} // namespace
} // namespace vexa
