/*
 * Feeds answers to gift codes into the receiver and checks what reaches the player's record, and
 * when. Levels are set as soon as the answer arrives, while coins wait in the record until Credit
 * is called, which lets an open screen show the reward first. If no screen is listening, the coins
 * are paid on arrival.
 */
#include "ui/home/settings/GiftCodes.h"

#include <gmock/gmock.h>

#include "support/PlayerTest.h"

namespace vexa {
namespace {

class GiftCodesTest : public PlayerTest {
protected:
    /// Stands in for a settings screen that is open.
    struct Screen : Trackable {
        // Keeps the states in order of arrival, so a test sees both their values and how many
        // answers came.
        std::vector<int> states;
        void Heard(int state) { states.push_back(state); }
    };

    // Item 1001 is worth 500 coins. Item 1010 moves the player to level 20, and its "commond" is
    // the number of stars given to each level before that.
    static constexpr const char* kCoinsAndLevels =
        R"({"state": 0, "reward": [{"itemid": "1001", "value": 500, "commond": ""},
                                   {"itemid": "1010", "value": 20, "commond": "3"}]})";
};

TEST_F(GiftCodesTest, AGrantedRewardSetsTheLevelsAtOnceAndCreditsTheCoinsOnce) {
    ReachLevel(12);
    Screen screen;
    GiftCodes::Get().Answered = {&screen, &Screen::Heard};
    GiftCodes::Get().Receive(kCoinsAndLevels);
    EXPECT_EQ(screen.states, std::vector<int>{0});
    EXPECT_EQ(GlobalData::CurrentLevel(), 20);
    EXPECT_EQ(GlobalData::GetLevelStar(19), 3);
    EXPECT_EQ(GlobalData::Coins(), 0);

    // Clears what was reported so far, so the single action found below comes from the two Credit
    // calls: the second one neither pays nor reports again.
    Forget();
    GiftCodes::Credit();
    GiftCodes::Credit();
    EXPECT_EQ(GlobalData::Coins(), 500);
    EXPECT_EQ(Names("action"), "doActivityCode");
}

TEST_F(GiftCodesTest, ARewardShownWhenTheGameStopsIsPartOfTheSavedRecordAndPaysOnceAfterTheStart) {
    Screen screen;
    GiftCodes::Get().Answered = {&screen, &Screen::Heard};
    GiftCodes::Get().Redeem("SPRING");
    GiftCodes::Get().Receive(kCoinsAndLevels, "SPRING");
    // What the account store keeps, read back as a start after a kill would.
    const std::string saved = ToJsonText(GlobalData::Record());
    // The whole record is replaced by what survives as text, so a pending reward that was not
    // saved with it would be lost here.
    GlobalData::SafeModifyValue([&](GameRecord& record) { record = FromJsonText<GameRecord>(saved); });
    ASSERT_TRUE(GlobalData::GiftCodeReward());
    // Both lines are still pending, although the level line has already taken effect.
    EXPECT_EQ(GiftCodes::Pending().size(), 2U);
    EXPECT_EQ(GlobalData::CurrentLevel(), 20);

    Forget();
    GiftCodes::Credit();
    GiftCodes::Credit();
    EXPECT_EQ(GlobalData::Coins(), 500);
    EXPECT_FALSE(GlobalData::GiftCodeReward());
    EXPECT_THAT(Bodies("action", "doActivityCode"), testing::HasSubstr(R"("activityCode":"SPRING")"));
}

TEST_F(GiftCodesTest, AnAnswerThatFindsNoScreenIsCreditedOnArrival) {
    {
        // The screen is destroyed at the end of this block while Answered still names it. The
        // receiver has to notice that and not call into it.
        Screen gone;
        GiftCodes::Get().Answered = {&gone, &Screen::Heard};
    }
    GiftCodes::Get().Receive(kCoinsAndLevels);
    EXPECT_EQ(GlobalData::Coins(), 500);
    EXPECT_TRUE(GiftCodes::Pending().empty());
}

TEST_F(GiftCodesTest, ARefusalOrAnOddLineCreditsNothing) {
    Screen screen;
    GiftCodes::Get().Answered = {&screen, &Screen::Heard};
    GiftCodes::Get().Receive(R"({"state": 3, "reward": [{"itemid": "1001", "value": 500}]})");
    // The three lines are an unknown item, a negative amount and a star count that is not a
    // number. Each is passed over, yet the answer itself still reaches the screen with state 0.
    GiftCodes::Get().Receive(R"({"state": 0, "reward": [{"itemid": "9999", "value": 5},
                                                        {"itemid": "1001", "value": -50},
                                                        {"itemid": "1010", "value": 4, "commond": "x"}]})");
    GiftCodes::Credit();
    EXPECT_EQ(screen.states, (std::vector<int>{3, 0}));
    EXPECT_EQ(GlobalData::Coins(), 0);
    EXPECT_EQ(GlobalData::CurrentLevel(), 1);
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(GiftCodesTest, ALevelLineOfNoLevelsClearsTheProgress) {
    ReachLevel(8);
    GiftCodes::Get().Receive(R"({"state": 0, "reward": [{"itemid": "1010", "value": 0}]})");
    EXPECT_EQ(GlobalData::CurrentLevel(), 1);
}

} // namespace
} // namespace vexa
