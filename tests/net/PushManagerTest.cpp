/*
 * Checks how the time since the player last left picks a row of the return award table, how that
 * row sets the end of the extra ball window, and that one absence pays its reward once.
 */
#include "net/PushManager.h"

#include "config/CommonTools.h"
#include "config/TableManager.h"
#include "data/GlobalData.h"
#include "platform/engine/Prefs.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using PushManagerTest = FrameworkTest;

TEST_F(PushManagerTest, TheLengthOfTheAbsencePicksTheExtraBallWindowWhichOneAbsencePaysOnce) {
    SetRows<Record_BackAward>(R"([{"ID":"1","LiveTimeMin":24,"LiveTimeMax":72,"AddAward":2},
                                  {"ID":"2","LiveTimeMin":72,"LiveTimeMax":9000,"AddAward":1000}])");
    const std::int64_t now = CommonTools::LocalNow();
    // Each limit is tried half an hour to either side: 23.5 hours gives nothing and 24.5 gives two
    // hours. An absence of -30 hours, as after a clock set back, gives nothing.
    const std::pair<double, int> cases[] = {{-30, 0}, {23.5, 0}, {24.5, 2}, {71.5, 2}, {72.5, 1000}};
    for (const auto& [hoursAway, windowHours] : cases) {
        Prefs::DeleteKey("AddBallCloseTime");
        GlobalData::SafeModifyValue([](GameRecord& record) { record.returnAwardAbsence.reset(); });
        // The time is stored as a float, which near 1.78e12 milliseconds moves in steps of
        // 131,072, about two minutes. The half hour around each limit is wide enough to absorb
        // that.
        Prefs::SetFloat("LastOutTimes", static_cast<float>(now - hoursAway * kMillisecondsPerHour));
        PushManager::Instance().Init();
        EXPECT_EQ(Prefs::GetString("AddBallCloseTime"),
                  windowHours ? std::to_string(now + windowHours * kMillisecondsPerHour) : "")
            << hoursAway;
        // An absence without a window tries row 2, which must then refuse to pay.
        const auto* reward = TableManager::GetRecord<Record_BackAward>(windowHours == 2 ? "1" : "2");
        EXPECT_EQ(PushManager::Instance().PayReturnReward(*reward), windowHours > 0) << hoursAway;
        // A start that finds the same absence, as after a forced stop or a clock moved back, pays nothing again.
        PushManager::Instance().Init();
        EXPECT_FALSE(PushManager::Instance().PayReturnReward(*reward)) << hoursAway;
    }
}

} // namespace
} // namespace vexa
