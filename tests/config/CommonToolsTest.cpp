#include <gmock/gmock.h>

#include "config/CommonTools.h"
#include "config/LevelData.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Award = std::vector<AwardItem>;
using CommonToolsTest = FrameworkTest;

TEST(AwardTextTest, RepeatsAreAddedToTheFirstOfTheirKind) {
    const std::pair<const char*, Award> cases[] = {
        {"", {}},
        {"1003:1,1001:500,1003: +2", {{"1003", 3}, {"1001", 500}}},
        {"1001:1:ignored, 1001:2", {{"1001", 1}, {" 1001", 2}}},
        {"1001:2147483647,1001:5", {{"1001", INT32_MAX}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CommonTools::AnalysisAward(text), expected) << text;
    for (const char* text : {"1001", "1001:", "1001:1,", "1001:1.5"})
        EXPECT_THROW(CommonTools::AnalysisAward(text), std::invalid_argument) << text;
}

TEST(TimeTextTest, RemainingHoursDoNotWrapAndNeverGoNegative) {
    for (const auto& [time, text] :
         {std::pair{-5000, "0:00:00"}, {5000, "0:00:05"}, {3'599'999, "0:59:59"}, {90'061'000, "25:01:01"}})
        EXPECT_EQ(CommonTools::FormaRemaintTime(time), text);
    EXPECT_EQ(CommonTools::ConversionTimeStamp(1'709'251'198'999), "2024/02/29 23:59:58");
}

TEST(DefaultLanguageTest, GoesByTheStartOfTheDevicesCode) {
    const std::pair<const char*, LanType> cases[] = {
        {"zh-TW", LanType::Chinese},      {"de_AT", LanType::Deutsch}, {"es", LanType::Elespanol},
        {"in", LanType::Bahasaindonesia}, {"id", LanType::English},    {"DE", LanType::English},
        {"", LanType::English},
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(CommonTools::DefaultLan(code), language) << code;
}

TEST_F(CommonToolsTest, StarsComeFromTheRowOrElseFromTheBricks) {
    SetRows<Record_Level>(
        R"([{"ID": "1"}, {"ID": "2", "OneStarScore": 50, "TwoStarScore": 10, "ThreeStarScore": 40}])");
    const auto brick = std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Normal, .mHp = 5});
    const auto iron = std::make_shared<BlockData>(BlockData{.mBlockType = BlockType::Iron});
    const LevelData level{
        .mBlockDatas = {{brick, brick, iron}, {brick, std::make_shared<BlockData>(), brick}, {nullptr}}};
    EXPECT_EQ(CommonTools::AllHpBrickOfLevel(level), 4);
    EXPECT_EQ(CommonTools::GoalScoreOfLevel(level, "1"), 120);
    EXPECT_EQ(CommonTools::GoalScoreOfLevel(level, "2"), 40);

    for (const auto& [score, stars] : {std::pair{29, 0}, {30, 1}, {89, 1}, {90, 2}, {119, 2}, {120, 3}})
        EXPECT_EQ(CommonTools::StarsOfScore("1", score, 120), stars) << score;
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
    EXPECT_THAT(picks, testing::Each(testing::Gt(150)));
    EXPECT_EQ(CommonTools::Random(list, 9), list);
}

TEST_F(CommonToolsTest, JsonThatDoesNotFitIsLoggedAndGivesNone) {
    EXPECT_EQ(CommonTools::Deserialization<AwardItem>(R"({"PROPID": "69", "propNum": 2})"), (AwardItem{"69", 2}));
    EXPECT_EQ(CommonTools::Deserialization<AwardItem>("{"), std::nullopt);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("数据反序列化错误 ")));
}

} // namespace
} // namespace vexa
