#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace vexa {

/// The clocks as the game reads them.
namespace Time {

/// The length of a frame in seconds. It is fixed by the frame-rate target, so that timers keep step with speeds that
/// are given per frame.
float Delta();
/// The sum of all frames' lengths.
double Game();
/// Seconds since the start; runs on while the application is paused, and never jumps back.
double Real();
/// How many frames have begun.
std::int64_t Frame();
/// The device's clock, in milliseconds since 1970-01-01 UTC.
std::int64_t UtcMillis();
/// How far the device's time zone is ahead of UTC.
int ZoneOffsetSeconds();
/// The device's local date and time as "2026-06-01 14:00:00".
std::string LocalText();

/// Slows or stops game time: from the next frame on, `Delta` is multiplied by this.
void SetScale(float scale);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

} // namespace Time

/// The engine service behind `Time`. It is simulated, moving only by frames and skips, until a host asks for the
/// system's time. A simulated clock lives in the zone UTC.
class Clock {
public:
    /// Where a simulated clock starts: noon of Monday 2026-06-01.
    static constexpr std::int64_t kDefaultUtcMillis = 1'780'315'200'000;

    void UseSystemTime();
    bool IsSimulated() const { return mSimulated; }
    /// Sets the simulated device clock; real time is not affected.
    void SetUtcMillis(std::int64_t millis);
    /// Moves every simulated clock forward without running frames.
    void Skip(double seconds);
    /// Begins a frame.
    void Advance();

    void SetScale(float scale) { mScale = scale; }
    float Delta() const { return mDelta; }
    double Game() const { return mGame; }
    std::int64_t Frame() const { return mFrame; }
    int TargetFrameRate() const { return mFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { mFrameRate = framesPerSecond > 0 ? framesPerSecond : 1; }
    /// These two may be read from any thread.
    double Real() const;
    std::int64_t UtcMillis() const;

private:
    bool mSimulated = true;
    int mFrameRate = 60;
    float mDelta = 1.f / 60;
    float mScale = 1;
    double mGame = 0;
    std::int64_t mFrame = 0;
    double mSystemStart = 0;
    std::atomic<double> mSimulatedReal = 0;
    std::atomic<std::int64_t> mSimulatedUtcAtStart = kDefaultUtcMillis;
};

} // namespace vexa
