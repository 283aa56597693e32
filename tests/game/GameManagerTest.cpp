/*
 * Plays whole games through the game manager with no screen, and runs a demo game beside a real
 * one. The `Games` tests use GameTest as it is; `Demo` adds a Game_Guid of its own, which a test
 * must start, update frame by frame and stop. Results are read from the board's text, the turn
 * state's name and the screen events that GameTest records. A test that provokes errors has to
 * empty the log itself, because the base destructor fails on what is left in it.
 */
#include "game/GameTest.h"

#include <algorithm>

#include "board/balls/Ball.h"
#include "game/LevelDataManager.h"
#include "game/classic/Game_Classic.h"
#include "game/demo/Game_Guid.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"

namespace vexa {
namespace {

using testing::StartsWith;
using Games = GameTest;

TEST_F(Games, LevelsLieInFoldersOfTwoHundred) {
    // A folder bears the first number past its levels: 199 / 200 = 0 leads to folder 200, while
    // 200 / 200 = 1 already leads to 400.
    EXPECT_EQ(LevelDataManager::GetFullPath(199), "LevelDatas/200/199");
    EXPECT_EQ(LevelDataManager::GetFullPath(200), "LevelDatas/400/200");
}

TEST_F(Games, OnlyOneRunsAtATimeAndLeavingClearsEverything) {
    Manager().PlayGame(GameType::Normal, 1);
    const GameBase* first = Manager().CurrentGame();
    Manager().PlayGame(GameType::Classics, 1);
    EXPECT_EQ(Manager().CurrentGame(), first);
    // Asking for the wrong class throws instead of giving null, so a caller cannot use it to probe
    // for the kind of game.
    EXPECT_THROW(Manager().CurrentGame<Game_Classic>(), std::bad_cast);

    Send(SceneEvt::SlidingBlock, 0.5f, true);
    RunSeconds(1);
    Manager().LeaveGame();
    RunSeconds(1);
    EXPECT_EQ(Scene::Find("Game_Normal"), nullptr);
    EXPECT_EQ(Manager().Pool(), nullptr);
    EXPECT_TRUE(Manager().DataRecord().empty());
}

TEST_F(Games, AFailedStartIsLoggedAndCanBeLeft) {
    LevelData overfull = Level({"1"});
    overfull.mStartRow = 11;
    // The last start borrows `overfull`, which therefore has to outlive the array; Play works on a
    // copy of it.
    const std::function<void()> starts[] = {[] { Manager().PlayGame(GameType::Normal, 987654); },
                                            [] { Manager().PlayGame(GameType::Multi, 1); }, [&] { Play(overfull); }};
    for (const auto& start : starts) {
        start();
        RunFrames(3);
        ASSERT_FALSE(log.errors.empty());
        // The exchange empties the log while reading it, so each start is judged by its own errors
        // and none reaches the destructor's check.
        EXPECT_THAT(std::exchange(log.errors, {}).back(), StartsWith("游戏玩法启动异常 "));
        EXPECT_FALSE(Manager().CanRollback());
        Manager().LeaveGame();
    }
    EXPECT_FALSE(Manager().PlayGame(GameType::Normal, 987654)) << "the screen is told";
    log.errors.clear();
    Manager().LeaveGame();
    EXPECT_TRUE(Manager().PlayGame(GameType::Normal, 1));
    EXPECT_EQ(State(), "State_NL_Aim");
}

TEST_F(Games, AWideLevelKeepsTheBoardsWidth) {
    const Game_Normal& normal = Play(Level({"1"}));
    // Measured before the second Play, which leaves this game; `normal` must not be used after
    // that.
    const float pitch = normal.GridsOfRL(1, 2)->Position().x - normal.GridsOfRL(1, 1)->Position().x;

    LevelData level = Level({"1"}, 1, 12);
    level.mRow = 14;
    level.mStartRow = 0;
    const Game_Normal& wide = Play(level);
    EXPECT_EQ(wide.Type(), GameType::Multi);
    // Twelve columns share the width of nine, so the pitch shrinks to 9 / 12 = 0.75 of the usual
    // one, between lines as well.
    EXPECT_NEAR(wide.GridsOfRL(13, 12)->Position().y - wide.GridsOfRL(14, 12)->Position().y, pitch * 0.75f, 1e-5);
    EXPECT_EQ(wide.GridsOfRL(15, 1), nullptr);
    EXPECT_EQ(Board(), "5,1=1") << "no start rows stand for four";
}

TEST_F(Games, TheSameSeedAndInputGiveTheSameGame) {
    const auto play = [this] {
        // Seeded before the start, so that random draws made while the game sets itself up repeat
        // too.
        Random::Seed(5);
        Manager().LeaveGame();
        Manager().PlayGame(GameType::Classics, 1);
        std::string story;
        for (int round = 0; round < 8; ++round) {
            Shoot(25.f + 17 * round);
            story += fmt::format("{} @{}\n", Board(), Game().StartPos().x);
        }
        return story;
    };
    // The order in which the two calls run does not matter, since each reseeds and starts a new
    // game.
    EXPECT_EQ(play(), play());
}

/// A demo, started as the guide screen starts it, beside a real game.
struct Demo : GameTest {
    std::unique_ptr<Game_Guid> demo = std::make_unique<Game_Guid>();

    void Start(LevelData level) {
        demo->Init(*Scene::Find("UIRoot"), std::make_shared<LevelData>(std::move(level)));
        demo->Start();
    }
    // Hides GameTest's overload that waits for a state. The demo is updated by hand before each
    // frame, for 1000 frames at most; a failed assertion ends only this helper, and the calling
    // test goes on.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) {
            demo->Update();
            RunFrames();
        }
        ASSERT_TRUE(done());
    }
};

TEST_F(Demo, ItReplaysItsLevelBesideTheRealGameAndGivesThePropsBack) {
    Play(Level({"9"}));
    LevelData level = Level({". . . . 5", ". . 40", ". . *2"}, 3, 5);
    level.mRow = 7;
    level.mStartRow = 2;
    Start(level);
    const Vec2 launcher = demo->StartPos();
    const auto runUntil = [this](const std::function<bool()>& done) { RunUntil(done); };

    runUntil([&] { return demo->RoundCount() == 1; });
    EXPECT_LT(demo->GridsOfRL(3, 3)->GetBrick()->Hp(), 40);
    EXPECT_EQ(demo->GridsOfRL(2, 5)->GetBrick()->Hp(), 5);
    runUntil([&] { return Heard(UIEvt::BeginShoot) == 2; });
    EXPECT_EQ(demo->GridsOfRL(2, 3)->GetBrick()->Hp(), 40);
    EXPECT_EQ(demo->GridsOfRL(3, 3)->GetBrick()->Hp(), 2);
    EXPECT_EQ(demo->GridsOfRL(2, 5)->GetBrick(), nullptr);
    EXPECT_EQ(demo->StartPos(), launcher);

    const int shown = Heard(UIEvt::ShowProp);
    demo->Stop();
    Engine::Retire(std::move(demo));
    EXPECT_EQ(Heard(UIEvt::ShowProp), shown + 1);
    EXPECT_EQ(State(), "State_NL_Aim");
    EXPECT_EQ(Board(), "2,1=9");
    EXPECT_EQ(Manager().DataRecord().size(), 1u);
}

TEST_F(Demo, HearsNothingOfTheRealGame) {
    Play(Level({"9"}));
    LevelData level = Level({". . 200", ". . .", ". . .", ". . ."}, 9, 5);
    level.mRow = 7;
    level.mStartRow = 4;
    // Set before Start, as the first volley follows without any input from the test.
    demo->SetAimDic(DirectionOf(8)); // shallow: the balls cross the board many times
    Start(level);
    const auto inFlight = [this] { return std::ranges::count_if(demo->AllBall(), &Ball::IsActive); };
    RunUntil([&] { return inFlight() == 9; });

    // The real battle screen's recall button, and the real board cleared.
    Send(SceneEvt::CoverBullet);
    Send(SceneEvt::CleanAll);
    EXPECT_EQ(inFlight(), 9);
    for (int frame = 0; frame < 60; ++frame) {
        demo->Update();
        RunFrames();
    }
    EXPECT_EQ(inFlight(), 9) << "its volley goes on";
    EXPECT_EQ(State(), "State_NL_Aim");

    // Its own scene still reaches it: a demo that hears nothing at all would pass the above.
    demo->SceneMsg(SceneEvt::CoverBullet);
    // The recall is followed by one update and one frame before the balls are counted.
    demo->Update();
    RunFrames();
    EXPECT_EQ(inFlight(), 0) << "its own recall ends its volley";
    demo->Stop();
}

TEST_F(Demo, EachPlayStartsAsTheLevelDoesAndNoneCountsForThePlayer) {
    Play(Level({"9"}));
    LevelData level = Level({". . 30", ". . 1", ". . .", ". . +"}, 3, 5);
    level.mRow = 7;
    level.mStartRow = 3;
    level.mBlockDatas[2][2]->mBlockType = BlockType::Gold;
    const int bricks = GlobalData::BrickNum();
    const int volleys = GlobalData::BallShootNum();
    Start(level);

    for (int play = 1; play <= 3; ++play) {
        // The real game never shoots here, so every volley heard is the demo's and its number is
        // the number of the play.
        RunUntil([&] { return Heard(UIEvt::BeginShoot) == play; });
        EXPECT_EQ(demo->BallCount(), 3) << "play " << play;
        EXPECT_EQ(demo->RoundCount(), 0);
        EXPECT_EQ(demo->Statistics().Score(), 0);
    }
    RunUntil([&] { return demo->RoundCount() == 1; });
    // The brick's ball value is 1, hence 3 + 1 = 4; the loop above shows that such a gain is
    // dropped when the next play starts.
    EXPECT_EQ(demo->BallCount(), 4) << "the add-ball brick was hit";
    EXPECT_EQ(demo->GridsOfRL(3, 3)->GetBrick(), nullptr) << "and so was the coin";
    EXPECT_EQ(GlobalData::BrickNum(), bricks);
    EXPECT_EQ(GlobalData::BallShootNum(), volleys);
    EXPECT_EQ(Heard(UIEvt::ObtainGold), 0);
    demo->Stop();
}

} // namespace
} // namespace vexa
