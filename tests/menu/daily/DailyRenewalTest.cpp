// When the mission and event sets end, drawn at a fixed local time, and how their countdowns read.

#include <gtest/gtest.h>

#include "menu/daily/DailyClock.h"
#include "menu/daily/DailyEvents.h"
#include "menu/daily/DailyMissions.h"
#include "menu/daily/FakeDailyHubPort.h"
#include "platform/time/TransitionTimeZone.h"

namespace vq::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Builds a local wall-clock time and passes no kind, unlike Utc(), which marks its result as UTC.
DateTime At(int y, int mo, int d, int h, int mi, int s = 0) { return DateTime(y, mo, d, h, mi, s); }

TEST(DailyRenewal, EndTimesByTheHourOfTheDraw) {
    struct Case {
        DateTime drawn, missionsEnd, eventsEnd;
    };
    // Missions end at the next 00:00 or 12:00, events at the next multiple of six hours. A draw
    // exactly on an end belongs to the following span: 05:59:59 gives events until 06:00, while
    // 06:00 gives 12:00. From 18:00 on both end at midnight, so the date has to carry over months,
    // leap days and years.
    const Case cases[] = {
        {At(2026, 3, 10, 0, 0), At(2026, 3, 10, 12, 0), At(2026, 3, 10, 6, 0)},
        {At(2026, 3, 10, 5, 59, 59), At(2026, 3, 10, 12, 0), At(2026, 3, 10, 6, 0)},
        {At(2026, 3, 10, 6, 0), At(2026, 3, 10, 12, 0), At(2026, 3, 10, 12, 0)},
        {At(2026, 3, 10, 11, 59), At(2026, 3, 10, 12, 0), At(2026, 3, 10, 12, 0)},
        {At(2026, 3, 10, 12, 0), At(2026, 3, 11, 0, 0), At(2026, 3, 10, 18, 0)},
        {At(2026, 3, 10, 17, 59), At(2026, 3, 11, 0, 0), At(2026, 3, 10, 18, 0)},
        {At(2026, 3, 10, 18, 0), At(2026, 3, 11, 0, 0), At(2026, 3, 11, 0, 0)},
        // The month's and the year's end.
        {At(2026, 2, 28, 23, 30), At(2026, 3, 1, 0, 0), At(2026, 3, 1, 0, 0)},
        {At(2028, 2, 28, 20, 0), At(2028, 2, 29, 0, 0), At(2028, 2, 29, 0, 0)},
        {At(2026, 12, 31, 18, 0), At(2027, 1, 1, 0, 0), At(2027, 1, 1, 0, 0)},
    };
    for (const Case& c : cases) {
        // Compared as text, so a failure prints readable times; the format stops at minutes, so
        // seconds play no part in the check.
        EXPECT_EQ(Daily::MissionsEndAfter(c.drawn).ToString("yyyy-MM-dd HH:mm"), c.missionsEnd.ToString("yyyy-MM-dd HH:mm"))
            << c.drawn.ToString("yyyy-MM-dd HH:mm:ss");
        EXPECT_EQ(Daily::EventsEndAfter(c.drawn).ToString("yyyy-MM-dd HH:mm"), c.eventsEnd.ToString("yyyy-MM-dd HH:mm"))
            << c.drawn.ToString("yyyy-MM-dd HH:mm:ss");
    }
}

TEST(DailyRenewal, CountdownTextsAndSeasonNames) {
    // Both texts cut off what they don't show and pad to two digits: 5:07:30 reads 05H 07M.
    EXPECT_EQ(Daily::HoursMinutesText(TimeSpan(5, 7, 30)), "05H 07M");
    EXPECT_EQ(Daily::HoursMinutesText(TimeSpan(11, 59, 59)), "11H 59M");
    EXPECT_EQ(Daily::ClockText(TimeSpan(4, 7, 59)), "04:07:59");
    EXPECT_EQ(Daily::ClockText(TimeSpan(0, 10, 0)), "00:10:00");
    EXPECT_EQ(Daily::SeasonName(At(2025, 3, 15, 0, 0)), "Mar-25");
    EXPECT_EQ(Daily::SeasonName(At(2030, 12, 1, 0, 0)), "Dec-30");
}

/// The hub shown all day long: the timers tick every minute from a draw at `startUtc` for `hours`; answers the
/// local times at which each set was drawn.
struct Renewals {
    // Each entry is the end time of a set as "MM-dd HH:mm", in the order in which the ends
    // appeared.
    std::vector<std::string> missions, events;
};

// The clock is set before the two objects open, so that the first sets are drawn at the start
// time. Both share one port and so one player, from which the ends are read after each tick.
Renewals RunHub(FixedClock& clock, FakeDailyHubPort& port, DateTime startUtc, int hours) {
    clock.Set(startUtc);
    Daily::DailyMissions missions(port);
    Daily::DailyEvents events(port, 4, 2);
    missions.Open();
    events.Open();
    Renewals out;
    // Adds an end only when it differs from the last one logged, so the many ticks within one set
    // leave a single entry.
    auto seen = [&](std::vector<std::string>& log, DateTime end) {
        std::string e = end.ToString("MM-dd HH:mm");
        if (log.empty() || log.back() != e) log.push_back(e);
    };
    // The bound is inclusive: 24 hours make 1441 passes, the first at the start itself and the
    // last exactly 24 hours later. The clock moves after the reading, so each end is logged for
    // the minute that was ticked.
    for (int minute = 0; minute <= hours * 60; ++minute) {
        missions.Tick();
        events.Tick();
        seen(out.missions, port.player.DailyMissionsData->MissionsEndTime);
        seen(out.events, port.player.DailyEventsData->EventsEndTime);
        clock.Advance(TimeSpan(0, 1, 0));
    }
    return out;
}

TEST(DailyRenewal, AShownHubRenewsOnceAtEachEndInLocalTime) {
    // West of UTC (UTC-5) across the month's end: the local midnight of March 1st is 05:00 UTC.
    FixedClock clock(Utc(2026, 2, 28, 20, 30), -5);
    FakeDailyHubPort port;
    // The run goes from 15:30 local time on February 28th to 15:30 on March 1st. The first event
    // set therefore ends at 18:00, and the last mission set, drawn at noon, at midnight of March
    // 2nd.
    Renewals r = RunHub(clock, port, Utc(2026, 2, 28, 20, 30), 24);
    EXPECT_EQ(r.missions, (std::vector<std::string>{"03-01 00:00", "03-01 12:00", "03-02 00:00"}));
    EXPECT_EQ(r.events, (std::vector<std::string>{"02-28 18:00", "03-01 00:00", "03-01 06:00", "03-01 12:00",
                                                  "03-01 18:00"}));
}

TEST(DailyRenewal, ADaylightSavingChangeRenewsNothingTwice) {
    // Summer time ends at 01:00 UTC (local 03:00 back to 02:00) in a zone at UTC+2 / UTC+1.
    FixedClock clock(Utc(2026, 10, 24, 20, 0));
    const int64_t h = TimeSpan::TicksPerHour;
    // Replaces the fixed zone before anything is drawn. Offsets are in ticks: two hours up to the
    // transition, one hour from then on.
    clock.Zone(std::make_shared<platform::TransitionTimeZone>(
        2 * h, std::vector<platform::TransitionTimeZone::Transition>{{Utc(2026, 10, 25, 1, 0).Ticks(), 1 * h}}));
    FakeDailyHubPort port;
    // Runs from 22:00 local time to 21:00 the next day, as 24 real hours cover only 23 on the
    // local clock. The repeated hour from 02:00 to 03:00 lies inside the span from 00:00 to 06:00,
    // so no end is crossed twice.
    Renewals r = RunHub(clock, port, Utc(2026, 10, 24, 20, 0), 24);
    EXPECT_EQ(r.missions, (std::vector<std::string>{"10-25 00:00", "10-25 12:00", "10-26 00:00"}));
    EXPECT_EQ(r.events, (std::vector<std::string>{"10-25 00:00", "10-25 06:00", "10-25 12:00", "10-25 18:00",
                                                  "10-26 00:00"}));
}

TEST(DailyRenewal, AClockSetBackKeepsTheSetAndFarForwardRenewsOnce) {
    FixedClock clock(Utc(2026, 5, 10, 9, 0));
    FakeDailyHubPort port;
    port.player.Cups = 40;
    Daily::DailyMissions missions(port);
    Daily::DailyEvents events(port, 4, 2);
    missions.Open();
    events.Open();
    // Handles to the first lists, kept to tell later whether the player still has the same sets or
    // new ones.
    auto set = port.player.DailyMissionsData->Missions;
    auto eventSet = port.player.DailyEventsData->Events;

    // The end, noon on May 10th, is now more than a day away. A set is renewed only once its end
    // has passed, so both stay.
    clock.Set(Utc(2026, 5, 9, 9, 0));  // a day back
    missions.Tick();
    events.Tick();
    EXPECT_EQ(port.player.DailyMissionsData->Missions, set);
    EXPECT_EQ(port.player.DailyEventsData->Events, eventSet);

    clock.Set(Utc(2026, 9, 1, 15, 0));  // months ahead
    // Counted after the step back and just before the late ticks. The new ends follow from the
    // current time, not from the missed spans one by one, so the second pair of ticks finds
    // nothing to renew.
    const int saves = port.saves;
    missions.Tick();
    events.Tick();
    missions.Tick();
    events.Tick();
    EXPECT_NE(port.player.DailyMissionsData->Missions, set);
    EXPECT_EQ(port.player.DailyMissionsData->MissionsEndTime, DateTime(2026, 9, 2, 0, 0, 0));
    EXPECT_EQ(port.player.DailyEventsData->EventsEndTime, DateTime(2026, 9, 1, 18, 0, 0));
    EXPECT_EQ(port.saves, saves + 2) << "one new set of each, saved once";
}

}  // namespace
}  // namespace vq::testing
