/*
 * Checks platform::TimeSpan, a signed length of time given as a 64-bit count of ticks, through its
 * parts, totals, factories, arithmetic and text form. The tests build their own values, so they
 * share no state and can run in any order. Out-of-range results have to come out as exceptions,
 * not as wrapped numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/time/TimeSpan.h"

using platform::TimeSpan;

namespace {

// One tick count with the five parts it must split into. The parts carry the sign of the whole, so
// -25 hours is -1 day and -1 hour.
struct PartsCase {
    int64_t ticks;
    int days, hours, minutes, seconds, milliseconds;
};

TEST(TimeSpanTest, PartsTruncateTowardZeroAndKeepTheSign) {
    const PartsCase cases[] = {
        {TimeSpan(1, 2, 3, 4, 5).Ticks(), 1, 2, 3, 4, 5},
        {-TimeSpan(1, 2, 3, 4, 5).Ticks(), -1, -2, -3, -4, -5},
        {TimeSpan::FromSeconds(65).Ticks(), 0, 0, 1, 5, 0},     // whole minutes are not in Seconds
        {TimeSpan::FromMinutes(61).Ticks(), 0, 1, 1, 0, 0},     // whole hours are not in Minutes
        {TimeSpan::FromMinutes(16).Ticks(), 0, 0, 16, 0, 0},
        {TimeSpan::FromHours(-25).Ticks(), -1, -1, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0},                                    // less than a millisecond
        {TimeSpan::TicksPerMillisecond * 999, 0, 0, 0, 0, 999},
    };
    for (const auto& c : cases) {
        // Rebuilt from bare ticks, so the parts come from the count alone and not from the
        // constructor's separate arguments.
        TimeSpan s(c.ticks);
        EXPECT_EQ(s.Days(), c.days) << c.ticks;
        EXPECT_EQ(s.Hours(), c.hours) << c.ticks;
        EXPECT_EQ(s.Minutes(), c.minutes) << c.ticks;
        EXPECT_EQ(s.Seconds(), c.seconds) << c.ticks;
        EXPECT_EQ(s.Milliseconds(), c.milliseconds) << c.ticks;
    }
}

TEST(TimeSpanTest, TotalsAreFractional) {
    TimeSpan s = TimeSpan(0, 1, 30, 0);
    EXPECT_DOUBLE_EQ(s.TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(s.TotalMinutes(), 90);
    EXPECT_DOUBLE_EQ(s.TotalSeconds(), 5400);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-36).TotalDays(), -1.5);
}

TEST(TimeSpanTest, FromValuesRoundToTheNearestMillisecond) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004).Ticks(), 1000 * TimeSpan::TicksPerMillisecond);
    // A half rounds away from zero: 1.0005 s is 1000.5 ms and gives 1001, and -0.5 ms below gives
    // -1, not 0.
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005).Ticks(), 1001 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromDays(2).Ticks(), 2 * TimeSpan::TicksPerDay);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromHours(std::nan("")), std::invalid_argument);
}

TEST(TimeSpanTest, ArithmeticChecksOverflow) {
    EXPECT_EQ((TimeSpan::FromHours(5) - TimeSpan::FromHours(7)).Hours(), -2);
    EXPECT_EQ((-TimeSpan::FromSeconds(3)).Duration(), TimeSpan::FromSeconds(3));
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::overflow_error);
    // The 64-bit range reaches one further below zero than above it, so the minimum has no
    // positive counterpart for Duration or Negate to return.
    EXPECT_THROW(TimeSpan::MinValue().Duration(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue().Negate(), std::overflow_error);
    // Adding zero cannot overflow, so the throw has to come from the constructor: two billion days
    // is far past the limit of about 10.7 million.
    EXPECT_THROW(TimeSpan(2'000'000'000, 0, 0, 0, 0) + TimeSpan(0), std::overflow_error);
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
}

TEST(TimeSpanTest, ToStringUsesTheConstantForm) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {-TimeSpan(0, 0, 1, 30), "-00:01:30"},
        {TimeSpan(1), "00:00:00.0000001"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(span.ToString(), text);
}

}  // namespace
