/*
 * Converts text and wide numbers into the types that the config code uses, and formats dates as
 * text. The parsers in text:: report failure with an empty optional, and Require turns that into
 * one kind of exception that quotes the text. Dates and lists rest on the same integer parser:
 * ToDate calls ParseDate, which calls SplitInts, which calls ToInt for each piece. Nothing here
 * keeps state between calls.
 */
#include "config/TypeExtend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/Text.h"

namespace vexa {
namespace {

template <class T>
T Require(std::optional<T> value, std::string_view text, std::string_view kind) {
    if (!value)
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

// Gives an empty optional for a wrong number of words or fields, or for a field out of range. A
// piece that is not an integer throws from SplitInts instead, so that message quotes the piece and
// not the whole date.
std::optional<DateTime> ParseDate(std::string_view source) {
    const std::vector<std::string_view> words = text::Words(source);
    if (words.empty() || words.size() > 2)
        return std::nullopt;
    const std::vector<int> date = TypeExtend::SplitInts(text::ReplaceAll(words[0], "-", "/"), '/');
    const std::vector<int> clock = TypeExtend::SplitInts(words.size() == 2 ? words[1] : "0:0:0", ':');
    if (date.size() != 3 || clock.size() != 3)
        return std::nullopt;
    // 2023/02/30 comes back as 2 March, which is unequal and so refused.
    const DateTime time{date[0], date[1], date[2], clock[0], clock[1], clock[2]};
    // A field out of its range carries over into the next one, so the round trip finds it.
    return DateTime::FromMilliseconds(time.ToMilliseconds()) == time ? std::optional(time) : std::nullopt;
}

} // namespace

int TypeExtend::ToInt(std::string_view text) {
    return Require(text::ParseInt(text), text, "an integer");
}

int TypeExtend::ToInt(double number) {
    const double rounded = std::nearbyint(number);
    // The check comes before the cast, because casting a double that does not fit is undefined.
    // NaN fails both comparisons and reaches the throw.
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())
        return static_cast<int>(rounded);
    throw std::invalid_argument(fmt::format("{} does not fit an integer", number));
}

int TypeExtend::Saturated(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

std::int64_t TypeExtend::ToInt64(std::string_view text) {
    return text.empty() ? 0 : Require(text::ParseInt64(text), text, "an integer");
}

float TypeExtend::ToSingle(std::string_view text) {
    return text.empty() ? 0 : Require(text::ParseFloat(text), text, "a number");
}

std::vector<int> TypeExtend::SplitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : text::Split(text, separator))
        numbers.push_back(ToInt(piece));
    return numbers;
}

DateTime TypeExtend::ToDate(std::string_view text) {
    return text.empty() ? DateTime{} : Require(ParseDate(text), text, "a date");
}

DateTime TypeExtend::ToMongoDate(DateTime time) {
    time.millisecond = 0;
    return time;
}

std::string TypeExtend::ToChallengeDay(const DateTime& time) {
    return fmt::format("{:04}_{:02}_{:02}", time.year, time.month, time.day);
}

int TypeExtend::WeekOfYear(const DateTime& time) {
    const std::chrono::sys_days newYear = std::chrono::year(time.year) / 1 / 1;
    const std::chrono::sys_days day = std::chrono::year(time.year) / time.month / time.day;
    // Adding the weekday of 1 January (Sunday is 0) lines the count up with Sundays. 2024 began on
    // a Monday: 6 January gives 5 + 1 = 6, week 1, and 7 January gives 6 + 1 = 7, week 2.
    const auto daysSinceFirstSunday = (day - newYear).count() + std::chrono::weekday(newYear).c_encoding();
    return static_cast<int>(daysSinceFirstSunday / 7) + 1;
}

std::string TypeExtend::ToFirstUper(std::string_view text) {
    if (text.empty())
        throw std::invalid_argument("empty text has no first letter");
    std::string result(text);
    // Only ASCII letters change; any other first byte stays as it is.
    if (result[0] >= 'a' && result[0] <= 'z')
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

// Empty text counts as blank too, since the search finds nothing in it.
bool TypeExtend::IsNullOrWhiteSpace(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int TypeExtend::Sum(std::span<const int> numbers) {
    // Adds as unsigned numbers, so that an overflow wraps instead of being undefined.
    const auto add = [](unsigned total, int number) { return total + static_cast<unsigned>(number); };
    // The largest int plus 1 gives the smallest int, and an empty span gives 0.
    return static_cast<int>(std::accumulate(numbers.begin(), numbers.end(), 0U, add));
}

} // namespace vexa
