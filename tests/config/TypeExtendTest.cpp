/*
 * Pins how TypeExtend reads integers and dates from text, rounds doubles and numbers the weeks of
 * a year, with std::invalid_argument for input it cannot represent.
 */
#include <gtest/gtest.h>

#include "config/TypeExtend.h"

namespace vexa {
namespace {

TEST(TypeExtendTest, ReadsWholeIntegersOnly) {
    EXPECT_EQ(TypeExtend::ToInt(" +42 "), 42);
    EXPECT_EQ(TypeExtend::ToInt("-2147483648"), INT32_MIN);
    for (const char* text : {"", " ", "1.0", "12a", "2147483648", "+-1"})
        EXPECT_THROW(TypeExtend::ToInt(text), std::invalid_argument) << text;
    // The trailing separator leaves an empty last piece, which is no integer, so the whole split
    // throws.
    EXPECT_THROW(TypeExtend::SplitInts("1;2;", ';'), std::invalid_argument);
}

TEST(TypeExtendTest, RoundsTiesToEven) {
    EXPECT_EQ(TypeExtend::ToInt(2.5), 2);
    EXPECT_EQ(TypeExtend::ToInt(3.5), 4);
    EXPECT_THROW(TypeExtend::ToInt(3e9), std::invalid_argument);
}

TEST(TypeExtendTest, ReadsAndCountsDates) {
    const DateTime leapDay = TypeExtend::ToDate("2024-02-29 23:59:58");
    EXPECT_EQ(leapDay.ToMilliseconds(), 1'709'251'198'000);
    EXPECT_EQ(TypeExtend::ToChallengeDay(leapDay), "2024_02_29");
    EXPECT_THROW(TypeExtend::ToDate("2023/02/29"), std::invalid_argument);

    // 2026 begins on a Thursday.
    EXPECT_EQ(TypeExtend::WeekOfYear({2026, 1, 3}), 1);
    // January 4 is the first Sunday. Weeks turn over on Sunday, so week 1 has only three days
    // here.
    EXPECT_EQ(TypeExtend::WeekOfYear({2026, 1, 4}), 2);
    EXPECT_EQ(TypeExtend::WeekOfYear({2026, 12, 31}), 53);
}

} // namespace
} // namespace vexa
