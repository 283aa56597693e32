#include "board/BoardTest.h"
#include "game/GameDataRecord.h"
#include "platform/animation/Tween.h"

namespace vexa {
namespace {

/// A turn state that asks for one delayed call as it is entered.
struct Waiting : GameState {
    Waiting(GameBase& game, std::string& story) : GameState(game), story(story) {}
    void OnEnter() override {
        DelayCall(0.5f, [this] { story += "state "; });
    }

    std::string& story;
};

/// A board with every kind of work that a game does later in flight: its turn state's call, a brick view's call, the
/// strike of rockets in the air, and a rotor on its way to the next cell.
class GameClock : public BoardTest {
protected:
    GameClock() {
        for (int column = 1; column <= 9; column += 2)
            Plain(8, column, 5);
        const Brick& rocket = Put(2, 5, BlockType::Rocket, 1);
        mRotor = &Put(4, 1, BlockType::Rotate, 9, R);
        Game().Sm().Change<Waiting>(Game(), story);
        Cell(8, 1).GetBrick()->DelayCall(0.5f, [this] { story += "view "; });
        Cell(2, 5).GetBrick()->SubjectMsg(SceneEvt::Collide);
        EXPECT_TRUE(rocket.IsDie());
        Game().RoundBegin();
        RunSeconds(0.25);
        mLive = LiveCount();
        mMidway = mRotor->Position();
        EXPECT_EQ(mRotor->Grid(), &Cell(4, 2));
    }

    int LiveCount() const {
        return int(CellsWithBrick(Game(), [](const Brick& brick) { return brick.Hp() > 0; }).size());
    }

    std::string story;
    const Brick* mRotor = nullptr;
    Vec2 mMidway{};
    int mLive = 0;
};

TEST_F(GameClock, APausedGameHoldsEveryKindOfDelayedWorkAndGoesOnWhereItWas) {
    Game().Pause(true);
    RunSeconds(10);
    EXPECT_EQ(story, "");
    EXPECT_EQ(LiveCount(), mLive);
    EXPECT_EQ(mRotor->Position(), mMidway);

    Game().Pause(false);
    RunSeconds(0.3);
    EXPECT_EQ(story, "state view ");
    EXPECT_LT(LiveCount(), mLive);
    EXPECT_NE(mRotor->Position(), mMidway);
}

TEST_F(GameClock, ARollbackCancelsTheBoardsDelayedWork) {
    SceneObject& bricks = *Game().BrickRoot();
    const Vec2 rest = bricks.LocalPosition();
    Tween::MoveLocal(bricks, rest + Vec2(100, 0), 1);
    const auto snapshot = Game().Save();
    Game().EmptyBoard();
    snapshot->Recover(Game());
    const int live = LiveCount();
    RunSeconds(1);
    EXPECT_EQ(story, "");
    EXPECT_EQ(LiveCount(), live);
    EXPECT_EQ(bricks.LocalPosition(), rest) << "a tween of the board outlived the rollback";
}

TEST_F(GameClock, ALeftGameRunsNothingOfWhatItAskedFor) {
    board.reset();
    RunSeconds(1);
    EXPECT_EQ(story, "");
}

} // namespace
} // namespace vexa
