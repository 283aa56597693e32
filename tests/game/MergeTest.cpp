#include "game/GameTest.h"
#include "game/merge/Game_Combine.h"
#include "platform/base/Text.h"
#include "platform/engine/Scene.h"

namespace vexa {
namespace {

struct Merge : GameTest {
    /// Starts a game with those lines of pieces, top first and "." for none, in which every new piece is a 4.
    void Start(std::initializer_list<std::string_view> lines) {
        SetRows<Record_CombineWeight>(R"([{"ID": "2", "Weight": "4,100"}])");
        Manager().LeaveGame();
        Manager().PlayGame(GameType::Combine, 1);
        int line = 0;
        for (const std::string_view words : lines) {
            ++line;
            int column = 0;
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
    void ShootUp(int column) {
        Tap(1, column);
        RunUntil("State_CB_Combine");
        RunUntil("State_CB_Aim");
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
    check({". 16", ". 8", ". 4"}, "1,2=32", 8 + 16 + 32);
}

TEST_F(Merge, NumbersFollowTheHighestOnTheBoard) {
    SetRows<Record_CombineWeight>(R"([{"ID": "2", "Weight": "4,100"}, {"ID": "8", "Weight": "64,0|8,100"},
        {"ID": "32", "Weight": "2,0"}, {"ID": "64", "Weight": "16,100"}])");
    const NumberWeights weights = NumberWeights::FromTable();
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
    Game().Back(1);
    EXPECT_NEAR(Height(), start, 0.001);
}

TEST_F(Merge, APieceCollectsACoinAndFliesOn) {
    Start({});
    RunSeconds(2);
    while (!Scene::Find("Coin"))
        Game().CreatNewPiece();
    ShootUp(Game().SlotAt(Scene::Find("Coin")->WorldPosition().x));
    EXPECT_EQ(Game().GetCoins(), 1);
    EXPECT_EQ(Game().Pieces().size(), 1u);
}

TEST_F(Merge, AFullColumnEndsTheGameAndTheContinueKeepsThreeLines) {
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
    ShootUp(2);
    Start({". 4"});
    ShootUp(2);
    Manager().LeaveGame();
    EXPECT_EQ(GlobalData::GetCombineScore(), 8 + 16);
}

} // namespace
} // namespace vexa
