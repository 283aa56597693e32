#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateTime.h"

namespace vexa {

/// Conversions for the text that tables, constants and the backend are written in. None depends on the locale.
/// Text that is not what was asked for throws std::invalid_argument.
class TypeExtend {
public:
    /// Allows a sign, and white space around the number.
    static int ToInt(std::string_view text);
    /// Rounds to the nearest integer, ties to even.
    static int ToInt(double number);
    /// The nearest value that an int can hold.
    static int Saturated(std::int64_t number);
    /// Empty text stands for a value that is missing, and gives 0.
    static std::int64_t ToInt64(std::string_view text);
    static float ToSingle(std::string_view text);
    /// Every piece between the separators must be an integer.
    static std::vector<int> SplitInts(std::string_view text, char separator);

    /// Reads "yyyy/MM/dd" or "yyyy-MM-dd", with or without "HH:mm:ss". Empty text gives the earliest date.
    static DateTime ToDate(std::string_view text);
    /// Drops the fraction of the second.
    static DateTime ToMongoDate(DateTime time);
    /// "yyyy_MM_dd"
    static std::string ToChallengeDay(const DateTime& time);
    /// Week 1 holds 1 January, and weeks start on Sunday.
    static int WeekOfYear(const DateTime& time);

    static std::string ToFirstUper(std::string_view text);
    /// Only the space character counts as blank.
    static bool IsNullOrWhiteSpace(std::string_view text);
    /// Wraps on overflow.
    static int Sum(std::span<const int> numbers);
};

} // namespace vexa
