/*
 * Plays one level under a stream of random shots, recalls, props and buffs, and checks that cells
 * and bricks still agree about who stands where. Each seed starts a fresh game, sends up to 30
 * actions with a random number of frames between them, and checks the board when the player may
 * aim. All draws come from the seeded generator, so a reported seed and action lead back to a
 * failure.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/BoardCells.h"
#include "game/GameTest.h"
#include "game/buffs/BallBuffs.h"
#include "game/buffs/BoardBuffs.h"
#include "platform/engine/Random.h"

namespace vexa {
namespace {

/// Sends whatever a screen can send, at any moment, to a board with every kind of brick.
struct GameSoak : GameTest {
    static LevelData EveryKind() {
        std::ostringstream text;
        // The path starts from this source file's own, so the source tree has to be present when
        // the test runs.
        text << std::ifstream(std::filesystem::path(__FILE__).parent_path() / "../scenarios/game/every-kind.json")
                    .rdbuf();
        return LevelData::Parse(text.str());
    }

    static void Grant(std::shared_ptr<GameBuffer> buff) { Send(SceneEvt::AddBuff, BuffList{std::move(buff)}); }

    static void ActAtRandom() {
        const BlockData rocket{.mBlockType = BlockType::Rocket_Prewar, .mHp = 3};
        // The shot is listed twice among eleven entries, which gives it two chances in eleven. The
        // draws inside an entry are made only if that entry is picked.
        const std::function<void()> actions[] = {
            [] { Send(SceneEvt::SlidingBlock, Random::Value(), true); },
            [] { Send(SceneEvt::SlidingBlock, Random::Value(), true); },
            [] { Send(SceneEvt::CoverBullet); },
            [] { Send(SceneEvt::PropBackRound, true); },
            [] { Send(SceneEvt::PropMissile, true); },
            [] { Send(SceneEvt::PropClearLine1, true); },
            [] { Send(SceneEvt::PropRebound, true); },
            [] { Grant(std::make_shared<GameBuf_LightBall>(2)); },
            [] { Grant(std::make_shared<GameBuf_UseProp>(PropId::SubOne)); },
            [&] { Grant(std::make_shared<GameBuf_InitAddBrick>(rocket, 2, "", 0.2f)); },
            [&] { Grant(std::make_shared<GameBuf_PrewarProp>(rocket, 1, 40, 40, 0.5f)); },
        };
        // The size is passed as the upper bound, so Range has to leave that bound out for the
        // index to stay within the array.
        actions[Random::Range(0, static_cast<int>(std::size(actions)))]();
    }

    /// Every live brick is named by exactly the cells that it covers.
    static void CheckCells() {
        for (const Lattice* cell : AllCells(Game())) {
            const Brick* brick = cell->LiveBrick();
            if (!brick)
                continue;
            ASSERT_TRUE(brick->Grid() && brick->Grid()->GetBrick() == brick) << Board();
            ASSERT_LT(static_cast<unsigned>(brick->Grid()->Line() - cell->Line()), unsigned(brick->Data().size_y));
            ASSERT_LT(static_cast<unsigned>(cell->Row() - brick->Grid()->Row()), unsigned(brick->Data().size_x));
        }
        for (const auto& brick : Game().Bricks())
            ASSERT_TRUE(brick->Hp() == 0 || (brick->Grid() && brick->Grid()->GetBrick() == brick.get()))
                << "a brick that blocks the win is on no cell: kind " << static_cast<int>(brick->Data().mBlockType);
    }
};

TEST_F(GameSoak, CellsAndBricksStayInStepWhateverTheScreensSend) {
    for (int seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        Play(EveryKind());
        for (int action = 0; action < 30 && !Game().IsCleared(); ++action) {
            ActAtRandom();
            RunFrames(Random::Range(0, 90));
            if (State() == "State_NL_Aim") {
                // A fatal failure in CheckCells returns only from CheckCells; this wrapper stops
                // the test as well.
                ASSERT_NO_FATAL_FAILURE(CheckCells()) << "seed " << seed << ", action " << action;
            }
        }
    }
}

} // namespace
} // namespace vexa
