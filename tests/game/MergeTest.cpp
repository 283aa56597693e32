/*
 * Plays the merge mode through taps and scene events, and checks the pieces, score, props and
 * state that follow. Most steps go through Start, which lays out a board and waits for aiming, and
 * ShootUp, which fires and waits until the landing has settled. Board turns the pieces into text
 * for comparison. For the balance test at the end, PlayOut runs whole games with a chosen player;
 * the careful one tries each shot on a copy of the board, with its own version of the merging
 * rules.
 */
#include "game/GameTest.h"
#include "game/merge/Game_Combine.h"
#include "platform/base/Text.h"
#include "platform/base/Trace.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

#include <array>
#include <functional>
#include <limits>
#include <tuple>

namespace vexa {
namespace {

struct Merge : GameTest {
    static constexpr float kThinking = 1.0f;
    static constexpr int kLines = 7;
    static constexpr int kColumns = 5;

    /// Starts a game with those lines of pieces, top first and "." for none, in which every new piece is a 4.
    void Start(std::initializer_list<std::string_view> lines) {
        // Gives the only row a single number, 4, so that the outcome of a shot does not depend on
        // chance.
        SetRows<Record_CombineWeight>(R"([{"ID": "2", "Weight": "4,100"}])");
        Manager().LeaveGame();
        Manager().PlayGame(GameType::Combine, 1);
        int line = 0;
        for (const std::string_view words : lines) {
            ++line;
            int column = 0;
            // The column advances for "." as well, so ". 4" puts its 4 in column 2.
            for (const std::string_view word : text::Words(words))
                if (++column; word != ".")
                    Game().PlacePiece(*text::ParseInt(word), *Game().GetChessboard(line, column));
        }
        RunUntil("State_CB_Aim");
    }

    static Game_Combine& Game() { return *Manager().CurrentGame<Game_Combine>(); }
    static std::string Board() {
        std::vector<std::string> pieces;
        for (const Piece* piece : Game().Pieces())
            pieces.push_back(fmt::format("{},{}={}", piece->Chess()->Line(), piece->Chess()->Row(), piece->Num()));
        return text::Join(pieces, " ");
    }
    static float Height() { return Game().GetChessboard(1, 1)->Position().y; }

    void Tap(int line, int column) {
        const Vec2 point = Game().GetChessboard(line, column)->Position();
        Press(point);
        Release(point);
    }
    // Waits for the merging state first; otherwise the wait for aiming could be met by the very
    // state that the tap was made in.
    void ShootUp(int column) {
        Tap(1, column);
        RunUntil("State_CB_Combine");
        RunUntil("State_CB_Aim");
    }

    /// Plays a game of the shipped tables, thinking for a moment before each shot, until it is lost or has lasted the
    /// longest time; answers the minutes that it lasted.
    double PlayOut(const std::function<int()>& chooseColumn, double longestMinutes) {
        Manager().LeaveGame();
        Manager().PlayGame(GameType::Combine, 1);
        RunUntil("State_CB_Aim");
        const double start = Time::Game();
        while (State() != "State_CB_Fin" && Time::Game() - start < longestMinutes * 60) {
            RunSeconds(kThinking);
            // The board sinks during the thinking time, so the game may already be lost and take
            // no shot.
            if (State() == "State_CB_Aim")
                Tap(1, chooseColumn());
            while (State() != "State_CB_Aim" && State() != "State_CB_Fin")
                RunFrames();
        }
        return (Time::Game() - start) / 60;
    }

    /// The line on which a piece shot up that column would land; past the last line when it is full.
    static int LandingLine(int column) {
        int line = 1;
        // Relies on PieceAt answering null beyond the last line: a column of seven pieces gives 8,
        // which Greedy skips.
        while (Game().PieceAt(line, column))
            ++line;
        return line;
    }

    /// The pieces by line and column, with a frame of empty cells around them.
    using Grid = std::array<std::array<int, kColumns + 2>, kLines + 2>;

    static Grid Snapshot() {
        // The frame stays 0, so neighbours of edge cells can be read without bounds checks and
        // never equal a piece.
        Grid grid{};
        for (int line = 1; line <= kLines; ++line)
            for (int column = 1; column <= kColumns; ++column)
                if (const Piece* piece = Game().PieceAt(line, column))
                    grid[line][column] = piece->Num();
        return grid;
    }

    /// Merges what the rules merge after a landing, closing the gaps, as the game does.
    static void Settle(Grid& grid) {
        // Each pass first lifts pieces by one line into gaps, and merges only once no gap is left.
        // It makes at most one merge before it starts over, since a merge can open a gap or create
        // a new equal pair. The loop ends after a pass that changes nothing.
        for (bool changed = true; changed;) {
            changed = false;
            for (int line = 2; line <= kLines; ++line)
                for (int column = 1; column <= kColumns; ++column)
                    if (grid[line][column] && !grid[line - 1][column]) {
                        std::swap(grid[line][column], grid[line - 1][column]);
                        changed = true;
                    }
            for (int column = 1; column <= kColumns && !changed; ++column)
                for (int line = kLines; line >= 1 && !changed; --line) {
                    int& survivor = grid[line][column];
                    if (!survivor)
                        continue;
                    int count = 0;
                    const int number = survivor;
                    for (int* other : {&grid[line - 1][column], &grid[line][column - 1], &grid[line][column + 1]})
                        if (*other == number) {
                            *other = 0;
                            ++count;
                        }
                    if (count > 0) {
                        // Doubles once for each neighbour taken: a 4 with two equal neighbours
                        // becomes 4 << 2 = 16.
                        survivor = number << count;
                        changed = true;
                    }
                }
        }
    }

    /// A careful player tries each column and takes the one that leaves the fewest pieces and the shortest columns.
    static int Greedy() {
        const int number = Game().CurPiece()->Num();
        int best = 1;
        int bestScore = std::numeric_limits<int>::min();
        for (int column = 1; column <= kColumns; ++column) {
            const int line = LandingLine(column);
            if (line > kLines)
                continue;
            Grid grid = Snapshot();
            grid[line][column] = number;
            Settle(grid);
            int pieces = 0;
            int deepest = 0;
            for (int l = 1; l <= kLines; ++l)
                for (int c = 1; c <= kColumns; ++c)
                    if (grid[l][c]) {
                        ++pieces;
                        deepest = std::max(deepest, l);
                    }
            // One line of depth weighs as much as ten pieces: depth 2 with 5 pieces scores -25 and
            // beats depth 3 with 1 piece at -31. On a tie the leftmost column stays, as only a
            // higher score replaces it.
            const int score = -10 * deepest - pieces;
            if (score > bestScore)
                std::tie(best, bestScore) = std::pair{column, score};
        }
        return best;
    }
};

TEST_F(Merge, EqualNeighboursMergeAndGapsClose) {
    const auto check = [this](std::initializer_list<std::string_view> lines, const char* after, int score) {
        Start(lines);
        ShootUp(2);
        EXPECT_EQ(Board(), after);
        EXPECT_EQ(Game().CurScore(), score) << after;
    };
    check({}, "1,2=4", 0);
    check({". 4"}, "1,2=8", 8);
    check({"2 4", "4"}, "1,1=2 1,2=16", 16);
    check({"2 4 2", "4 . 4"}, "1,1=2 1,2=32 1,3=2", 32);
    check({"2 64", "4", "128"}, "1,1=2 1,2=64 2,1=128 2,2=8", 8);
    // A chain: 4 and 4 make 8, which rises to meet the 8, and that 16 meets the 16. Every merge
    // scores its result, 56 in all.
    check({". 16", ". 8", ". 4"}, "1,2=32", 8 + 16 + 32);
}

TEST_F(Merge, NumbersFollowTheHighestOnTheBoard) {
    SetRows<Record_CombineWeight>(R"([{"ID": "2", "Weight": "4,100"}, {"ID": "8", "Weight": "64,0|8,100"},
        {"ID": "32", "Weight": "2,0"}, {"ID": "64", "Weight": "16,100"}])");
    const NumberWeights weights = NumberWeights::FromTable();
    // 0 and 16 have no row of their own and draw the 4 of row 2, while 512, past the last row,
    // draws the 16 of row 64. Row 32 shows that a sole number is drawn even with weight 0.
    for (const auto& [highest, number] : {std::pair{0, 4}, {8, 8}, {16, 4}, {32, 2}, {64, 16}, {512, 16}})
        EXPECT_EQ(weights.Draw(highest), number) << highest;
}

TEST_F(Merge, TheBoardSinksUnlessFrozenAndIsNeverPushedAboveItsStart) {
    Start({});
    const float start = Height();
    RunSeconds(2);
    const float sunk = Height();
    EXPECT_LT(sunk, start);

    Send(SceneEvt::UsePause, true);
    RunSeconds(2);
    EXPECT_EQ(Height(), sunk);
    EXPECT_EQ(GlobalData::PropCount(PropId::DelayDrop), 1) << "a new player is given two";
    // A positive distance pushes the board up; it must stop at the starting height.
    Game().Back(1);
    EXPECT_NEAR(Height(), start, 0.001);
}

TEST_F(Merge, APieceCollectsACoinAndFliesOn) {
    Start({});
    RunSeconds(2);
    // Keeps making new pieces until one brings a coin into the scene.
    while (!Scene::Find("Coin"))
        Game().CreatNewPiece();
    ShootUp(Game().SlotAt(Scene::Find("Coin")->WorldPosition().x));
    EXPECT_EQ(Game().GetCoins(), 1);
    EXPECT_EQ(Game().Pieces().size(), 1u);
}

TEST_F(Merge, AFullColumnEndsTheGameAndTheContinueKeepsThreeLines) {
    // Column 1 is full, and 2 and 8 alternate so that neither they nor the new 4 can merge. Hence
    // Tap and not ShootUp, which would wait for an aiming state that does not come.
    Start({"2", "8", "2", "8", "2", "8", "2"});
    Tap(1, 1);
    RunUntil("State_CB_Fin");
    EXPECT_EQ(Heard(UIEvt::GameOver), 1);
    Send(SceneEvt::RetainThreeLine);
    RunUntil("State_CB_Aim");
    EXPECT_EQ(Board(), "1,1=2 2,1=8 3,1=2");
    ShootUp(1);
    EXPECT_EQ(Board(), "1,1=2 2,1=8 3,1=2 4,1=4");
}

TEST_F(Merge, ALandingInTheFrameOfTheLossDoesNotRestartTheGame) {
    Start({"2 2", "8", "2", "8", "2", "8"});
    Tap(1, 5);
    // Stops the flight just short of the top line, so that lowering the board by 0.02 brings the
    // landing about. Moving the lowest piece far down then causes the loss at the same moment, and
    // the landing must not lead back to aiming.
    while (Game().MovePiece()->Position().y < Height() - 0.03f)
        RunFrames();
    Game().Back(-0.02f); // Within reach of the top edge now.
    Game().PieceAt(6, 1)->Trans()->SetWorldPosition({0, -1});
    RunSeconds(1);
    EXPECT_EQ(State(), "State_CB_Fin");
}

TEST_F(Merge, TheHammerSmashesWhatThePlayerCanPayForAndHoldsTheFlight) {
    Start({"2 8 16", "32"});
    GlobalData::ReduceCoin(GlobalData::Coins(), ConsumeWay::None);
    Tap(1, 5);
    Send(SceneEvt::UseHammer);
    RunSeconds(1);
    for (const int column : {1, 2, 3})
        Tap(1, column);
    RunUntil("State_CB_Aim");
    EXPECT_EQ(Board(), "1,1=32 1,3=16 1,5=4");
    EXPECT_EQ(Heard(UIEvt::HammerFin), 1);
}

TEST_F(Merge, LeavingStoresOnlyABetterScore) {
    Start({". 8", ". 4"});
    // Scores 8 + 16 = 24; the second game scores only 8 and must not replace it.
    ShootUp(2);
    Start({". 4"});
    ShootUp(2);
    Manager().LeaveGame();
    EXPECT_EQ(GlobalData::GetCombineScore(), 8 + 16);
}

TEST_F(Merge, APlayerWithNeitherAScoreNorAHammerIsGivenTwoOfEachProp) {
    Trace::Recorder sent;
    int replenishments = 0;
    // Adds to a running total, so a result of 1 at the end means that neither of the later starts
    // sent another replenishment.
    const auto replenished = [&] {
        for (const TraceEvent& event : sent.Take())
            replenishments += event.kind == "action" && event.name == "replenishment";
        return replenishments;
    };
    GlobalData::ReduceProp(PropId::Hammer, GlobalData::PropCount(PropId::Hammer));
    const int freezes = GlobalData::PropCount(PropId::DelayDrop);
    Start({});
    EXPECT_EQ(GlobalData::PropCount(PropId::Hammer), 2);
    EXPECT_EQ(GlobalData::PropCount(PropId::DelayDrop), freezes + 2);
    EXPECT_EQ(replenished(), 1);

    Start({});
    EXPECT_EQ(GlobalData::PropCount(PropId::Hammer), 2) << "it has its hammers";
    GlobalData::ReduceProp(PropId::Hammer, 2);
    GlobalData::SaveCombineScore(10);
    Start({});
    EXPECT_EQ(GlobalData::PropCount(PropId::Hammer), 0) << "it has a score";
    EXPECT_EQ(replenished(), 1);
}

// A careless player shoots anywhere; a careful one looks where each column would lead. Both take a second a shot.
TEST_F(Merge, ACarelessGameEndsInMinutesAndACarefulOneLasts) {
    constexpr int kGames = 6;
    double careless = 0;
    double careful = 0;
    for (std::uint64_t seed = 1; seed <= kGames; ++seed) {
        Random::Seed(seed);
        const double minutes = PlayOut([] { return Random::Range(1, kColumns + 1); }, 30);
        EXPECT_LT(minutes, 5) << "seed " << seed;
        careless += minutes / kGames;
        // The same seed again, so both players start from the same random sequence. Dividing each
        // game by kGames makes the sums averages.
        Random::Seed(seed);
        careful += PlayOut(Greedy, 30) / kGames;
    }
    EXPECT_LT(careless, 3);
    EXPECT_GT(careful, 8);
    EXPECT_GT(careful, 4 * careless);
}

} // namespace
} // namespace vexa
