/*
 * Checks the classic mode at two levels: some tests ask ClassicsLevel for a single row and compare
 * its contents, others start a game and pass rounds to see rows arrive, roll back, end the game
 * and set the best score. Tests that need exact rows replace the shipped tables first, because the
 * first row is already on the board once the game has started.
 */
#include "config/CommonTools.h"
#include "framework/PlayerKey.h"
#include "game/GameTest.h"
#include "game/classic/Game_Classic.h"
#include "platform/engine/Prefs.h"

namespace vexa {
namespace {

struct Classic : GameTest {
    /// Templates: 1 plain, 2 coin, 3 laser.
    static void SetTables(std::string_view brickCount, std::string_view weights, std::string_view doubled = "0,1") {
        SetRows<Record_Brick>(R"([{"ID": "1", "blockType": 1}, {"ID": "2", "blockType": 16},
            {"ID": "3", "blockType": 11, "dirType": 9}])");
        SetRows<Record_LevelRandom>(fmt::format(R"([{{"ID": "1", "brick_weight": "{}"}}])", weights));
        // The single stage is keyed 1-5, yet games below that run past row 5 still draw their rows
        // from it.
        SetRows<Record_LevelStage>(fmt::format(
            R"([{{"ID": "1-5", "group_id": "1", "brick_count": "{}", "double_pro": "{}"}}])", brickCount, doubled));
    }

    /// What a row holds, whatever the order: hit points for plain bricks, a letter for the rest.
    static std::string Contents(const BlockRow& row) {
        std::string letters;
        // A plain brick's hit points become one digit, so expected rows must keep them from 0 to
        // 9.
        for (const auto& cell : row) {
            const BlockType kind = cell->mBlockType;
            letters += kind == BlockType::Normal    ? static_cast<char>('0' + cell->mHp)
                       : kind == BlockType::AddBall ? 'b'
                       : kind == BlockType::Gold    ? 'c'
                       : kind == BlockType::Laser   ? 'l'
                                                    : '.';
        }
        // Sorting puts dots first, then digits, then letters, which makes randomly placed cells
        // comparable.
        std::ranges::sort(letters);
        return letters;
    }

    static void Start() { Manager().PlayGame(GameType::Classics, 1); }
};

TEST_F(Classic, RowsFollowTheirStageAndGroup) {
    const struct {
        const char *count, *weights, *doubled, *row;
    } cases[] = {
        {"1,1|2,2", "1,1", "0,1", ".....444b"}, {"9,9", "1,1", "2,1", "444444488"},
        {"0,0", "1,1", "0,1", "........b"},     {"2,2", "1,1", "4,1", "......88b"},
        {"3,3", "2,1", "3,1", ".......bc"},     {"3,3", "3,1000000|1,1", "0,1", ".....44bl"},
    };
    // Row 4 gives plain bricks 4 hit points and doubled ones 8. Count groups add up: "1,1|2,2"
    // yields three bricks beside the ball. Nine bricks leave the ball no cell, and a coin or laser
    // appears once however heavy its weight.
    for (const auto& [count, weights, doubled, row] : cases) {
        SetTables(count, weights, doubled);
        EXPECT_EQ(Contents(*ClassicsLevel().CreatOneLineBlock(4)), row) << count << " of " << weights;
    }
    // Ten bricks cannot fit in nine cells, so no row comes back and one error is logged; the
    // exchange empties the log while counting it.
    SetTables("10,10", "1,1");
    EXPECT_FALSE(ClassicsLevel().CreatOneLineBlock(1));
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

TEST_F(Classic, CoinsAreCappedByTheDay) {
    SetTables("1,1", "2,1");
    const std::string today = std::to_string(CommonTools::GetAllDay());
    const std::pair<std::string, std::string> cases[] = {
        {today + "|999", today + "|999"}, {today + "|2", today + "|3"}, {"5|999", today + "|1"}, {"x|y", today + "|1"}};
    // The pref holds "day|count". A count of 999 blocks further coins, while another day's count
    // or unreadable text starts over at 1. The pref changes exactly when a coin was placed, and
    // "c" sorts last here.
    for (const auto& [before, after] : cases) {
        Prefs::SetString(PlayerKey::TodayCoin, before);
        EXPECT_EQ(Contents(*ClassicsLevel().CreatOneLineBlock(1)).ends_with('c'), before != after) << before;
        EXPECT_EQ(Prefs::GetString(PlayerKey::TodayCoin), after);
    }
}

TEST_F(Classic, TheShippedTablesMakeRowsForALongGame) {
    ClassicsLevel rows;
    for (int row = 1; row <= 500; ++row)
        ASSERT_THAT(Contents(rows.CreatOneLineBlock(row).value()), testing::HasSubstr("b")) << row;
}

TEST_F(Classic, ARowEntersEachRoundUntilOneReachesTheBottom) {
    SetTables("9,9", "1,1");
    Start();
    for (int round = 1; round <= 9; ++round) {
        EXPECT_EQ(Game().GridsOfRL(2, 9)->GetBrick()->Hp(), round);
        EXPECT_EQ(Heard(UIEvt::GameOver), 0);
        PassRound();
    }
    // The ninth passed round ends the game, as the loop saw no GameOver after eight.
    EXPECT_EQ(Heard(UIEvt::Warning), 1);
    EXPECT_EQ(Heard(UIEvt::GameOver), 1);
    EXPECT_EQ(State(), "State_CL_Aim");
}

TEST_F(Classic, RowsKeepComingAfterABuffAndStayStrongAfterARollback) {
    SetTables("9,9", "1,1");
    Start();
    Send(SceneEvt::AddBuff, BuffList{});
    EXPECT_EQ(State(), "State_CL_Aim");
    PassRound();
    Send(SceneEvt::PropBackRound, true);
    EXPECT_EQ(Game().RoundCount(), 1);
    PassRound();
    // The rollback took away row 2, but the next row has 3 hit points rather than 2: strength
    // keeps counting although the round count went back to 1.
    EXPECT_EQ(Game().GridsOfRL(2, 1)->GetBrick()->Hp(), 3);
    EXPECT_EQ(Game().GridsOfRL(3, 1)->GetBrick()->Hp(), 1);
}

TEST_F(Classic, TheRowsCounterFollowsTheRoundsAndARollback) {
    SetTables("1,1", "1,1");
    std::vector<int> shown;
    Observer<DataEvt> counter;
    counter.BindEvtN(DataEvt::ClassicsFallRow, [&](const EventArgs& args) { shown.push_back(args.Get<int>(0)); });
    GlobalData::Instance().subject.Register(counter);
    Start();
    PassRound();
    PassRound();
    Send(SceneEvt::PropBackRound, true);
    EXPECT_THAT(shown, testing::ElementsAre(1, 2, 3, 2));
    // The subject outlives this test, so the local observer has to leave it first.
    GlobalData::Instance().subject.Unregister(counter);
}

TEST_F(Classic, LeavingStoresOnlyABetterScore) {
    // One passed round scores 2. Keeping "12" shows that scores compare as numbers, since as text
    // "2" would rank higher; unreadable text gives way to the new score.
    for (const auto& [before, after] : {std::pair{"2", "2"}, {"12", "12"}, {"1", "2"}, {"junk", "2"}}) {
        GlobalData::UpdateUserData(UserMainKey::ClassicsMode, UserData{UserDataKey::BestScore, before});
        Start();
        PassRound();
        Manager().LeaveGame();
        EXPECT_EQ(GlobalData::GetUserData(UserMainKey::ClassicsMode, UserDataKey::BestScore), after);
    }
}

} // namespace
} // namespace vexa
