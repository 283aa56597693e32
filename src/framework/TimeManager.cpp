#include "framework/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/PlayerKey.h"
#include "net/NetworkManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Time.h"

namespace vexa {
namespace {

/// In double precision: a float holds the seconds of a game that has run for days only to a tenth of a second.
std::int64_t MillisecondsSinceStart() {
    return std::llround(Time::Real() * 1000);
}

/// Whether the device's clock is within some days of this year's `feast`, both ends included.
bool IsAround(DateTime feast, int days) {
    const std::int64_t now = Time::UtcMillis();
    feast.year = DateTime::FromMilliseconds(now).year;
    return std::abs(now - feast.ToMilliseconds()) <= days * kMillisecondsPerDay;
}

} // namespace

bool TimeManager::Init() {
    mStarted = true;
    mLastTick = Time::Real();
    SetServerTime(Time::UtcMillis());
    return true;
}

void TimeManager::Fini() {
    Prefs::SetFloat(PlayerKey::LastOutTimes, static_cast<float>(Time::UtcMillis()));
    mSecondCallBack.clear();
}

void TimeManager::LogicFrame() {
    const double now = Time::Real();
    if (now - mLastTick < 1)
        return;
    mLastTick = now;
    // The game is seen running until now: after a forced stop, the absence begins here rather than at the last quit.
    Prefs::SetFloat(PlayerKey::LastOutTimes, static_cast<float>(Time::UtcMillis()));
    RunCountDowns();
    CheckDayChange();
}

void TimeManager::OnApplicationPause(bool pause) {
    if (!pause)
        CheckDayChange();
}

std::int64_t TimeManager::ServerNow() const {
    return mGameStartUpTime + MillisecondsSinceStart();
}

void TimeManager::SetServerTime(std::int64_t now) {
    mGameStartUpTime = now - MillisecondsSinceStart();
}

bool TimeManager::IsAcrossDay() const {
    if (mLastLoginTime <= 0)
        return false;
    const DateTime login = DateTime::FromMilliseconds(mLastLoginTime);
    const DateTime now = DateTime::FromMilliseconds(ServerNow());
    return now.year > login.year || now.month > login.month || now.day > login.day;
}

void TimeManager::CheckDayChange() {
    if (!IsAcrossDay())
        return;
    mLastLoginTime = 0; // until the reply sets it again
    NetworkManager::Instance().ReloadUserData();
}

void TimeManager::RegistCountDown(Action callback) {
    if (mStarted && callback && !IsRegistered(callback))
        mSecondCallBack.push_back(std::move(callback));
}

void TimeManager::UnRegistCountDown(const Action& callback) {
    std::erase(mSecondCallBack, Action(callback));
}

bool TimeManager::IsRegistered(const Action& callback) const {
    return std::ranges::find(mSecondCallBack, callback) != mSecondCallBack.end();
}

void TimeManager::RunCountDowns() {
    std::erase_if(mSecondCallBack, [](const Action& callback) { return !callback; });
    // Over a copy: a countdown that runs out unregisters itself, and may take others with it.
    for (const Action& callback : std::vector(mSecondCallBack))
        if (IsRegistered(callback))
            Guard(callback);
}

bool TimeManager::IsChristmas() {
    return IsAround({.month = 12, .day = 25, .hour = 5}, 5);
}

bool TimeManager::IsNewYear() {
    return IsAround({.month = 2, .day = 1}, 10);
}

bool TimeManager::IsInChina() {
    return Device::Current().Language().starts_with("zh");
}

} // namespace vexa
