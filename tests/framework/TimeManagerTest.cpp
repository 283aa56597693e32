/*
 * Tests the time manager against a clock that moves only when told to. Pass skips time and then
 * runs one logic frame, however long the skip was. Covered are the countdowns that tick once a
 * second, the game time that follows the server, the seasons read from the device clock, and the
 * exit time.
 */
#include <gtest/gtest.h>

#include "config/CommonTools.h"
#include "framework/PlayerKey.h"
#include "framework/TimeManager.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

struct TimeManagerTest : testing::Test, Trackable {
    void Pass(double seconds) {
        clock.Skip(seconds);
        time.LogicFrame();
    }
    void Count() { ++ticks; }
    void RunOut() {
        // Removes itself and a later countdown while the manager is going through the list.
        time.UnRegistCountDown({this, &TimeManagerTest::RunOut});
        time.UnRegistCountDown({this, &TimeManagerTest::Never});
    }
    void Never() { ADD_FAILURE() << "an unregistered countdown ran"; }

    Engine engine;
    Clock& clock = Engine::Service<Clock>();
    TimeManager& time = TimeManager::Instance();
    int ticks = 0;
};

TEST_F(TimeManagerTest, TicksAtMostOnceASecondWithoutCatchingUp) {
    // Registered before Init, which drops it; should it ever run, the test fails.
    time.RegistCountDown({this, &TimeManagerTest::Never});
    time.Init();
    time.RegistCountDown({this, &TimeManagerTest::Count});
    time.RegistCountDown({this, &TimeManagerTest::Count});
    // Count is registered twice but ticks once. After 0.75 + 0.25 seconds the first tick is due;
    // 3.5 seconds give one tick, not three, and the half second left over is lost, so the next
    // tick needs a full second again. These fractions are exact in binary, so the sums reach 1
    // exactly.
    for (const auto& [seconds, expected] : {std::pair{0.75, 0}, {0.25, 1}, {3.5, 2}, {0.75, 2}, {0.25, 3}}) {
        Pass(seconds);
        EXPECT_EQ(ticks, expected);
    }
}

TEST_F(TimeManagerTest, ACountdownThatRunsOutCostsTheNextOneNoTick) {
    time.Init();
    time.RegistCountDown({this, &TimeManagerTest::RunOut});
    time.RegistCountDown({this, &TimeManagerTest::Count});
    time.RegistCountDown({this, &TimeManagerTest::Never});
    Pass(1);
    // RunOut leaves the list during the tick, and Count, right behind it, must be neither skipped
    // nor called twice.
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeManagerTest, TheGameClockFollowsTheBackendAndNotTheDevice) {
    // Lets time run before Init, so the game clock cannot rely on starting at zero. Until a server
    // time arrives it equals the device's time.
    Pass(5);
    time.Init();
    EXPECT_EQ(CommonTools::ServerNow(), CommonTools::LocalNow());

    const std::int64_t midnight = 20'000 * kMillisecondsPerDay;
    time.SetServerTime(midnight - 2000);
    // Sets the device back to 0, which must not move the game clock: it stays two seconds before
    // day 20,000 and reaches it after Pass(2).
    clock.SetUtcMillis(0);
    EXPECT_EQ(CommonTools::GetAllDay(), 19'999);
    Pass(2);
    EXPECT_EQ(CommonTools::GetAllDay(), 20'000);
    // It is now exactly midnight, and both ends of the range are exclusive.
    EXPECT_TRUE(CommonTools::CheckInTime(midnight - 1, midnight + 1));
    EXPECT_FALSE(CommonTools::CheckInTime(midnight, midnight + 1));
    EXPECT_FALSE(CommonTools::CheckInTime(midnight - 1, midnight));
}

TEST_F(TimeManagerTest, TheGameClockKeepsItsMillisecondsAfterDaysOfRunning) {
    time.Init();
    // Ten days are 864,000 seconds, where neighbouring float values lie 1/16 second apart. Uptime
    // kept in a float would lose the 17 milliseconds added below.
    Pass(10.0 * kMillisecondsPerDay / kMillisecondsPerSecond);
    const std::int64_t noon = 20'000 * kMillisecondsPerDay + kMillisecondsPerDay / 2;
    time.SetServerTime(noon);
    Pass(0.017);
    EXPECT_EQ(CommonTools::ServerNow(), noon + 17);
}

TEST_F(TimeManagerTest, SeasonsIncludeBothEnds) {
    const struct {
        DateTime time;
        bool christmas, newYear;
    } cases[] = {
        {{2026, 12, 20, 4, 59, 59, 999}, false, false},
        {{2026, 12, 20, 5}, true, false},
        {{2026, 12, 30, 5}, true, false},
        {{2026, 12, 30, 5, 0, 0, 1}, false, false},
        {{2027, 1, 22}, false, true},
        {{2027, 2, 11}, false, true},
        {{2027, 2, 11, 0, 0, 0, 1}, false, false},
    };
    for (const auto& [date, christmas, newYear] : cases) {
        // Seasons go by the device clock. Christmas runs from 20 December 5:00 to 30 December 5:00
        // and the new year ends on 11 February 0:00; one millisecond outside is already too far.
        clock.SetUtcMillis(date.ToMilliseconds());
        EXPECT_EQ(TimeManager::IsChristmas(), christmas) << date.ToString();
        EXPECT_EQ(TimeManager::IsNewYear(), newYear) << date.ToString();
    }
}

TEST_F(TimeManagerTest, StoresTheExitTimeEvenWithoutInit) {
    time.Fini();
    // Preferences hold a float, which cannot represent so large a count of milliseconds exactly,
    // so the expected value is rounded in the same way.
    EXPECT_EQ(Prefs::GetFloat(PlayerKey::LastOutTimes), static_cast<float>(Clock::kDefaultUtcMillis));
}

} // namespace
} // namespace vexa
