#pragma once

#include <cstdint>
#include <vector>

#include "framework/DateTime.h"
#include "framework/SubModule.h"

namespace vexa {

/// Keeps the game's clock, calls the one-second countdowns, and has the day's data fetched again at midnight UTC.
///
/// The clock starts from the device's, is set by the backend's replies, and in between runs on real time, so that
/// changing the device's clock does not move it. Stamps are milliseconds since 1970-01-01 UTC.
class TimeManager : public SubModule<TimeManager> {
public:
    bool Init() override;
    void Fini() override;
    bool IsInited() const override { return true; }
    void LogicFrame() override;
    void OnApplicationPause(bool pause) override;

    std::int64_t ServerNow() const;
    void SetServerTime(std::int64_t now);
    /// What the game's clock read when the program started.
    std::int64_t GameStartUpTime() const { return mGameStartUpTime; }

    /// When the day's user data was fetched. While it is 0, no change of day is looked for.
    std::int64_t LastLoginTime() const { return mLastLoginTime; }
    void SetLastLoginTime(std::int64_t time) { mLastLoginTime = time; }
    bool IsAcrossDay() const;

    /// The callback is called whenever at least another second of real time has passed; missed seconds are not made up.
    /// Registering it again, or before Init, changes nothing.
    void RegistCountDown(Action callback);
    void UnRegistCountDown(const Action& callback);

    /// These go by the device's clock and language.
    static bool IsChristmas();
    static bool IsNewYear();
    static bool IsInChina();

private:
    friend class Singleton<TimeManager>;
    TimeManager() = default;

    bool IsRegistered(const Action& callback) const;
    void RunCountDowns();
    void CheckDayChange();

    std::vector<Action> mSecondCallBack;
    bool mStarted = false;
    double mLastTick = 0;
    std::int64_t mGameStartUpTime = 0;
    std::int64_t mLastLoginTime = 0;
};

} // namespace vexa
