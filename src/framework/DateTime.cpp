/*
 * Splits a stamp into a day and the time within it, and joins the two again by counting days from
 * 1970.
 */
#include "framework/DateTime.h"

#include <chrono>

#include <fmt/core.h>

namespace vexa {

DateTime DateTime::FromMilliseconds(std::int64_t stamp) {
    const std::chrono::sys_time<std::chrono::milliseconds> time{std::chrono::milliseconds(stamp)};
    // Rounding down, not toward zero, keeps the clock fields non-negative before 1970: -1 gives
    // 1969/12/31 23:59:59 and 999 ms.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

std::int64_t DateTime::ToMilliseconds() const {
    // A day past the month's end rolls over, 2023/2/30 counting as 2 March, but the month must be
    // 1 to 12.
    const std::chrono::sys_days midnight = std::chrono::year(year) / month / day;
    return midnight.time_since_epoch().count() * kMillisecondsPerDay + hour * kMillisecondsPerHour +
           minute * kMillisecondsPerMinute + second * kMillisecondsPerSecond + millisecond;
}

// Milliseconds are dropped, not rounded.
std::string DateTime::ToString() const {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

} // namespace vexa
