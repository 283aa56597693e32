#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/BoardCells.h"
#include "framework/ClassName.h"
#include "game/GameTest.h"
#include "game/LevelDataManager.h"
#include "game/demo/Game_Guid.h"
#include "game/merge/Game_Combine.h"
#include "levels/bot/Trial.h"
#include "platform/animation/Fade.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "ui/core/UIManager.h"

namespace vexa {
namespace {

/// One run of the game from start-up, on a clock of its own. Each mode played twice from the same seed with the same
/// input must look the same in every frame.
class Session : public GameTest {
public:
    void TestBody() override {}

    static constexpr int kFramesPerTurn = 60 * 12;

    /// One of the levels that the driver's scenarios play, with bricks of every kind, as its file reads.
    static LevelData ScenarioLevel(const char* name) {
        const auto path = std::filesystem::path(__FILE__).parent_path() / "../scenarios/game" / name;
        std::ostringstream text;
        text << std::ifstream(path).rdbuf();
        return LevelData::Parse(text.str());
    }

    static std::string At(Vec2 point) { return fmt::format("{},{}", point.x, point.y); }

    /// What the player could see of the frame: the state, the score, every ball and every brick.
    static std::string Frame(const GameBase& game) {
        const GameState* state = game.Sm().CurState();
        std::string frame = state ? ClassName(typeid(*state)) : "none";
        if (const auto* merge = dynamic_cast<const Game_Combine*>(&game)) {
            frame += fmt::format(" {} {}", merge->CurScore(), merge->GetCoins());
            for (const Piece* piece : merge->Pieces())
                frame += fmt::format(" {}@{}", piece->Num(), At(piece->Position()));
            if (const Piece* flying = merge->MovePiece())
                frame += fmt::format(" >{}@{}", flying->Num(), At(flying->Position()));
            return frame;
        }
        frame += fmt::format(" r{} s{}", game.RoundCount(), game.Statistics().Score());
        for (const auto& ball : game.AllBall())
            frame += fmt::format(" {}{}", ball->IsActive() ? "o" : "-", At(ball->Position()));
        for (const Lattice* cell : AllCells(dynamic_cast<const BoardGame&>(game)))
            if (const Brick* brick = cell->GetBrick())
                frame += fmt::format(" {},{}:{}", cell->Line(), cell->Row(), brick->Hp());
        return frame;
    }

    /// Runs frames, noting each, until `done` holds or the turn takes too long.
    template <class Done>
    void Record(std::vector<std::string>& frames, const GameBase& game, Done done) {
        for (int frame = 0; frame < kFramesPerTurn && !done(); ++frame) {
            RunFrames();
            frames.push_back(Frame(game));
            if (mPauseEvery > 0 && frames.size() % mPauseEvery == 0)
                HoldStill();
        }
    }

    /// Where every object of the board and of its effects is, and how it is turned, scaled and shown.
    static std::string Look() {
        std::string look;
        Scene::Find("UIRoot")->ForEachInTree(
            [&look](const SceneObject& object) {
                const Affine& place = object.WorldTransform();
                look += fmt::format("{} {},{} {} {} {}\n", object.Name(), place.origin.x, place.origin.y,
                                    object.WorldAngle(), object.WorldScale().x, AlphaOf(object));
            },
            Search::ActiveOnly);
        return look;
    }

    /// Pauses the game for three seconds, in which nothing of it may move and no screen may open.
    void HoldStill() {
        GameBase& game = *Manager().CurrentGame();
        game.Pause(true);
        // What steps before the game in a frame shows the game's last step in the next one.
        RunFrames();
        const std::string look = Look();
        const size_t screens = UIManager::ShownScreens().size();
        const int heard = HeardCount();
        for (int second = 0; second < 3; ++second) {
            RunFrames(60);
            EXPECT_EQ(Look(), look) << "the board moved in a pause";
            EXPECT_EQ(UIManager::ShownScreens().size(), screens) << "a screen opened in a pause";
            EXPECT_EQ(HeardCount(), heard) << "the game told the screens of something in a pause";
        }
        game.Pause(false);
    }

    void AimAndFire(std::vector<std::string>& frames, float degrees) {
        Send(SceneEvt::SlidingBlock, 1 - degrees / 180, true);
        Record(frames, *Manager().CurrentGame(), [] { return State().ends_with("_Aim"); });
    }

    /// Volleys at turning angles, with a prop in the middle of one.
    std::vector<std::string> PlayLevel(const char* name) {
        Random::Seed(11);
        Play(ScenarioLevel(name));
        std::vector<std::string> frames;
        // The player takes a few seconds to aim, while movers and rotors go on.
        Record(frames, *Manager().CurrentGame(), [&] { return frames.size() == 200; });
        for (int round = 0; round < 5 && State().ends_with("_Aim"); ++round) {
            if (round == 2) {
                Send(SceneEvt::SlidingBlock, 0.3f, true);
                RunFrames(40);
                Send(SceneEvt::PropMissile, false);
            }
            AimAndFire(frames, 23.f + 31 * round);
        }
        return frames;
    }

    /// Every so many frames that it notes, the game is paused.
    size_t mPauseEvery = 0;

    std::vector<std::string> PlayEndless() {
        Random::Seed(5);
        Manager().PlayGame(GameType::Classics, 1);
        std::vector<std::string> frames;
        for (int round = 0; round < 8 && State().ends_with("_Aim"); ++round)
            AimAndFire(frames, 25.f + 17 * round);
        return frames;
    }

    std::vector<std::string> PlayMerge() {
        Random::Seed(3);
        Manager().PlayGame(GameType::Combine, 1);
        auto& game = *Manager().CurrentGame<Game_Combine>();
        std::vector<std::string> frames;
        for (int turn = 0; turn < 12; ++turn) {
            Record(frames, game, [] { return State() == "State_CB_Aim"; });
            const Vec2 point = game.GetChessboard(1, 1 + turn * 3 % 5)->Position();
            Press(point);
            Release(point);
        }
        Record(frames, game, [] { return State() == "State_CB_Aim"; });
        return frames;
    }

    /// The demo plays itself beside a real game.
    std::vector<std::string> PlayDemo(const char* name) {
        Random::Seed(9);
        Play(Level({"9"}));
        auto demo = std::make_unique<Game_Guid>();
        demo->Init(*Scene::Find("UIRoot"), std::make_shared<LevelData>(ScenarioLevel(name)));
        demo->SetAimDic(DirectionOf(70));
        demo->Start();
        std::vector<std::string> frames;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            demo->Update();
            RunFrames();
            frames.push_back(Frame(*demo));
        }
        demo->Stop();
        Engine::Retire(std::move(demo));
        RunFrames();
        return frames;
    }
};

void ExpectSame(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    ASSERT_GT(first.size(), 300u) << "too little was played to tell";
    for (size_t frame = 0; frame < std::min(first.size(), second.size()); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "the runs part in frame " << frame;
    EXPECT_EQ(first.size(), second.size());
}

template <auto play, class... Args>
void ExpectReplayed(const Args&... args) {
    const std::vector<std::string> first = (Session().*play)(args...);
    const std::vector<std::string> second = (Session().*play)(args...);
    ExpectSame(first, second);
}

TEST(Replay, ALevelWithEveryKindOfBrick) {
    ExpectReplayed<&Session::PlayLevel>("every-kind.json");
}

TEST(Replay, AWideLevel) {
    ExpectReplayed<&Session::PlayLevel>("wide.json");
}

TEST(Replay, TheEndlessMode) {
    ExpectReplayed<&Session::PlayEndless>();
}

TEST(Replay, TheMergeMode) {
    ExpectReplayed<&Session::PlayMerge>();
}

TEST(Replay, TheDemo) {
    ExpectReplayed<&Session::PlayDemo>("every-kind.json");
}

class PausedReplay : public testing::TestWithParam<const char*> {};

// Pauses at many moments of the aiming and of the volleys, over movers, rotors, belts, gifts, rockets and props, hold
// all of the game and leave its play as it was.
TEST_P(PausedReplay, PlaysAsTheSameRunWithoutThePauses) {
    const std::vector<std::string> plain = Session().PlayLevel(GetParam());
    Session paused;
    paused.mPauseEvery = 23;
    ExpectSame(plain, paused.PlayLevel(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Levels, PausedReplay, testing::Values("every-kind.json", "../../fuzz/corpus/level/belts.json"),
                         [](const auto& info) { return info.index == 0 ? "EveryKindOfBrick" : "Belts"; });

// Bricks that thaw, turn, split and ride conveyors keep all that in the game: the level stays as its file reads, for
// the score's goal and for the next game of it.
TEST(Replay, PlayLeavesTheLevelAsRead) {
    Session session;
    session.PlayLevel("every-kind.json");
    const std::shared_ptr<LevelData>& level = LevelDataManager::Instance().CurrentLevelData();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->ToText(), Session::ScenarioLevel("every-kind.json").ToText());
}

// Two runs in one process catch what differs between runs, but not a change that moves every run alike. These
// fingerprints were recorded from the game as it is: a change to how the game plays changes them, and then the same
// commit records the new ones and says why play changed. A change that should not alter play must leave them alone.

/// FNV-1a over every frame that a run showed.
std::uint64_t Fingerprint(const std::vector<std::string>& frames) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& frame : frames)
        for (const char c : frame + '\n')
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

struct RecordedRun {
    const char* name;
    std::vector<std::string> (*play)();
    std::uint64_t fingerprint;
};

const RecordedRun kRecordedRuns[] = {
    {"every kind of brick", [] { return Session().PlayLevel("every-kind.json"); }, 0xa39da663ff4d28eb},
    {"a wide level", [] { return Session().PlayLevel("wide.json"); }, 0x5b0950a8390c19a4},
    {"the endless mode", [] { return Session().PlayEndless(); }, 0xa3210e26ffbc5889},
    {"the merge mode", [] { return Session().PlayMerge(); }, 0x6326a2b65a2ce245},
    {"the demo", [] { return Session().PlayDemo("every-kind.json"); }, 0xf9eff08b2ee36475},
};

TEST(Golden, TheGamePlaysAsRecorded) {
    std::string table;
    bool same = true;
    for (const RecordedRun& run : kRecordedRuns) {
        const std::uint64_t fingerprint = Fingerprint(run.play());
        same = same && fingerprint == run.fingerprint;
        table += fmt::format("  {}: 0x{:016x}{}\n", run.name, fingerprint,
                             fingerprint == run.fingerprint ? "" : " (changed)");
    }
    EXPECT_TRUE(same) << "play changed; if that was meant, record these and say why:\n" << table;
}

/// A seeded try of the level bot, through the driver, at a level of the built game.
struct RecordedTry {
    int level;
    int seed;
    bool isNovice;
    levels::TrialResult result;
};

const RecordedTry kRecordedTries[] = {
    {1, 1, true, {true, 13, 3, 2110}},         {3, 1, true, {true, 13, 3, 2030}},
    {7, 2, true, {true, 7, 3, 3170}},          {17, 1, false, {true, 6, 3, 700}},
    {39, 1, false, {true, 10, 3, 1030}},       {64, 1, false, {true, 9, 1, 1230}},
    {150, 3, true, {true, 9, 3, 14000}},       {277, 1, false, {true, 14, 2, 930}},
    {816, 816003, false, {true, 12, 3, 3690}}, {1241, 1241001, false, {true, 11, 3, 1170}},
    {2155, 1, false, {true, 14, 1, 8290}},     {2769, 2769004, false, {true, 12, 3, 1370}},
};

void PrintTo(const RecordedTry& recorded, std::ostream* out) {
    *out << "level " << recorded.level << ", seed " << recorded.seed << (recorded.isNovice ? ", a novice" : "");
}

class GoldenTries : public testing::TestWithParam<RecordedTry> {};

TEST_P(GoldenTries, TheBotPlaysAsRecorded) {
    const RecordedTry& recorded = GetParam();
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexa-drive";
    const levels::TrialResult result =
        levels::PlayTrial(driver.string(), {recorded.level}, recorded.seed, recorded.isNovice);
    EXPECT_TRUE(result.won == recorded.result.won && result.rounds == recorded.result.rounds &&
                result.stars == recorded.result.stars && result.score == recorded.result.score)
        << "play changed; if that was meant, record this and say why:\n  {" << recorded.level << ", " << recorded.seed
        << ", " << (recorded.isNovice ? "true" : "false") << ", {" << (result.won ? "true" : "false") << ", "
        << result.rounds << ", " << result.stars << ", " << result.score << "}},";
}

INSTANTIATE_TEST_SUITE_P(Spread, GoldenTries, testing::ValuesIn(kRecordedTries),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

} // namespace
} // namespace vexa
