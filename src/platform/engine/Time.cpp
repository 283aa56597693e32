/*
 * Forwards the functions of `Time` to the engine's one Clock service. Game time and the delta move
 * only by frames and skips, while real time and UTC come from the system once UseSystemTime has
 * been called.
 */
#include "platform/engine/Time.h"

#include <cmath>
#include <ctime>

#include "platform/engine/Engine.h"

namespace vexa {
namespace {

double SystemSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

Clock& TheClock() {
    return Engine::Service<Clock>();
}

std::tm LocalTime() {
    const std::time_t seconds = Time::UtcMillis() / 1000;
    std::tm fields{};
    (TheClock().IsSimulated() ? gmtime_r : localtime_r)(&seconds, &fields);
    return fields;
}

} // namespace

void Clock::UseSystemTime() {
    mSimulated = false;
    mSystemStart = SystemSeconds(CLOCK_BOOTTIME);
}

// Shifts the start by the difference: 10 s in, asking for T leaves a start of T - 10000, which
// UtcMillis adds up to T again.
void Clock::SetUtcMillis(std::int64_t millis) {
    mSimulatedUtcAtStart += millis - UtcMillis();
}

// The scale is not applied, and the frame count and delta stay as they are.
void Clock::Skip(double seconds) {
    mGame += seconds;
    mSimulatedReal += seconds;
}

// At 60 frames a second and scale 0.5, game time gains 1/120 s and simulated real time 1/60 s.
void Clock::Advance() {
    ++mFrame;
    const double seconds = 1.0 / mFrameRate;
    mDelta = mScale / float(mFrameRate);
    mGame += seconds * mScale;
    mSimulatedReal += seconds;
}

double Clock::Real() const {
    return mSimulated ? mSimulatedReal.load() : SystemSeconds(CLOCK_BOOTTIME) - mSystemStart;
}

std::int64_t Clock::UtcMillis() const {
    if (mSimulated)
        return mSimulatedUtcAtStart + std::llround(mSimulatedReal * 1000);
    return std::llround(SystemSeconds(CLOCK_REALTIME) * 1000);
}

float Time::Delta() {
    return TheClock().Delta();
}

double Time::Game() {
    return TheClock().Game();
}

double Time::Real() {
    return TheClock().Real();
}

std::int64_t Time::Frame() {
    return TheClock().Frame();
}

std::int64_t Time::UtcMillis() {
    return TheClock().UtcMillis();
}

int Time::ZoneOffsetSeconds() {
    return int(LocalTime().tm_gmtoff);
}

// strftime returns the length without the terminator, which becomes the string's length.
std::string Time::LocalText() {
    const std::tm fields = LocalTime();
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &fields)};
}

void Time::SetScale(float scale) {
    TheClock().SetScale(scale);
}

int Time::TargetFrameRate() {
    return TheClock().TargetFrameRate();
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    TheClock().SetTargetFrameRate(framesPerSecond);
}

} // namespace vexa
