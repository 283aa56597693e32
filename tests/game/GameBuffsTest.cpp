#include "board/BoardCells.h"
#include "game/GameTest.h"
#include "game/buffs/BallBuffs.h"
#include "game/buffs/BoardBuffs.h"

namespace vexa {
namespace {

struct GameBuffs : GameTest {
    template <class Buff, class... Args>
    static void Grant(Args... args) {
        Send(SceneEvt::AddBuff, BuffList{std::make_shared<Buff>(args...)});
    }

    /// The kinds of the next volley's balls as numbers, in launch order.
    static std::string Volley() {
        std::string kinds;
        for (const auto& ball : Game().AllBall())
            if (ball->bDisabled)
                kinds += fmt::format("{} ", static_cast<int>(ball->Type()));
        return kinds;
    }

    /// The reaches of the laser balls, in launch order.
    static std::string Reaches() {
        std::string reaches;
        for (const auto& ball : Game().AllBall())
            if (const auto* laser = dynamic_cast<const Ball_Laser*>(ball.get()))
                reaches += fmt::format("{} ", static_cast<int>(laser->Dir()));
        return reaches;
    }

    static constexpr BlockData kBomb{.mBlockType = BlockType::Bomb_Prewar, .mDirType = DirctionType::Cross};
    static constexpr BlockData kLaser{.mBlockType = BlockType::Laser, .mDirType = DirctionType::Vertical};
};

TEST_F(GameBuffs, BonusBallsJoinTheVolleyAndOnlyPlainOnesStay) {
    const struct {
        std::shared_ptr<GameBuffer> buff;
        const char* next;
        const char* after;
    } cases[] = {
        {std::make_shared<GameBuf_AddBall>(1, true), "1 1 8 ", "1 1 8 "},
        {std::make_shared<GameBuf_DoubleBall>(), "1 1 2 2 ", "1 1 "},
        {std::make_shared<GameBuf_BombBall>(2), "10 10 1 1 ", "1 1 "},
        {std::make_shared<GameBuf_LaserBall>(1, DirctionType::Around), "9 1 1 ", "1 1 "},
        {std::make_shared<GameBuf_LightBall>(1), "11 1 1 ", "1 1 "},
        {std::make_shared<GameBuf_ToLaser>(DirctionType::Cross), "9 9 ", "1 1 "},
        {std::make_shared<GameBuf_UseProp>(PropId::Addball), "1 1 2 2 2 2 2 2 ", "1 1 "},
    };
    for (const auto& [buff, next, after] : cases) {
        Play(Level({"99", ". . . . 99"}, 2));
        Send(SceneEvt::AddBuff, BuffList{buff});
        RunUntil("State_NL_Aim");
        EXPECT_EQ(Volley(), next);
        Shoot(90);
        EXPECT_EQ(Volley(), after) << next;
    }
}

// What the player was given for a volley, by a bonus, a video or coins, is theirs again after a rollback during it.
TEST_F(GameBuffs, ARollbackDuringAVolleyGivesBackItsBallsAsTheyWereAimed) {
    const std::shared_ptr<GameBuffer> cases[] = {
        std::make_shared<GameBuf_BombBall>(3),
        std::make_shared<GameBuf_LaserBall>(2, DirctionType::Around),
        std::make_shared<GameBuf_LightBall>(1),
        std::make_shared<GameBuf_DoubleBall>(),
        std::make_shared<GameBuf_ToLaser>(DirctionType::Cross),
        std::make_shared<GameBuf_UseProp>(PropId::Addball),
    };
    for (const auto& buff : cases) {
        Play(Level({"99 99 99", ". . . . 99"}, 2));
        Send(SceneEvt::AddBuff, BuffList{buff, std::make_shared<GameBuf_AddBall>(2, false)});
        RunUntil("State_NL_Aim");
        const std::string aimed = Volley();
        const std::string reaches = Reaches();
        const int balls = Game().BallCount();

        Send(SceneEvt::SlidingBlock, 0.5f, true);
        RunSeconds(0.6);
        Send(SceneEvt::PropBackRound, true);
        RunUntil("State_NL_Aim");
        EXPECT_EQ(Volley(), aimed);
        EXPECT_EQ(Game().BallCount(), balls) << aimed;
        EXPECT_EQ(Reaches(), reaches) << aimed;
    }
}

// A brick that a buff placed, as the turntable's or the gift brick, is part of the board from then on: a rollback to a
// board that held it gives it back, whole, and still outside the level.
TEST_F(GameBuffs, ARollbackGivesBackTheBricksThatABuffPlaced) {
    const struct {
        const char* moment;
        int volleys; // fired after the brick came
        bool during; // the rollback comes during the next volley rather than while aiming after it
    } cases[] = {
        {"during the volley aimed at it", 0, true},
        {"from the next round", 1, false},
        {"during the next round's volley", 1, true},
    };
    for (const auto& [moment, volleys, during] : cases) {
        Play(Level({"5 5 5 5 . 5 5 5 5"}));
        Grant<GameBuf_InitAddBrick>(BlockData{.mBlockType = BlockType::Normal, .mHp = 30}, 1, "", 0.f);
        RunUntil("State_NL_Aim");
        std::string aimedAt = Board();
        for (int volley = 0; volley < volleys; ++volley)
            PassRound();
        if (during) {
            aimedAt = Board();
            Send(SceneEvt::SlidingBlock, 0.5f, true);
            RunSeconds(0.6);
        }
        Send(SceneEvt::PropBackRound, true);
        RunUntil("State_NL_Aim");
        EXPECT_EQ(Board(), aimedAt) << moment;
        const auto placed = std::ranges::count_if(AllCells(Game()), [](const Lattice* cell) {
            const Brick* brick = cell->LiveBrick();
            return brick && brick->Hp() == 30 &&
                   std::ranges::none_of(Game().Bricks(), [&](const auto& listed) { return listed.get() == brick; });
        });
        EXPECT_EQ(placed, 1) << moment;
    }
}

// A gift brick that a ball touched opens its box as the next round begins and is gone from the board aimed at then:
// a rollback during that round's volley does not put it back to be opened again.
TEST_F(GameBuffs, ARollbackDoesNotGiveBackAGiftBrickThatWasOpened) {
    Play(Level({"5 5 5 5 . 5 5 5 5"}));
    Grant<GameBuf_InitAddBrick>(BlockData{.mBlockType = BlockType::Gift}, 1, "", 0.f);
    RunUntil("State_NL_Aim");
    const auto gifts = [] {
        return std::ranges::count_if(AllCells(Game()), [](const Lattice* cell) {
            const Brick* brick = cell->LiveBrick();
            return brick && brick->Grid() == cell && brick->Data().mBlockType == BlockType::Gift;
        });
    };
    ASSERT_EQ(gifts(), 1);
    for (const Lattice* cell : AllCells(Game()))
        if (Brick* brick = cell->LiveBrick(); brick && brick->Data().mBlockType == BlockType::Gift)
            brick->SubjectMsg(SceneEvt::PropMissile);
    PassRound();
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    RunSeconds(0.6);
    ASSERT_EQ(gifts(), 0) << "it opened as the round began";
    Send(SceneEvt::PropBackRound, true);
    RunUntil("State_NL_Aim");
    EXPECT_EQ(gifts(), 0);
}

TEST_F(GameBuffs, OnesThatArriveAtABadMomentWaitUntilThePlayerAims) {
    Play(Level({"99"}));
    Grant<GameBuf_AddBall>(1, false);
    Grant<GameBuf_AddBall>(2, false);
    RunUntil("State_NL_Aim");
    EXPECT_EQ(Game().BallCount(), 4);

    Send(SceneEvt::SlidingBlock, 0.5f, true);
    Grant<GameBuf_DoubleBall>();
    EXPECT_EQ(Game().BallCount(), 4);
    RunUntil("State_NL_Aim");
    EXPECT_EQ(Game().BallCount(), 8);
}

TEST_F(GameBuffs, NewBricksFillGapsAfterTheirDelayAndARollbackRemovesThem) {
    Play(Level({"1 1 1 . 1 1 1 1 1"}));
    PassRound();
    const std::string before = Board();
    Grant<GameBuf_InitAddBrick>(kLaser, 3, "GameEffect/Eff_ZhuanP", 0.4f);
    RunSeconds(0.3);
    EXPECT_EQ(Board(), before);
    RunUntil("State_NL_Aim");
    EXPECT_TRUE(Game().GridsOfRL(3, 4)->IsType(BlockType::Laser));

    Send(SceneEvt::PropBackRound, true);
    EXPECT_EQ(Game().BrickRoot()->ChildCount(), 8);

    Grant<GameBuf_InitAddBrick>(kLaser, 20, "", 0.f);
    EXPECT_TRUE(std::ranges::none_of(Game().GridsOfLine(9), &Lattice::IsEmpty)) << "lines 3 to 8 hold nothing";
}

// A buff's brick is not part of the level, yet the game owns it: taken off the board in the middle of a hit, it stays
// whole until the board is emptied, and goes with it.
TEST_F(GameBuffs, TheGameOwnsABuffsBrickUntilTheBoardIsEmptied) {
    Play(Level({". . . . 9"}));
    Grant<GameBuf_InitAddBrick>(BlockData{.mBlockType = BlockType::Normal, .mHp = 3}, 1, "", 0.f);
    RunUntil("State_NL_Aim");
    Ref<Brick> placed;
    for (const Lattice* cell : AllCells(Game()))
        if (Brick* brick = cell->LiveBrick();
            brick && std::ranges::none_of(Game().Bricks(), [&](const auto& listed) { return listed.get() == brick; }))
            placed = brick;
    ASSERT_TRUE(placed.Get());

    Game().RemoveBrick(*placed);
    RunFrames(2);
    ASSERT_TRUE(placed.Get());
    EXPECT_EQ(placed->Hp(), 3);
    Manager().LeaveGame();
    RunFrames(1);
    EXPECT_FALSE(placed.Get());
}

TEST_F(GameBuffs, APreLevelPropConvertsOneBrickInEachStretchOfRows) {
    LevelData level = Level({"25", "25", "25", "25", "25", "25", "25", "25", "25", "1", "."});
    level.mStartRow = 2;
    const Game_Normal& game = Play(level);
    Grant<GameBuf_PrewarProp>(kBomb, 1, 3, 3, 0.8f);
    EXPECT_EQ(Board(), "2,1=1") << "never less than one hit point";

    // The bricks are listed from the last row of the level up, a row at a time.
    const auto converted = [&](int firstRow, int lastRow) {
        int count = 0;
        for (int row = firstRow; row <= lastRow; ++row)
            count += game.Bricks()[(row - 1) * game.Col()]->Data().mHp == 20;
        return count;
    };
    EXPECT_EQ(converted(3, 5), 1);
    EXPECT_EQ(converted(6, 8), 1);
    EXPECT_EQ(converted(9, 11), 0);
}

TEST_F(GameBuffs, AConvertedLargeBrickShrinksOntoItsAnchor) {
    Play(Level({".", "10:2x2", "."}));
    Grant<GameBuf_PrewarProp>(kBomb, 1, 4, 3, 0.5f);
    EXPECT_EQ(Board(), "3,1=5");
    for (const auto& [line, column] : {std::pair{2, 1}, {2, 2}, {3, 2}})
        EXPECT_EQ(Game().GridsOfRL(line, column)->GetBrick(), nullptr);
}

TEST_F(GameBuffs, AFrozenBrickThatIsConvertedWithoutIceIsFreeToStepDown) {
    Play(Level({"*10", "."}));
    const Lattice* cell = Game().GridsOfRL(Game().Level()->mStartRow, 1);
    ASSERT_TRUE(cell->IsType(BlockType::Normal) && cell->Locked());
    Grant<GameBuf_PrewarProp>(kBomb, 1, 4, 3, 0.5f);
    EXPECT_TRUE(cell->IsType(BlockType::Bomb_Prewar));
    EXPECT_FALSE(cell->Locked());
}

TEST_F(GameBuffs, TheFreeMissileStrikesEveryCellAndTheWinWaitsForAVolley) {
    Play(Level({".", "30:2x2"}));
    Grant<GameBuf_UseProp>(PropId::Boom);
    RunUntil("State_NL_Aim");
    EXPECT_EQ(Board(), "");
    Send(SceneEvt::SlidingBlock, 0.5f, true);
    RunSeconds(6);
    EXPECT_EQ(Heard(UIEvt::ClearAll), 1);
}

} // namespace
} // namespace vexa
