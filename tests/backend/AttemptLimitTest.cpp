/*
 * Drives AttemptLimit, WriteBudget and RefusalLog with times passed in by hand, so no test has to
 * wait. The first two must refuse whoever asks for too much, forget those whose allowance is whole
 * again, and log refusals without flooding the log.
 */
#include "backend/AttemptLimit.h"
#include "backend/WriteBudget.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/LogCapture.h"

namespace vexa::backend {
namespace {

using testing::HasSubstr;

TEST(BackendAttemptLimit, ForgetsAnAddressOnceItsTriesHaveComeBack) {
    const LogCapture log;
    AttemptLimit limit("a try", 2, 100);
    for (int i = 0; i < 1000; ++i)
        EXPECT_TRUE(limit.Allow(fmt::format("10.0.{}.{}", i / 250, i % 250), i));
    // One address that keeps trying stays, however long; the others' tries have all come back.
    EXPECT_TRUE(limit.Allow("203.0.113.9", 1000));
    EXPECT_TRUE(limit.Allow("203.0.113.9", 1050));
    EXPECT_FALSE(limit.Allow("203.0.113.9", 1060));
    // By 1150 exactly one try has come back: this call takes it, and the last call, at the same
    // time, is refused.
    EXPECT_TRUE(limit.Allow("203.0.113.9", 1150));
    EXPECT_TRUE(limit.Allow("198.51.100.7", 1150));
    EXPECT_EQ(limit.Remembered(), 2u);
    EXPECT_FALSE(limit.Allow("203.0.113.9", 1150));
    // Two refusals, at 1060 and 1150, but one line.
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("refused a try from 203.0.113.9")));
}

TEST(BackendAttemptLimit, CountsTheAddressesOfAnIpv6NetworkTogether) {
    const struct {
        const char* first;
        const char* second;
        bool isTogether;
    } cases[] = {
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", false},
        {"203.0.113.9", "203.0.113.9", true},
        {"203.0.113.9", "203.0.113.10", false},
    };
    for (const auto& [first, second, isTogether] : cases) {
        // With a single try, the second address is refused exactly when it shares the first one's
        // count.
        AttemptLimit limit("a try", 1, 100);
        EXPECT_TRUE(limit.Allow(first, 0));
        EXPECT_EQ(limit.Allow(second, 0), !isTogether) << first << " and " << second;
    }
}

TEST(BackendWriteBudget, ForgetsAnAccountOnceItsBudgetHasComeBackAndLogsWhatItRefuses) {
    const LogCapture log;
    // 1,000 bytes at once, then 1,000 a second.
    WriteBudget budget("a write", 1000, 1000);
    for (int account = 0; account < 1000; ++account)
        EXPECT_TRUE(budget.Take(account, 500, account, "10.0.0.1"));
    // One account that keeps writing stays; the others' budgets have all come back.
    EXPECT_TRUE(budget.Take(5000, 1000, 2000, "203.0.113.9"));
    // At 2050 only 50 of the 1,000 bytes spent at 2000 are back; at 2100 there are 100, which the
    // next Take uses up.
    EXPECT_FALSE(budget.HasRoom(5000, 100, 2050, "203.0.113.9"));
    EXPECT_TRUE(budget.Take(5000, 100, 2100, "203.0.113.9"));
    EXPECT_TRUE(budget.Take(7, 100, 2100, "198.51.100.7"));
    EXPECT_EQ(budget.Remembered(), 2u);
    EXPECT_FALSE(budget.Take(5000, 100, 2100, "203.0.113.9"));
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("refused a write from 203.0.113.9, account 5000")));
}

TEST(BackendRefusalLog, WritesALineASecondForEachKindAndCountsTheRest) {
    const LogCapture log;
    RefusalLog refusals;
    for (const Millis now : {0, 10, 999})
        refusals.Note("a request (431)", "203.0.113.9", now);
    refusals.Note("a request (413)", "198.51.100.7", 500);
    // A full second after the line at 0, so this one is written and carries the count from 10 and
    // 999, though their address was another.
    refusals.Note("a request (431)", "203.0.113.10", 1000);
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("refused a request (431) from 203.0.113.9"),
                                                HasSubstr("refused a request (413) from 198.51.100.7"),
                                                HasSubstr("from 203.0.113.10, and 2 more")));
}

} // namespace
} // namespace vexa::backend
