// The daily reward's week over calendar days and clock changes: one chest a day, a new week after a missed day
// or the seventh chest, a clock set back or far forward, daylight saving, damaged records, and the prizes.

#include "menu/dailyreward/DailyRewardWeek.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DailyClockFixture.h"
#include "menu/dailyreward/DailyCalendar.h"

namespace vq::testing {
namespace {

using daily::DailyRewardWeek;
using platform::DateTime;
using platform::TimeSpan;

class DailyRewardWeekTest : public DailyClockTest {
protected:
    /// One visit to the popup: the clock is set, the menu looks at the week, and a chest may be pressed.
    struct Visit {
        DateTime at;
        /// The chest pressed (-1 none) and whether it paid.
        int press = -1;
        bool paid = false;
        /// The chest open after the visit (-1 none) and the week's day.
        int open = -1;
        int day = 0;
    };

    /// Runs the visits on a fresh week and returns the chests paid, in order.
    std::vector<int> Run(const std::vector<Visit>& visits) {
        std::vector<int> paid;
        for (std::size_t i = 0; i < visits.size(); ++i) {
            const Visit& v = visits[i];
            SCOPED_TRACE("visit " + std::to_string(i + 1) + " at " + v.at.ToString("yyyy-MM-dd HH:mm K"));
            SetNow(v.at);
            const DateTime today = DateTime::Today();
            DailyRewardWeek week(record);
            week.Repair(today);
            week.RestartIfDue(today);
            if (v.press >= 0) {
                const bool collected = week.Collect(v.press, today);
                EXPECT_EQ(collected, v.paid);
                if (collected) paid.push_back(v.press);
            }
            EXPECT_EQ(OpenChest(today), v.open);
            EXPECT_EQ(record.Day, v.day);
        }
        return paid;
    }

    int OpenChest(DateTime today) {
        DailyRewardWeek week(record);
        int open = -1;
        for (int i = 0; i < DailyRewardWeek::ChestCount; ++i) {
            if (week.StateOf(i, today) != DailyRewardChestState::Active) continue;
            EXPECT_EQ(open, -1) << "two chests open";
            open = i;
        }
        EXPECT_EQ(week.IsReady(today), open >= 0);
        return open;
    }

    /// A profile's first week, as a new profile starts it.
    DailyRewardData record = [] {
        DailyRewardData r;
        r.Time = r.TimeRewardTaken = DateTime(2024, 6, 9, platform::DateTimeKind::Local);
        r.RewardTaken = NewList<bool>({false, false, false, false, false, false, false});
        return r;
    }();
};

TEST_F(DailyRewardWeekTest, OneChestPerCalendarDay) {
    const std::vector<int> paid = Run({
        {Local(2024, 6, 10, 9), 0, true, -1, 1},
        // The same chest again, the next one, and one far ahead: nothing on the same day.
        {Local(2024, 6, 10, 9), 0, false, -1, 1},
        {Local(2024, 6, 10, 23, 59), 1, false, -1, 1},
        {Local(2024, 6, 10, 23, 59), 5, false, -1, 1},
        {Local(2024, 6, 11, 0, 0), -1, false, 1, 1},
        {Local(2024, 6, 11, 0, 1), 1, true, -1, 2},
        {Local(2024, 6, 12, 22), 2, true, -1, 3},
    });
    EXPECT_EQ(paid, (std::vector<int>{0, 1, 2}));
}

TEST_F(DailyRewardWeekTest, AMissedDayOrTheDayAfterTheSeventhChestStartsTheWeekAgain) {
    std::vector<Visit> week;
    for (int d = 0; d < 7; ++d) week.push_back({Local(2024, 6, 10 + d, 8), d, true, -1, d + 1});
    // On the day after the seventh, the week starts over at its first chest.
    week.push_back({Local(2024, 6, 17, 8), -1, false, 0, 0});
    week.push_back({Local(2024, 6, 17, 8), 0, true, -1, 1});
    week.push_back({Local(2024, 6, 18, 8), 1, true, -1, 2});
    // Two days without a visit: back to the first chest.
    week.push_back({Local(2024, 6, 20, 8), -1, false, 0, 0});
    EXPECT_EQ(Run(week).size(), 9u);
}

TEST_F(DailyRewardWeekTest, ClockChangesNeitherPayTwiceOnADayNorLockPastMidnight) {
    struct Case {
        const char* name;
        std::vector<Visit> visits;
    };
    const Case cases[] = {
        // A chest dated a day ahead counts as taken: no calendar day of the clock pays twice.
        {"clock set back an hour over midnight",
         {{Local(2024, 6, 10, 0, 30), 0, true, -1, 1},
          {Local(2024, 6, 9, 23, 30), 1, false, -1, 1},
          {Local(2024, 6, 10, 0, 40), 1, false, -1, 1},
          {Local(2024, 6, 11, 0, 0), 1, true, -1, 2}}},
        {"clock set back a day after a chest",
         {{Local(2024, 6, 10, 9), 0, true, -1, 1},
          {Local(2024, 6, 9, 9), 1, false, -1, 1},
          {Local(2024, 6, 10, 9), 1, false, -1, 1},
          {Local(2024, 6, 11, 0, 0), 1, true, -1, 2}}},
        // Dated days ahead: brought back to the day the clock shows, so the next chest opens at its midnight.
        {"clock set back a month",
         {{Local(2024, 6, 10, 9), 0, true, -1, 1},
          {Local(2024, 5, 10, 9), 1, false, -1, 1},
          {Local(2024, 5, 11, 0, 0), 1, true, -1, 2}}},
        {"clock set far forward",
         {{Local(2024, 6, 10, 9), 0, true, -1, 1},
          {Local(2025, 7, 1, 9), -1, false, 0, 0},
          {Local(2025, 7, 1, 9), 0, true, -1, 1}}},
        {"spring change overnight",
         {{Local(2024, 3, 30, 23, 30), 0, true, -1, 1},
          {Local(2024, 3, 31, 3, 30), 1, true, -1, 2},
          {Local(2024, 3, 31, 23, 59), 2, false, -1, 2}}},
        // 02:30 comes twice on the autumn night: 00:30 UTC is the first, 01:30 UTC the second.
        {"autumn change: the repeated hour is the same day",
         {{Utc(2024, 10, 27, 0, 30), 0, true, -1, 1},
          {Utc(2024, 10, 27, 1, 30), 1, false, -1, 1},
          {Local(2024, 10, 27, 23, 59), 1, false, -1, 1},
          {Local(2024, 10, 28, 0, 0), 1, true, -1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record = DailyRewardData{};
        record.Time = record.TimeRewardTaken = c.visits.front().at.ToLocalTime().Date().AddDays(-1);
        record.RewardTaken = NewList<bool>({false, false, false, false, false, false, false});
        Run(c.visits);
    }
}

TEST_F(DailyRewardWeekTest, DamagedRecordsAreMadeSoundWithoutLosingTodaysChest) {
    SetNow(Local(2024, 6, 12, 10));
    const DateTime today = DateTime::Today();
    struct Case {
        const char* name;
        int day;
        std::vector<bool> flags;
        bool noFlags;
        DateTime time, taken;
        int open, dayAfter;
    };
    const std::vector<bool> three = {true, true, true, false, false, false, false};
    const Case cases[] = {
        {"no flags", 0, {}, true, today.AddDays(-1), today.AddDays(-1), 0, 0},
        {"three flags only", 1, {true, false, false}, false, today.AddDays(-1), today.AddDays(-1), 1, 1},
        {"a day past the week", 9, three, false, today.AddDays(-1), today.AddDays(-1), 0, 0},
        {"a negative day", -2, three, false, today.AddDays(-1), today.AddDays(-1), 0, 0},
        {"dates at the end of time", 3, three, false, DateTime::MaxValue(), DateTime::MaxValue(), -1, 3},
        {"dates at the start of time", 3, three, false, DateTime::MinValue(), DateTime::MinValue(), 0, 0},
        // 23:30 UTC yesterday is 01:30 today here: today's chest is taken.
        {"taken today, stored in UTC", 3, three, false, Utc(2024, 6, 11, 23, 30), Utc(2024, 6, 11, 23, 30), -1, 3},
        {"taken yesterday, stored in UTC", 3, three, false, Utc(2024, 6, 11, 20, 0), Utc(2024, 6, 11, 20, 0), 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record = DailyRewardData{};
        record.Day = c.day;
        if (!c.noFlags) record.RewardTaken = std::make_shared<std::vector<bool>>(c.flags);
        record.Time = c.time;
        record.TimeRewardTaken = c.taken;
        DailyRewardWeek week(record);
        week.Repair(today);
        week.RestartIfDue(today);
        ASSERT_TRUE(record.RewardTaken);
        EXPECT_EQ(record.RewardTaken->size(), 7u);
        EXPECT_EQ(OpenChest(today), c.open);
        EXPECT_EQ(record.Day, c.dayAfter);
        EXPECT_LE(daily::CalendarDays(record.Time, today), 1);
        // The countdown the menu shows from the record never runs past the next midnight.
        EXPECT_GE(daily::CalendarDays(record.TimeRewardTaken, today), 0);
    }
}

TEST_F(DailyRewardWeekTest, ARepairThatChangesNothingSaysSo) {
    record.Time = record.TimeRewardTaken = Local(2024, 6, 11, 0, 0);
    SetNow(Local(2024, 6, 12, 10));
    EXPECT_FALSE(DailyRewardWeek(record).Repair(DateTime::Today()));
    // A day ahead is kept; two days ahead is brought back to today.
    record.TimeRewardTaken = Local(2024, 6, 13, 0, 0);
    EXPECT_FALSE(DailyRewardWeek(record).Repair(DateTime::Today()));
    record.TimeRewardTaken = Local(2024, 6, 14, 0, 0);
    EXPECT_TRUE(DailyRewardWeek(record).Repair(DateTime::Today()));
    EXPECT_EQ(record.TimeRewardTaken, DateTime::Today());
}

class ChestPrizeTest : public DailyClockTest {
protected:
    ChestPrizeTest() { SetNow(Local(2024, 6, 12, 10, 0)); }
    static Character WithId(int id) {
        Character::Data d;
        d.id = id;
        return Character(d);
    }
    Player player;
    const DateTime now = DateTime::Now();
    /// The table's positions 1, 2, 3 and 5 hold the four starting characters (ids 0 to 3).
    const std::vector<Character> table = {WithId(5), WithId(0), WithId(3), WithId(1), WithId(7), WithId(2)};
};

TEST_F(ChestPrizeTest, BonusWindowsOfTheFirstFourDays) {
    struct Case {
        const char* name;
        int chest;
        TimeSpan runningFor;
        TimeSpan endsIn;
    };
    const TimeSpan none = TimeSpan::FromDays(-3);
    const Case cases[] = {
        {"coins, no window", 0, none, TimeSpan::FromMinutes(15)},
        {"coins, 10 minutes left", 0, TimeSpan::FromMinutes(10), TimeSpan::FromMinutes(15)},
        {"coins, 14 minutes 59 left", 0, TimeSpan(0, 14, 59), TimeSpan::FromMinutes(15)},
        {"coins, 20 minutes left: kept", 0, TimeSpan::FromMinutes(20), TimeSpan::FromMinutes(20)},
        // A window days ahead comes from a clock set back: it is not kept for days.
        {"coins, days ahead", 0, TimeSpan::FromHours(50), TimeSpan::FromMinutes(15)},
        {"coins, half an hour", 1, TimeSpan::FromMinutes(20), TimeSpan::FromMinutes(30)},
        {"cups, no window", 2, none, TimeSpan::FromMinutes(15)},
        {"cups, 25 minutes left: kept", 2, TimeSpan::FromMinutes(25), TimeSpan::FromMinutes(25)},
        {"cups, half an hour", 3, none, TimeSpan::FromMinutes(30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.BonusData.BonusCoinsTime = player.BonusData.BonusCupsTime = now + c.runningFor;
        daily::PayChest(player, c.chest, now, table);
        const bool coins = c.chest < 2;
        EXPECT_EQ((coins ? player.BonusData.BonusCoinsTime : player.BonusData.BonusCupsTime) - now, c.endsIn);
        EXPECT_EQ((coins ? player.BonusData.BonusCupsTime : player.BonusData.BonusCoinsTime) - now, c.runningFor);
    }
}

TEST_F(ChestPrizeTest, PlaysOfTheStartingCharactersByTablePositionAndTheCoins) {
    player.AvailableCharacters = NewDictionary<int, int>();
    (*player.AvailableCharacters)[2] = 4;
    daily::PayChest(player, 4, now, table);
    daily::PayChest(player, 5, now, table);
    for (int pos = 0; pos < 6; ++pos) {
        int plays = 0;
        player.AvailableCharacters->TryGetValue(pos, plays);
        const bool starting = pos == 1 || pos == 2 || pos == 3 || pos == 5;
        EXPECT_EQ(plays, (starting ? 3 : 0) + (pos == 2 ? 4 : 0)) << "position " << pos;
    }
    const int coins = player.Coins;
    daily::PayChest(player, 6, now, table);
    EXPECT_EQ(player.Coins, coins + 100);
}

}  // namespace
}  // namespace vq::testing
