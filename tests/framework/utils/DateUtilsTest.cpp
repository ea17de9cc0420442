/*
 * Checks date formatting, durations stored in dates, week boundaries and Unix timestamps, mostly
 * through tables of dates in January 2024. The two classes under test end a week differently:
 * DateUtils gives the last millisecond of its seventh day, DateTimeExtensions the midnight that
 * opens the next week. The timestamp test replaces the local time zone, which is shared state, and
 * puts it back when done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/utils/DateTimeExtensions.h"
#include "framework/utils/DateUtils.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/TimeSpan.h"
#include "platform/time/TimeZone.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;
using vq::DateTimeExtensions;
using vq::DateUtils;

namespace {

// 2024-01-03 is a Wednesday, 2024-01-06 a Saturday, 2024-01-07 a Sunday.
DateTime At(int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    // This month begins on a Monday, so days 1, 8 and 15 are Mondays and week results can be read
    // off the day number.
    return DateTime(2024, 1, day, hour, minute, second, ms);
}

// Milliseconds are included so that a leftover fraction shows up in a comparison. The kind is not
// part of the text, so tests that care about it check it separately.
std::string Show(DateTime t) { return t.ToString("yyyy-MM-dd HH:mm:ss.fff"); }

}  // namespace

TEST(DateUtils, Formats) {
    // Trailing zeros of the fraction are dropped, and the dot goes with them when nothing remains:
    // 120 ms prints as .12 and 0 ms as no fraction. The shortest format leaves the hour out, so
    // 23:59:59 becomes 59:59.
    struct Case {
        DateTime time;
        const char* fff;
        const char* hhmmss;
        const char* mmss;
    } cases[] = {
        {At(3, 9, 5, 3, 120), "09:05:03.12", "09:05:03", "05:03"},
        {At(3, 9, 5, 3), "09:05:03", "09:05:03", "05:03"},
        {At(3, 23, 59, 59, 5), "23:59:59.005", "23:59:59", "59:59"},
        {At(3, 0, 0, 0, 999), "00:00:00.999", "00:00:00", "00:00"},
        // Below a millisecond is cut, not rounded.
        {At(3, 12, 0, 0, 100).AddTicks(9999), "12:00:00.1", "12:00:00", "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateUtils::ToHHmmssFFF(c.time), c.fff);
        EXPECT_EQ(DateUtils::ToHHmmss(c.time), c.hhmmss);
        EXPECT_EQ(DateUtils::Tommss(c.time), c.mmss);
    }
}

TEST(DateUtils, DurationsCarriedInADateTime) {
    // The duration travels as the tick count of a DateTime, so anything over a day spills into the
    // date part. The formatter has to add those days back to the hours: 1 day and 23 hours prints
    // as 47:00:00, not 23:00:00.
    struct Case {
        TimeSpan duration;
        const char* text;
    } cases[] = {
        {TimeSpan(0, 5, 0), "00:05:00"},
        {TimeSpan(100, 0, 0), "100:00:00"},
        {TimeSpan(27, 5, 9), "27:05:09"},
        {TimeSpan(0, 0, 59), "00:00:59"},
        {TimeSpan(1, 23, 0, 0, 0), "47:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateUtils::ToAHAHmmss(DateTime(c.duration.Ticks())), c.text);

    DateTime later = At(3, 12), earlier = At(3, 10, 30);
    DateTime positive = DateUtils::SubstractPositive(later, earlier);
    EXPECT_EQ(positive.Ticks(), TimeSpan(1, 30, 0).Ticks());
    EXPECT_EQ(DateUtils::ToAHAHmmss(positive), "01:30:00");
    // In the wrong order the difference would be negative, which a DateTime cannot hold, so the
    // result is clamped to zero.
    EXPECT_EQ(DateUtils::SubstractPositive(earlier, later).Ticks(), 0);
    EXPECT_EQ(DateUtils::SubstractPositive(later, later).Ticks(), 0);
    // The result is a duration, so the UTC kind of the first argument is not carried over.
    EXPECT_EQ(DateUtils::SubstractPositive(DateTime(2024, 1, 3, 12, 0, 0, DateTimeKind::Utc), earlier).Kind(),
              DateTimeKind::Unspecified);
}

TEST(DateUtils, MinAndMaxKeepTheFirstOnATie) {
    // Both times have the same clock reading and differ only in kind, so the kind reveals which
    // argument was returned.
    DateTime utc(2024, 1, 3, 10, 0, 0, DateTimeKind::Utc), local(2024, 1, 3, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(DateUtils::Min(utc, local).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateUtils::Max(local, utc).Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateUtils::Min(At(4), At(3)), At(3));
    EXPECT_EQ(DateUtils::Max(At(4), At(3)), At(4));
}

TEST(DateUtils, WeekBoundaries) {
    // The first day is found by going back zero to six days, and the time of day is dropped.
    // Sunday the 7th goes back six days to the 1st when weeks start on Monday, but stays on the
    // 7th when they start on Sunday. Saturday the 6th then goes back into the previous year.
    struct Case {
        DateTime day;
        DayOfWeek firstDay;
        DateTime first;
    } cases[] = {
        {At(3, 15, 20), DayOfWeek::Monday, At(1)},
        {At(1, 0, 1), DayOfWeek::Monday, At(1)},
        {At(7, 23), DayOfWeek::Monday, At(1)},
        {At(7, 23), DayOfWeek::Sunday, At(7)},
        {At(6, 8), DayOfWeek::Sunday, DateTime(2023, 12, 31)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(DateUtils::FirstDateOfWeek(c.day, c.firstDay)), Show(c.first)) << Show(c.day);
        DateTime last = DateUtils::LastDateOfWeek(c.day, c.firstDay);
        // The last moment is six days and 23:59:59.999 after the first: for a week from the 1st,
        // the 7th just before midnight.
        EXPECT_EQ(Show(last), Show(c.first.AddDays(6).Add(TimeSpan(0, 23, 59, 59, 999)))) << Show(c.day);
        EXPECT_EQ(last.Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(DateUtils::FirstDateOfWeek(DateTime(2024, 1, 3, 9, 0, 0, DateTimeKind::Utc), DayOfWeek::Monday).Kind(),
              DateTimeKind::Utc);
    // 0001-01-01 is a Monday: the Sunday before does not exist.
    EXPECT_THROW(DateUtils::FirstDateOfWeek(DateTime(1, 1, 1), DayOfWeek::Sunday), std::out_of_range);
    // 7 and -1 lie just outside the seven weekdays and are refused rather than wrapped around.
    EXPECT_THROW(DateUtils::FirstDateOfWeek(At(3), static_cast<DayOfWeek>(7)), std::out_of_range);
    EXPECT_THROW(DateUtils::LastDateOfWeek(At(3), static_cast<DayOfWeek>(-1)), std::out_of_range);
}

TEST(DateUtils, ComingSaturdayAtMidnight) {
    // The result is always a later day than the input. Friday the 5th gives the 6th even one
    // millisecond before midnight, but a Saturday gives the following one, so the 6th leads to the
    // 13th even at exactly 00:00.
    struct Case {
        DateTime date, expected;
    } cases[] = {
        {At(3, 10, 30), At(6)},
        {At(6, 10, 30), At(13)},
        {At(6), At(13)},
        {At(5, 23, 59, 59, 999), At(6)},
        {At(7), At(13)},
        // A fraction of a second does not carry into the result.
        {At(3, 10, 30, 15, 250), At(6)},
        {At(6, 0, 0, 0, 500), At(13)},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(DateUtils::GetTimeForEndWeek(c.date)), Show(c.expected)) << Show(c.date);
}

TEST(DateTimeExtensions, StartAndEndOfWeek) {
    struct Case {
        DateTime dt;
        DateTime start;
    } cases[] = {
        {At(3, 15), At(1)},   // Wednesday: the Monday two days before
        {At(7, 23), At(1)},   // Sunday: six days before
        {At(1), At(1)},       // Monday: itself
        {At(8, 0, 0, 1), At(8)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(DateTimeExtensions::StartOfWeek(c.dt, DayOfWeek::Monday)), Show(c.start));
        // The end is exclusive: Wednesday the 3rd has its start on the 1st and its end on the 8th,
        // both at midnight.
        EXPECT_EQ(Show(DateTimeExtensions::EndOfWeek(c.dt, DayOfWeek::Monday)), Show(c.start.AddDays(7)));
    }
    // The end of any day of one week is the start of any day of the next.
    for (int day = 1; day <= 7; ++day)
        for (int next = 8; next <= 14; ++next)
            EXPECT_EQ(DateTimeExtensions::EndOfWeek(At(day, 13), DayOfWeek::Monday),
                      DateTimeExtensions::StartOfWeek(At(next, 2), DayOfWeek::Monday));
    EXPECT_EQ(Show(DateTimeExtensions::StartOfWeek(At(6), DayOfWeek::Sunday)), Show(DateTime(2023, 12, 31)));
}

TEST(DateTimeExtensions, UnixTimestampsInLocalTime) {
    // A fixed offset of two hours makes the expected texts independent of the machine running the
    // test.
    platform::TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(2 * TimeSpan::TicksPerHour));
    // Milliseconds are cut toward zero, not rounded down: 1999 becomes 1 second and -1999 becomes
    // -1 second, which is 01:59:59 at this offset. Rounding down would give 01:59:58.
    struct Case {
        std::int64_t ms;
        const char* local;
    } cases[] = {
        {0, "1970-01-01 02:00:00.000"},
        {1000, "1970-01-01 02:00:01.000"},
        {1999, "1970-01-01 02:00:01.000"},
        {-1999, "1970-01-01 01:59:59.000"},
        {1704276000123, "2024-01-03 12:00:00.000"},
    };
    for (const Case& c : cases) {
        DateTime t = DateTimeExtensions::UnixTimeStampToDateTime(c.ms);
        EXPECT_EQ(Show(t), c.local) << c.ms;
        EXPECT_EQ(t.Kind(), DateTimeKind::Local);
    }
    EXPECT_EQ(DateTimeExtensions::UnixTimeStampToDateTime(1999), DateTimeExtensions::UnixTimeStampToDateTime(1000));
    // Both extremes lie far outside the supported years and must throw instead of overflowing into
    // a plausible date.
    EXPECT_THROW(DateTimeExtensions::UnixTimeStampToDateTime(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTimeExtensions::UnixTimeStampToDateTime(INT64_MIN), std::out_of_range);
    // Later tests in the same process would otherwise inherit the two-hour zone. The checks above
    // use EXPECT, which does not leave the test on failure, so this line is still reached.
    platform::TimeZone::ResetLocal();
}
