// The sign-in's week strip, read from the backend's count of days signed: the week that holds today, each day in its
// own place, so that claiming a day moves no tile.

#include "config/CommonTools.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "platform/widgets/Label.h"
#include "support/ScreenTest.h"
#include "ui/shop/sign/UISignItem.h"
#include "ui/shop/sign/UISignPanel.h"

namespace vexa {
namespace {

struct StripCase {
    int signTimes;
    bool pending;
    int canSignDay;
    std::array<int, 7> shownDays;
    int todayCell; // 1 to 7; 0 when today is not on the strip
};

class SignStripTest : public ScreenTest, public testing::WithParamInterface<StripCase> {};

TEST_P(SignStripTest, ShowsTheWeekAroundToday) {
    const StripCase& strip = GetParam();
    GlobalData::UpdateUserData(UserMainKey::Sign, {UserData{UserDataKey::SignTimes, std::to_string(strip.signTimes)},
                                                   UserData{UserDataKey::LastSignTime, "1780300000000"},
                                                   UserData{UserDataKey::IfSign, strip.pending ? "0" : "true"}});
    UIManager::OpenUI("UISignPanel");
    RunSeconds(0.5);

    auto* panel = UIManager::GetPanelScript<UISignPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CanSignDay(), strip.canSignDay);
    const auto cells = panel->Object().GetAllInTree<UISignItem>();
    ASSERT_EQ(cells.size(), 7u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->ShownDay(), strip.shownDays[i]) << "cell " << i + 1;
        EXPECT_EQ(cells[i]->DayOfWeek(), int(i) + 1) << "cell " << i + 1;
        const std::string today = CommonTools::FormatLan("UI_SignIn_Text9");
        EXPECT_EQ(cells[i]->Object().Find("dayName")->Get<Label>()->Text() == today, strip.todayCell == int(i) + 1)
            << "cell " << i + 1;
    }
}

// Pending or signed, today keeps its tile; a week signed through shows itself until the next day's claim.
INSTANTIATE_TEST_SUITE_P(Counts, SignStripTest,
                         testing::Values(StripCase{0, true, 1, {1, 2, 3, 4, 5, 6, 7}, 1},
                                         StripCase{1, false, 0, {1, 2, 3, 4, 5, 6, 7}, 1},
                                         StripCase{3, false, 0, {1, 2, 3, 4, 5, 6, 7}, 3},
                                         StripCase{3, true, 4, {1, 2, 3, 4, 5, 6, 7}, 4},
                                         StripCase{7, false, 0, {1, 2, 3, 4, 5, 6, 7}, 7},
                                         StripCase{7, true, 8, {8, 9, 10, 11, 12, 13, 14}, 1},
                                         StripCase{90, true, 91, {85, 86, 87, 88, 89, 90, 91}, 7},
                                         StripCase{91, false, 0, {85, 86, 87, 88, 89, 90, 91}, 7},
                                         StripCase{91, true, 85, {85, 86, 87, 88, 89, 90, 91}, 1}));

TEST(SignReply, CreditsTheDayTheStripShowed) {
    EXPECT_EQ(UISignPanel::SignedDayOfCount(1), 1);
    EXPECT_EQ(UISignPanel::SignedDayOfCount(91), 91);
    EXPECT_EQ(UISignPanel::SignedDayOfCount(92), 85);
}

} // namespace
} // namespace vexa
