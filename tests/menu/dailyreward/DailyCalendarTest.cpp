// The daily challenge's 24-hour wait over clock changes, and the countdown's text.

#include "menu/dailyreward/DailyCalendar.h"

#include <gtest/gtest.h>

#include "DailyClockFixture.h"

namespace vq::testing {
namespace {

using daily::ChallengeClock;
using platform::DateTime;
using platform::TimeSpan;

class ChallengeClockTest : public DailyClockTest {};

TEST_F(ChallengeClockTest, OncePerTwentyFourHoursWhateverTheClockDid) {
    struct Case {
        const char* name;
        DateTime last, now;
        bool broughtBack;
        TimeSpan left;
    };
    const DateTime now = Local(2024, 6, 12, 9, 0);
    /// Over long ago (the exact figure does not matter).
    const TimeSpan Long = TimeSpan::MinValue();
    const Case cases[] = {
        {"played 25 hours ago", now.AddHours(-25), now, false, TimeSpan::FromHours(-1)},
        {"played 23 hours ago", now.AddHours(-23), now, false, TimeSpan::FromHours(1)},
        {"played exactly a day ago", now.AddHours(-24), now, false, TimeSpan::Zero()},
        {"played late yesterday: hours count, not dates", Local(2024, 6, 11, 23, 0), now, false, TimeSpan::FromHours(14)},
        // A clock set back after playing: the wait runs a day from now, not a day from the future time.
        {"clock set back 3 hours", now.AddHours(3), now, true, TimeSpan::FromHours(24)},
        {"a damaged time far ahead", DateTime::MaxValue(), now, true, TimeSpan::FromHours(24)},
        {"never played", DateTime::MinValue(), now, false, Long},
        // A time stored in UTC (a copy from elsewhere) names its instant: 06:00 UTC is 08:00 here.
        {"stored in UTC an hour ago", Utc(2024, 6, 12, 6, 0), now, false, TimeSpan::FromHours(23)},
        // Daylight saving: the wait is 24 real hours, not 24 hours of the wall clock.
        {"autumn night: 23.5 wall hours are 24.5 real ones", Local(2024, 10, 26, 12, 0), Local(2024, 10, 27, 11, 30),
         false, TimeSpan::FromMinutes(-30)},
        {"spring night: 24.5 wall hours are 23.5 real ones", Local(2024, 3, 30, 12, 0), Local(2024, 3, 31, 12, 30),
         false, TimeSpan::FromMinutes(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateTime last = c.last;
        EXPECT_EQ(ChallengeClock::BringBack(last, c.now), c.broughtBack);
        EXPECT_EQ(last, c.broughtBack ? c.now : c.last);
        if (c.left == Long)
            EXPECT_LT(ChallengeClock::Left(last, c.now), -TimeSpan::FromDays(365));
        else
            EXPECT_EQ(ChallengeClock::Left(last, c.now), c.left);
        EXPECT_EQ(ChallengeClock::CanPlay(last, c.now), c.left.Ticks() <= 0);
        EXPECT_LE(ChallengeClock::Left(last, c.now), TimeSpan::FromHours(24));
    }
}

TEST_F(ChallengeClockTest, ATimeAheadNotYetBroughtBackStillLocksNoLongerThanADay) {
    const DateTime now = Local(2024, 6, 12, 9, 0);
    EXPECT_EQ(ChallengeClock::Left(now.AddDays(40), now), TimeSpan::FromHours(24));
    EXPECT_FALSE(ChallengeClock::CanPlay(now.AddMinutes(1), now));
}

TEST(CountdownTest, HoursMinutesAndSecondsWithWholeDaysInTheHours) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(0, 0, 9), "00:00:09"},
        {TimeSpan(10, 0, 0), "10:00:00"},
        {TimeSpan(23, 59, 59), "23:59:59"},
        // A whole day is not an empty countdown.
        {TimeSpan::FromHours(24), "24:00:00"},
        {TimeSpan::FromMilliseconds(400), "00:00:00"},
        {TimeSpan::FromHours(-3), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(daily::Countdown(c.left), c.text) << c.left.TotalSeconds();
}

TEST_F(ChallengeClockTest, CalendarDaysCountLocalDates) {
    struct Case {
        const char* name;
        DateTime from, to;
        int days;
    };
    const Case cases[] = {
        {"a minute apart across midnight", Local(2024, 6, 11, 23, 59), Local(2024, 6, 12, 0, 0), 1},
        {"morning to evening", Local(2024, 6, 12, 0, 0), Local(2024, 6, 12, 23, 59), 0},
        {"later first", Local(2024, 6, 14), Local(2024, 6, 12), -2},
        {"across the spring change", Local(2024, 3, 30, 23, 30), Local(2024, 3, 31, 3, 30), 1},
        {"across the autumn change", Local(2024, 10, 26, 23, 30), Local(2024, 10, 27, 23, 30), 1},
        // 22:30 UTC on the 11th is 00:30 on the 12th here.
        {"a UTC time late in the evening", Utc(2024, 6, 11, 22, 30), Local(2024, 6, 12, 8, 0), 0},
        {"unspecified as wall time", DateTime(2024, 6, 11, 23, 0, 0), Local(2024, 6, 12, 1, 0), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(daily::CalendarDays(c.from, c.to), c.days) << c.name;
}

}  // namespace
}  // namespace vq::testing
