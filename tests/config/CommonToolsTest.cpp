/*
 * Checks the shared helpers that parse and credit awards, format times and texts, choose a
 * language, and work out stars, achievements and random subsets. The plain tests need only their
 * input, while those on the fixture first replace table rows with SetRows or change the player's
 * record through GlobalData, then call the helper. Errors that a helper logs rather than throws
 * are read back from the fixture's log.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "config/CommonTools.h"
#include "config/LevelData.h"
#include "data/GlobalData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Award = std::vector<AwardItem>;

struct CommonToolsTest : FrameworkTest {
    CommonToolsTest() { AddModule(GlobalData::Instance()); }
};

TEST(AwardTextTest, RepeatsAreAddedToTheFirstOfTheirKind) {
    // A count may have a space and a plus sign before it, so 1 and " +2" make 3. A space before an
    // ID is kept, which makes " 1001" another kind. Anything after a second colon is dropped, and
    // a sum past INT32_MAX stays at that value.
    const std::pair<const char*, Award> cases[] = {
        {"", {}},
        {"1003:1,1001:500,1003: +2", {{"1003", 3}, {"1001", 500}}},
        {"1001:1:ignored, 1001:2", {{"1001", 1}, {" 1001", 2}}},
        {"1001:2147483647,1001:5", {{"1001", INT32_MAX}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CommonTools::AnalysisAward(text), expected) << text;
    // An empty entry after a trailing comma is an error, although a wholly empty text is a valid
    // award of nothing.
    for (const char* text : {"1001", "1001:", "1001:1,", "1001:1.5"})
        EXPECT_THROW(CommonTools::AnalysisAward(text), std::invalid_argument) << text;
}

TEST(TimeTextTest, RemainingHoursDoNotWrapAndNeverGoNegative) {
    // Times are in milliseconds and the fraction of a second is cut off, not rounded: 3,599,999 is
    // still 59:59. Hours run past a day, so 90,061 seconds give 25:01:01.
    for (const auto& [time, text] :
         {std::pair{-5000, "0:00:00"}, {5000, "0:00:05"}, {3'599'999, "0:59:59"}, {90'061'000, "25:01:01"}})
        EXPECT_EQ(CommonTools::FormaRemaintTime(time), text);
    EXPECT_EQ(CommonTools::ConversionTimeStamp(1'709'251'198'999), "2024/02/29 23:59:58");
}

TEST(TimeTextTest, TheZoneIsNamedByItsWholeHours) {
    const Engine engine;
    Engine::Service<Clock>().UseSystemTime(); // a simulated clock is always in UTC
    const char* const before = std::getenv("TZ");
    // A copy is needed because setenv may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";
    // In the POSIX form the offset counts westwards: "IST-5:30" is five and a half hours ahead of UTC.
    for (const auto& [zone, text] :
         {std::pair{"UTC0", "GMT"}, {"IST-5:30", "GMT+5"}, {"EST5", "GMT-5"}, {"NST3:30", "GMT-3"}}) {
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ; the call after the loop does the same for
        // the restored value.
        tzset();
        EXPECT_EQ(CommonTools::TimeZoneStr(), text) << zone;
    }
    // A variable that was absent is removed again, since an empty TZ is not the same as none.
    before ? setenv("TZ", kept.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST(DefaultLanguageTest, GoesByTheStartOfTheDevicesCode) {
    // The match is case-sensitive, and a code that matches nothing gives English: so "DE" does,
    // and "id" too, as Indonesian is known here by "in".
    const std::pair<const char*, LanType> cases[] = {
        {"zh-TW", LanType::Chinese},      {"de_AT", LanType::Deutsch}, {"es", LanType::Elespanol},
        {"in", LanType::Bahasaindonesia}, {"id", LanType::English},    {"DE", LanType::English},
        {"", LanType::English},
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(CommonTools::DefaultLan(code), language) << code;
}

TEST_F(CommonToolsTest, AnAwardIsCreditedByKindPastAnUnknownItem) {
    SetRows<Record_Prop>(R"([{"ID": "coin", "Type": 1}, {"ID": "prop", "Type": 2}, {"ID": "ball", "Type": 3},
                             {"ID": "lines", "Type": 4}, {"ID": "effect", "Type": 5}])");
    const int coins = GlobalData::Coins();
    // The text is parsed as a whole before anything is credited: the 5 coins ahead of the
    // malformed entry must not arrive, or the balance below would be up by 35 instead of 30.
    EXPECT_THROW(CommonTools::DispenseAward("coin:5,prop"), std::invalid_argument);
    CommonTools::DispenseAward("coin:30,ghost:1,prop:2,ball:1,lines:1,effect:1");
    EXPECT_EQ(GlobalData::Coins(), coins + 30);
    EXPECT_EQ(GlobalData::PropCount("prop"), 2);
    EXPECT_EQ(GlobalData::PropCount("lines"), 0);
    EXPECT_TRUE(GlobalData::isHasBall("ball"));
    EXPECT_TRUE(GlobalData::HasBrokenEffect("effect"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ghost")));
}

TEST_F(CommonToolsTest, APropCanBeUsedWhenOwnedOrAffordable) {
    SetRows<Record_Prop>(R"([{"ID": "dear", "BuyCost": 101}, {"ID": "fair", "BuyCost": 100}])");
    // Brings the balance to exactly 100 whatever it was, so that a price of 100 is just affordable
    // and 101 is not.
    GlobalData::AddCoin(100 - GlobalData::Coins());
    EXPECT_TRUE(CommonTools::CanUseProp("fair"));
    EXPECT_FALSE(CommonTools::CanUseProp("dear"));
    EXPECT_FALSE(CommonTools::CanUseProp("ghost"));
    GlobalData::AddProp("dear", 1);
    EXPECT_TRUE(CommonTools::CanUseProp("dear"));
}

TEST_F(CommonToolsTest, AchievementsCountPassedAndPerfectLevels) {
    for (const int stars : {3, 1, 3})
        GlobalData::OpenLevel(stars);
    // Starts at a value no count can have, to show that the helper writes it. It is written when
    // the goal is missed as well.
    int count = -1;
    EXPECT_TRUE(CommonTools::CheckAchiGoal(AchiType::PassLevelNum, 3, count));
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(CommonTools::CheckAchiGoal(AchiType::AllStarNum, 3, count));
    EXPECT_EQ(count, 2);
    // An unknown type fails even though its count of 0 would meet a goal of 0.
    EXPECT_FALSE(CommonTools::CheckAchiGoal(static_cast<AchiType>(9), 0, count));
    EXPECT_EQ(count, 0);
}

TEST_F(CommonToolsTest, TextsFallBackToTheKeyButNeverToAnotherLanguage) {
    SetRows<Record_Language>(R"([{"ID": "Key", "English": "{1} of {0} {2} {", "German": ""}])");
    GlobalData::SetCurrentLan(LanType::English);
    // Inserted text is not scanned again: the "{1}" put in for {0} stays as it is. So do {2},
    // which has no argument, and the unclosed brace.
    EXPECT_EQ(CommonTools::FormatLan("Key", "{1}", 3), "3 of {1} {2} {");
    EXPECT_EQ(CommonTools::FormatLan("Other"), "Other");
    GlobalData::SetCurrentLan(LanType::Deutsch);
    EXPECT_EQ(CommonTools::FormatLan("Key"), "");
}

TEST_F(CommonToolsTest, TheDayOfPlayNeedsAReadableCreationTime) {
    // The first day lasts until a full day has passed: one millisecond short of it is day 1,
    // exactly a day is day 2. The clock must not move on between here and the check, as the first
    // case has only that millisecond to spare.
    const std::pair<std::string, int> cases[] = {
        {std::to_string(CommonTools::ServerNow() - kMillisecondsPerDay + 1), 1},
        {std::to_string(CommonTools::ServerNow() - kMillisecondsPerDay), 2},
        {"", -1},
        {"soon", -1},
    };
    for (const auto& entry : cases) {
        GlobalData::SafeModifyValue([&](GameRecord& record) { record.CreateTime = entry.first; });
        EXPECT_EQ(CommonTools::GetInDay(), entry.second) << entry.first;
    }
}

TEST_F(CommonToolsTest, StarsComeFromTheRowOrElseFromTheBricks) {
    // Row 1 names no scores, so its stars depend on the goal passed in. Row 2 has its scores out
    // of order on purpose of the check for 45 below.
    SetRows<Record_Level>(
        R"([{"ID": "1"}, {"ID": "2", "OneStarScore": 50, "TwoStarScore": 10, "ThreeStarScore": 40}])");
    const auto brick = std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Normal, .mHp = 5});
    const auto iron = std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Iron});
    // The rows differ in length and include a default block and a null cell, neither of which may
    // be counted. Iron is left out too, which leaves the four normal bricks.
    const LevelData level{
        .mBlockDatas = {{brick, brick, iron}, {brick, std::make_shared<BlockData>(), brick}, {nullptr}}};
    EXPECT_EQ(CommonTools::AllHpBrickOfLevel(level), 4);
    EXPECT_EQ(CommonTools::GoalScoreOfLevel(level, "1"), 120);
    EXPECT_EQ(CommonTools::GoalScoreOfLevel(level, "2"), 40);

    // With a goal of 120 the stars come at a quarter, three quarters and the whole of it: 30, 90
    // and 120.
    for (const auto& [score, stars] : {std::pair{29, 0}, {30, 1}, {89, 1}, {90, 2}, {119, 2}, {120, 3}})
        EXPECT_EQ(CommonTools::StarsOfScore("1", score, 120), stars) << score;
    // Each score reached counts for one star, whatever the order: 45 reaches 10 and 40 but not 50.
    EXPECT_EQ(CommonTools::StarsOfScore("2", 45, 120), 2);
    EXPECT_EQ(CommonTools::StarsOfScore("3", 999, 120), 0);
}

TEST_F(CommonToolsTest, ARandomSubsetKeepsItsOrderAndCanHoldAnyItem) {
    const std::vector<int> list{0, 1, 2, 3, 4};
    std::array<int, 5> picks{};
    for (int draw = 0; draw < 500; ++draw) {
        const std::vector<int> subset = CommonTools::Random(list, 2);
        ASSERT_EQ(subset.size(), 2U);
        ASSERT_LT(subset[0], subset[1]);
        for (const int item : subset)
            ++picks[item];
    }
    // Each item is expected 500 * 2 / 5 = 200 times, so 150 leaves ample room for chance.
    EXPECT_THAT(picks, testing::Each(testing::Gt(150)));
    EXPECT_EQ(CommonTools::Random(list, 9), list);
}

TEST_F(CommonToolsTest, JsonThatDoesNotFitIsLoggedAndGivesNone) {
    EXPECT_EQ(CommonTools::Deserialization<AwardItem>(R"({"PROPID": "69", "propNum": 2})"), (AwardItem{"69", 2}));
    EXPECT_EQ(CommonTools::Deserialization<AwardItem>("{"), std::nullopt);
    // A single error means that the readable text before it logged nothing.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("数据反序列化错误 ")));
}

} // namespace
} // namespace vexa
