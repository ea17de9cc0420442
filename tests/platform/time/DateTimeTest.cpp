/*
 * Checks DateTime, a tick count with a kind, through its calendar parts, arithmetic, raw form,
 * zone conversions, clock, formats and round-trip text. The local zone and the current clock are
 * process-wide, so the fixture installs a Berlin zone for 2024 before each test and resets both
 * afterwards. Many expected values are written without a kind, which works because == compares
 * ticks only; where the kind matters it is checked on its own or through ToRaw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/SystemTimeZone.h"
#include "platform/time/TransitionTimeZone.h"

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;
using platform::TimeZone;

namespace {

constexpr int64_t Hour = TimeSpan::TicksPerHour;

// Central European rules for 2024: +1 h, +2 h from 31 March 01:00 UTC to 27 October 01:00 UTC.
std::shared_ptr<TimeZone> Berlin2024() {
    // The first argument is the offset before any change; each entry gives a UTC instant and the
    // offset from then on. Only the changes of 2024 are listed, so dates meant to be in summer
    // time have to lie in that year.
    return std::make_shared<platform::TransitionTimeZone>(
        Hour, std::vector<platform::TransitionTimeZone::Transition>{
                  {DateTime(2024, 3, 31, 1, 0, 0).Ticks(), 2 * Hour},
                  {DateTime(2024, 10, 27, 1, 0, 0).Ticks(), Hour},
              });
}

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::SetLocal(Berlin2024()); }
    void TearDown() override {
        TimeZone::ResetLocal();
        platform::Clock::SetCurrent(nullptr);
    }
};

struct CalendarCase {
    int year, month, day;
    DayOfWeek dayOfWeek;
    int dayOfYear;
};

TEST_F(DateTimeTest, CalendarPartsOfKnownDates) {
    // Leap rules decide the day numbers: 29 February is day 31 + 29 = 60 in 1600 and 2000, while
    // 1900 is no leap year, so there 1 March is already 31 + 28 + 1 = 60.
    const CalendarCase cases[] = {
        {1, 1, 1, DayOfWeek::Monday, 1},       {1600, 2, 29, DayOfWeek::Tuesday, 60},
        {1900, 3, 1, DayOfWeek::Thursday, 60}, {2000, 2, 29, DayOfWeek::Tuesday, 60},
        {2024, 12, 31, DayOfWeek::Tuesday, 366}, {2023, 12, 31, DayOfWeek::Sunday, 365},
        {9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        DateTime d(c.year, c.month, c.day, 13, 14, 15, 16);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month);
        EXPECT_EQ(d.Day(), c.day);
        EXPECT_EQ(d.Hour(), 13);
        EXPECT_EQ(d.Minute(), 14);
        EXPECT_EQ(d.Second(), 15);
        EXPECT_EQ(d.Millisecond(), 16);
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 14, 15, 16));
    }
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // A millisecond has 10,000 ticks, so 9,999 more after .999 reach the very last tick.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999).Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, EveryDayAgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    const auto firstDay = sys_days(year(1) / January / 1);
    // 0001-01-01 to 9999-12-31 spans 3,652,059 days. Every 97th is tried, and as 97 = 13 * 7 + 6,
    // the samples go through all weekdays.
    for (int64_t n = 0; n < 3'652'059; n += 97) {
        year_month_day expected(firstDay + days(n));
        DateTime d(n * TimeSpan::TicksPerDay);
        ASSERT_EQ(d.Year(), static_cast<int>(expected.year())) << n;
        ASSERT_EQ(d.Month(), static_cast<int>(static_cast<unsigned>(expected.month()))) << n;
        ASSERT_EQ(d.Day(), static_cast<int>(static_cast<unsigned>(expected.day()))) << n;
        ASSERT_EQ(static_cast<unsigned>(d.DayOfWeek()), weekday(expected).c_encoding()) << n;
        ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()).Ticks(), d.Ticks());
    }
}

TEST_F(DateTimeTest, InvalidPartsThrow) {
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    // This value still fits below the two kind bits, so it is the tick range that refuses it and
    // not a changed kind.
    EXPECT_THROW(DateTime::FromRaw(uint64_t(DateTime::MaxTicks) + 1), std::out_of_range);
}

TEST_F(DateTimeTest, AddingKeepsTheKindAndChecksTheRange) {
    DateTime d(2024, 1, 31, 10, 0, 0, DateTimeKind::Local);
    // A day that the target month lacks is cut to its last day: 31 January plus one month is 29
    // February 2024, plus 13 months 28 February 2025.
    EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(d.AddMonths(13), DateTime(2025, 2, 28, 10, 0, 0));
    EXPECT_EQ(d.AddMonths(-2), DateTime(2023, 11, 30, 10, 0, 0));
    EXPECT_EQ(d.AddMonths(-13), DateTime(2022, 12, 31, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(d.AddDays(-2).Kind(), DateTimeKind::Local);
    EXPECT_EQ(d.AddHours(-5), DateTime(2024, 1, 31, 5, 0, 0));
    EXPECT_EQ(d.AddDays(0.5), DateTime(2024, 1, 31, 22, 0, 0));
    EXPECT_EQ(d.AddSeconds(1.0004) - d, TimeSpan::FromSeconds(1));  // rounds to whole ms
    EXPECT_EQ(d.AddSeconds(1.0006) - d, TimeSpan::FromMilliseconds(1001));
    // -0.5 ms becomes -1 ms, so a negative half rounds away from zero.
    EXPECT_EQ(d.AddMilliseconds(-0.5) - d, TimeSpan::FromMilliseconds(-1));
    // Subtraction takes the ticks as they are, with no zone conversion between Local and Utc: from
    // 12:00 to 10:00 the next day is 22 hours.
    EXPECT_EQ(d - DateTime(2024, 1, 30, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(22));
    EXPECT_THROW(DateTime::MinValue().AddTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddDays(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::FromHours(5), std::out_of_range);
    EXPECT_THROW(d.AddDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(d.AddYears(8000), std::out_of_range);
    EXPECT_THROW(d.AddDays(1e20), std::out_of_range);
}

TEST_F(DateTimeTest, RawFormKeepsEveryKindAndComparisonIgnoresIt) {
    for (uint64_t kind = 0; kind < 4; ++kind) {
        // The top two bits hold the kind and the lower 62 the ticks; all four bit patterns have to
        // survive the trip.
        uint64_t raw = (kind << 62) | 638'400'000'000'000'000ULL;
        DateTime d = DateTime::FromRaw(raw);
        EXPECT_EQ(d.ToRaw(), raw);
        EXPECT_EQ(d.Ticks(), 638'400'000'000'000'000LL);
    }
    EXPECT_EQ(DateTime::FromRaw(uint64_t{3} << 62).Kind(), DateTimeKind::Local);
    // Pattern 3 reads as Local, with the extra mark that it is the summer-time instance of a
    // repeated hour.
    EXPECT_TRUE(DateTime::FromRaw(uint64_t{3} << 62).IsAmbiguousDaylight());
    EXPECT_EQ(DateTime::MinValue().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(4, DateTimeKind::Utc), DateTime(5));
}

struct ConversionCase {
    DateTime local;  // local wall time, kind Local
    DateTime utc;    // what ToUniversalTime gives
};

TEST_F(DateTimeTest, LocalToUtcFollowsTheZoneAcrossGapsAndRepeats) {
    // With +1 h before the gap, 02:30 on 31 March gives 01:30 UTC, an instant that local clocks
    // show as 03:30. The offset after the gap would give 00:30 UTC.
    const ConversionCase cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Local), DateTime(2024, 1, 15, 11, 0, 0)},
        {DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Local), DateTime(2024, 7, 15, 10, 0, 0)},
        // 02:30 on 31 March never happens: the offset before the gap is used.
        {DateTime(2024, 3, 31, 2, 30, 0, DateTimeKind::Local), DateTime(2024, 3, 31, 1, 30, 0)},
        // 02:30 on 27 October happens twice: an unflagged local time is the later (standard) one.
        {DateTime(2024, 10, 27, 2, 30, 0, DateTimeKind::Local), DateTime(2024, 10, 27, 1, 30, 0)},
        // An unspecified time is taken as local.
        {DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 10, 0, 0)},
    };
    for (const auto& c : cases) {
        DateTime utc = c.local.ToUniversalTime();
        EXPECT_EQ(utc, c.utc) << c.local.ToString("o");
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    }
    DateTime utc(2024, 7, 15, 10, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime().ToRaw(), utc.ToRaw());
    EXPECT_TRUE(TimeZone::Local()->IsInvalid(DateTime(2024, 3, 31, 2, 30, 0).Ticks()));
    EXPECT_TRUE(TimeZone::Local()->IsAmbiguous(DateTime(2024, 10, 27, 2, 30, 0).Ticks()));
    EXPECT_FALSE(TimeZone::Local()->IsAmbiguous(DateTime(2024, 10, 27, 3, 30, 0).Ticks()));
}

TEST_F(DateTimeTest, TheFirstInstanceOfARepeatedHourRoundTripsThroughItsFlag) {
    DateTime first(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc);   // 02:30 summer time
    DateTime second(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc);  // 02:30 winter time
    // 00:30 UTC + 2 h and 01:30 UTC + 1 h both give 02:30, so the two local values are equal under
    // == although the instants lie an hour apart. The flag alone tells them apart.
    DateTime localFirst = first.ToLocalTime();
    DateTime localSecond = second.ToLocalTime();
    EXPECT_EQ(localFirst, DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_EQ(localSecond, DateTime(2024, 10, 27, 2, 30, 0));
    EXPECT_TRUE(localFirst.IsAmbiguousDaylight());
    EXPECT_FALSE(localSecond.IsAmbiguousDaylight());
    EXPECT_EQ(localFirst.ToRaw() >> 62, 3u);
    EXPECT_EQ(localSecond.Kind(), DateTimeKind::Local);
    // Without the flag this would come out as 01:30 UTC, the second instant.
    EXPECT_EQ(localFirst.ToUniversalTime(), first);
    EXPECT_EQ(localSecond.ToUniversalTime(), second);
    EXPECT_EQ(localFirst.ToString("o"), "2024-10-27T02:30:00.0000000+02:00");
    EXPECT_EQ(localSecond.ToString("o"), "2024-10-27T02:30:00.0000000+01:00");
}

TEST_F(DateTimeTest, ToLocalTimeTakesUnspecifiedAsUtcAndClipsAtTheEnds) {
    // Here an unspecified time counts as UTC, whereas ToUniversalTime counts it as local.
    EXPECT_EQ(DateTime(2024, 7, 1, 10, 0, 0).ToLocalTime(), DateTime(2024, 7, 1, 12, 0, 0));
    DateTime local(2024, 7, 1, 10, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime().ToRaw(), local.ToRaw());
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().Ticks(), DateTime::MaxTicks);
    // At -5 h the ends swap: MinValue to local would fall below 0, and the largest local time to
    // UTC would pass MaxTicks. Both stop at the limit instead of throwing.
    TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(-5 * Hour));
    EXPECT_EQ(DateTime::MinValue().ToLocalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Local).ToUniversalTime().Ticks(), DateTime::MaxTicks);
}

TEST_F(DateTimeTest, NowUtcNowAndTodayComeFromTheInstalledClock) {
    auto clock = std::make_shared<platform::ManualClock>(DateTime(2024, 3, 30, 23, 30, 0, DateTimeKind::Utc));
    platform::Clock::SetCurrent(clock);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 30, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 31, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // 23:30 UTC + 1 h is already the next day, so Today gives 31 March while the UTC date is still
    // 30 March.
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 31));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    clock->Advance(TimeSpan::FromHours(2));  // across the spring-forward change
    // The clock is now at 01:30 UTC, half an hour past the change, so + 2 h gives 03:30: two hours
    // passed, and the wall time moved by three.
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 31, 3, 30, 0));
    clock->Set(DateTime(2024, 8, 1, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 8, 1, 10, 0, 0));
    platform::Clock::SetCurrent(nullptr);
    EXPECT_GT(DateTime::UtcNow().Year(), 2000);
}

TEST_F(DateTimeTest, TheSystemZoneFollowsTz) {
    // POSIX signs run the other way: CET-1 is one hour ahead of UTC. Summer time runs from the
    // last Sunday of March, at the default 02:00, to the last Sunday of October at 03:00 local
    // time; both are 01:00 UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    platform::SystemTimeZone zone;
    EXPECT_EQ(zone.UtcOffsetAt(DateTime(2024, 1, 15).Ticks()), Hour);
    EXPECT_EQ(zone.UtcOffsetAt(DateTime(2024, 7, 15).Ticks()), 2 * Hour);
    EXPECT_EQ(zone.UtcOffsetAt(DateTime(2024, 3, 31, 0, 59, 59).Ticks()), Hour);
    EXPECT_EQ(zone.UtcOffsetAt(DateTime(2024, 3, 31, 1, 0, 0).Ticks()), 2 * Hour);
    EXPECT_TRUE(zone.IsAmbiguous(DateTime(2024, 10, 27, 2, 30, 0).Ticks()));
    // Drops the zone set by the fixture, so that ToLocalTime asks the system zone.
    TimeZone::ResetLocal();
    EXPECT_EQ(DateTime(2024, 7, 15, 10, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 15, 12, 0, 0));
}

TEST_F(DateTimeTest, CustomFormats) {
    DateTime d(2024, 3, 5, 7, 8, 9, 12, DateTimeKind::Local);
    // With 12 ms, f pads to its count and F drops trailing zeros: fffffff gives 0120000 and FFF
    // gives 012. A single letter such as s or o names a whole format, so % is needed to get a
    // plain d.
    const std::pair<const char*, const char*> cases[] = {
        {"HH:mm:ss.fff", "07:08:09.012"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"d/M/yy", "5/3/24"},
        {"ddd dd MMM", "Tue 05 Mar"},
        {"dddd, MMMM d", "Tuesday, March 5"},
        {"h:mm tt", "7:08 AM"},
        {"FFF|fffffff", "012|0120000"},
        {"ss.FFF", "09.012"},
        {"'at' HH\\h", "at 07h"},
        {"%d", "5"},
        {"zzz K", "+01:00 +01:00"},
        {"s", "2024-03-05T07:08:09"},
        {"o", "2024-03-05T07:08:09.0120000+01:00"},
    };
    for (const auto& [format, text] : cases) EXPECT_EQ(d.ToString(format), text) << format;
    EXPECT_EQ(DateTime(2024, 3, 5, 19, 0, 0).ToString("hh tt"), "07 PM");
    // Midnight is 12 on the 12-hour clock, and with no fraction left FFF also removes the dot
    // before it.
    EXPECT_EQ(DateTime(2024, 3, 5, 0, 0, 0).ToString("h.FFF"), "12");
    EXPECT_EQ(DateTime(2024, 3, 5, 1, 2, 3, DateTimeKind::Utc).ToString("o"), "2024-03-05T01:02:03.0000000Z");
    EXPECT_EQ(DateTime(2024, 3, 5).ToString("o"), "2024-03-05T00:00:00.0000000");
    // Ticks give seven decimals at most, so eight f are refused, as are an open quote and an
    // unknown single letter.
    EXPECT_THROW(d.ToString("ffffffff"), std::invalid_argument);
    EXPECT_THROW(d.ToString("'open"), std::invalid_argument);
    EXPECT_THROW(d.ToString("q"), std::invalid_argument);
}

TEST_F(DateTimeTest, RoundtripTextReadsBackTheKindAndTicks) {
    // The first value ends in 3456700 ticks, a fraction of .3456700 s, finer than a millisecond,
    // so all seven digits have to be written and read.
    const DateTime values[] = {
        DateTime(638'400'000'123'456'7LL * 100, DateTimeKind::Utc),
        DateTime(2024, 7, 1, 13, 14, 15, 16, DateTimeKind::Local),
        DateTime(2024, 7, 1, 13, 14, 15),
        DateTime::MinValue(),
        DateTime::MaxValue(),
    };
    for (const DateTime& v : values) {
        auto back = DateTime::ParseRoundtrip(v.ToRoundtripString());
        ASSERT_TRUE(back) << v.ToRoundtripString();
        EXPECT_EQ(back->Ticks(), v.Ticks());
        EXPECT_EQ(back->Kind(), v.Kind());
    }
    // An offset names an instant, read as local time here (+02:00 in July).
    auto shifted = DateTime::ParseRoundtrip("2024-07-01T12:00:00-03:00");
    ASSERT_TRUE(shifted);
    EXPECT_EQ(*shifted, DateTime(2024, 7, 1, 17, 0, 0));
    EXPECT_EQ(shifted->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*DateTime::ParseRoundtrip("2024-07-01T12:00:00.5Z"), DateTime(2024, 7, 1, 12, 0, 0, 500));
    // Bad text gives an empty result, not an exception. Among these are eight fraction digits, a
    // one-digit offset hour, and the first midnight at +01:00, an instant one hour before
    // MinValue.
    for (const char* bad : {"", "2024-07-01", "2024-07-01T12:00", "2024-02-30T00:00:00", "2024-07-01T12:00:00.",
                            "2024-07-01T12:00:00.12345678", "2024-07-01T12:00:00+1:00", "2024-07-01T12:00:00Zx",
                            "2024-07-01T24:00:00", "0001-01-01T00:00:00+01:00", "+024-07-01T12:00:00"})
        EXPECT_FALSE(DateTime::ParseRoundtrip(bad)) << bad;
}

}  // namespace
