/*
 * Checks the arithmetic behind the event screens, then opens the chest panel in a running UI with
 * no chest won. Bar widths, the choice of chest and the drawing of coins are called as plain
 * functions, so those cases need no panel.
 */
#include <gmock/gmock.h>

#include "data/GlobalData.h"
#include "events/screens/EventScreens.h"
#include "events/timechest/Activity_TimeChest.h"
#include "events/timechest/UITimeChest.h"
#include "platform/engine/Random.h"
#include "support/ScreenTest.h"

namespace vexa {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST(EventBarTest, FillsToTheNeedAndNoFurther) {
    struct Case {
        int total, need, maxWidth, rounded, cut;
    };
    // Both functions limit the fill to maxWidth and differ only in the fraction: 3 of 8 on 244 is
    // 91.5, which one rounds to 92 and the other cuts to 91.
    const Case cases[] = {
        {0, 12, 244, 0, 0},      // nothing yet
        {6, 12, 244, 122, 122},  // half way
        {50, 12, 244, 244, 244}, // past the need: full, not wider
        {1, 8, 244, 30, 30},     // 30.5 goes to the even 30
        {3, 8, 244, 92, 91},     // 91.5 goes to the even 92; cut, 91
        {5, 0, 118, 118, 118},   // a need of 0 counts as 1
        {1, 3, 246, 82, 82},     // 82.0
        {2, 7, 246, 70, 70},     // 70.29
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventScreens::BarWidth(c.total, c.need, c.maxWidth), c.rounded) << c.total << "/" << c.need;
        EXPECT_EQ(EventScreens::BarWidthCut(c.total, c.need, c.maxWidth), c.cut) << c.total << "/" << c.need;
    }
}

TEST(EventChestTest, ChoosesTheFirstChestNotYetTaken) {
    const std::vector<int> needs{12, 27, 42};
    struct Case {
        int total;
        std::vector<int> taken;
        int number;
        bool ready;
    };
    // Chests are numbered from 1, and 0 means that none is left. Ready tells whether the total
    // reaches the need of that chest, equality included.
    const Case cases[] = {
        {0, {}, 1, false},         // the first, closed
        {30, {}, 1, true},         // two earned: one tap takes the first only
        {30, {1}, 2, true},        // then the second
        {30, {1, 2}, 3, false},    // the third is not earned yet
        {60, {2, 1, 3}, 0, false}, // all taken, in any order
        {12, {2}, 1, true},        // exactly the need
    };
    for (const Case& c : cases) {
        const EventScreens::ChestChoice choice = EventScreens::ChooseChest(needs, c.total, c.taken);
        EXPECT_EQ(choice.number, c.number) << c.total;
        EXPECT_EQ(choice.ready, c.ready) << c.total;
    }
}

struct TimeChestBoxesTest : FrameworkTest {};

TEST_F(TimeChestBoxesTest, DrawsEachItemsCountWithinItsRange) {
    Random::Seed(7);
    EXPECT_THAT(DrawBoxCoins("9:50-50"), ElementsAre(50, 50, 50, 50, 50, 50, 50, 50, 50));

    // An item reads count:min-max, and the boxes follow in the order of the items. 6 + 2 + 1 gives
    // nine, with the last at index 8.
    const std::vector<int> coins = DrawBoxCoins("6:10-20,2:30-50,1:100-100");
    ASSERT_THAT(coins, SizeIs(9));
    for (size_t i = 0; i < 6; ++i)
        EXPECT_TRUE(coins[i] >= 10 && coins[i] <= 20) << coins[i];
    EXPECT_TRUE(coins[6] >= 30 && coins[6] <= 50);
    EXPECT_EQ(coins[8], 100);
}

TEST_F(TimeChestBoxesTest, LeavesOutWhatItCannotRead) {
    EXPECT_THAT(DrawBoxCoins(""), IsEmpty());
    // A reversed range, a count that is no number, a missing range and one with three parts are
    // each skipped. A bad item does not spoil its neighbours, as the next line shows.
    EXPECT_THAT(DrawBoxCoins("3:5-1,x:1-2,2:7,4:1-2-3"), IsEmpty());
    EXPECT_THAT(DrawBoxCoins("2:9-9,bad"), Each(9));
}

struct TimeChestClaimTest : ScreenTest {};

TEST_F(TimeChestClaimTest, WithoutAWonChestItSaysSoAndPaysNothing) {
    const int coins = GlobalData::Coins();
    UIManager::OpenUI("UITCCompletePanel");
    RunSeconds(1);
    ASSERT_NE(UIManager::GetPanelScript<UITCCompletePanel>(), nullptr);
    EXPECT_THAT(log.errors, Contains(HasSubstr("获取宝箱数据失败")));
    // Coins are compared only after the panel has closed, so a payment made on closing would be
    // noticed too.
    UIManager::HideUI<UITCCompletePanel>();
    RunSeconds(1);
    EXPECT_EQ(GlobalData::Coins(), coins);
}

} // namespace
} // namespace vexa
