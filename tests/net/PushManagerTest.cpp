#include "net/PushManager.h"

#include "config/CommonTools.h"
#include "platform/engine/Prefs.h"
#include "support/FrameworkTest.h"

namespace vexa {
namespace {

using PushManagerTest = FrameworkTest;

TEST_F(PushManagerTest, TheLengthOfTheAbsencePicksTheExtraBallWindow) {
    SetRows<Record_BackAward>(R"([{"ID":"1","LiveTimeMin":24,"LiveTimeMax":72,"AddAward":2},
                                  {"ID":"2","LiveTimeMin":72,"LiveTimeMax":9000,"AddAward":1000}])");
    const std::int64_t now = CommonTools::LocalNow();
    const std::pair<double, int> cases[] = {{-30, 0}, {23.5, 0}, {24.5, 2}, {71.5, 2}, {72.5, 1000}};
    for (const auto& [hoursAway, windowHours] : cases) {
        Prefs::DeleteKey("AddBallCloseTime");
        Prefs::SetFloat("LastOutTimes", static_cast<float>(now - hoursAway * kMillisecondsPerHour));
        PushManager::Instance().Init();
        EXPECT_EQ(Prefs::GetString("AddBallCloseTime"),
                  windowHours ? std::to_string(now + windowHours * kMillisecondsPerHour) : "")
            << hoursAway;
    }
}

} // namespace
} // namespace vexa
