#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vexa {

inline constexpr std::int64_t kMillisecondsPerSecond = 1000;
inline constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
inline constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
inline constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

/// A time stamp taken apart into calendar fields. It knows nothing of time zones. Months and days count from 1.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// Stamps count from 1970-01-01 00:00.
    static DateTime FromMilliseconds(std::int64_t stamp);
    std::int64_t ToMilliseconds() const;

    /// Midnight of the same day.
    DateTime Date() const { return {year, month, day}; }
    /// "yyyy/MM/dd HH:mm:ss"
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace vexa
