// The mission draw by cups, missions done in order, and prizes paid once.

#include <gtest/gtest.h>

#include <set>

#include "menu/daily/DailyMissions.h"
#include "menu/daily/FakeDailyHubPort.h"

namespace vq::testing {
namespace {

using Daily::DailyMissions;
using Daily::MissionState;
using T = DailyMissionsType;

TEST(DailyMissions, TheDrawFollowsTheCups) {
    FixedClock clock(Utc(2026, 4, 2, 8, 0));
    struct Case {
        int cups;
        int level;
        std::set<T> allowed;
    };
    const std::set<T> first{T::Wins, T::Points, T::Characters, T::ScoreMoreOpponent};
    // Only six starts as a copy of first; the other two are empty until assigned below. Each is
    // copied after the previous one is complete, so a higher level keeps all types of the lower
    // ones.
    std::set<T> six = first, fifteen, thirty;
    six.insert(T::FriendMatch);
    fifteen = six;
    fifteen.insert({T::TestTube, T::Tournament});
    thirty = fifteen;
    thirty.insert(T::BlitzMatch);
    // Each pair stands on both sides of a limit: 5 and 6, 14 and 15, 29 and 30. Past 30 cups the
    // level stays at 3.
    const Case cases[] = {{0, 0, first}, {5, 0, first}, {6, 1, six}, {14, 1, six},
                          {15, 2, fifteen}, {29, 2, fifteen}, {30, 3, thirty}, {900, 3, thirty}};
    for (const Case& c : cases) {
        EXPECT_EQ(DailyMissions::Level(c.cups), c.level) << c.cups;
        auto candidates = DailyMissions::Candidates(c.cups);
        EXPECT_EQ(std::set<T>(candidates.begin(), candidates.end()), c.allowed) << c.cups;
        // The last candidate each time: three distinct types from the end of the list.
        FakeDailyHubPort port;
        port.player.Cups = c.cups;
        port.draws = {99, 99, 99};
        DailyMissions missions(port);
        missions.Open();
        auto drawn = missions.Missions();
        ASSERT_EQ(drawn.size(), 3u);
        const size_t n = candidates.size();
        // The port wraps a scripted draw by the count it is given, so the first type sits at 99 %
        // n: index 3 of four candidates, index 1 of seven.
        EXPECT_EQ(drawn[0]->MissionType, candidates[99 % n]);
        std::set<T> types;
        for (const DailyMission* m : drawn) {
            types.insert(m->MissionType);
            EXPECT_TRUE(c.allowed.count(m->MissionType)) << c.cups;
        }
        // The same number is scripted three times, so three different types show that a drawn type
        // leaves the pool.
        EXPECT_EQ(types.size(), 3u);
        // Only the first mission runs at the start; the next stays locked until the one before it
        // is finished.
        EXPECT_EQ(DailyMissions::StateOf(*drawn[0]), MissionState::InProgress);
        EXPECT_EQ(DailyMissions::StateOf(*drawn[1]), MissionState::Locked);
    }
}

TEST(DailyMissions, ProgressPastTheLimitFinishesAndOpensTheNext) {
    FixedClock clock(Utc(2026, 4, 2, 8, 0));
    FakeDailyHubPort port;
    DailyMissions missions(port);
    missions.Open();
    // A reference into the stored list, valid while this set is kept. The second Open must
    // therefore finish missions in place and not draw a new set, as the clock has not moved.
    auto& list = *port.player.DailyMissionsData->Missions;
    list[0]->Progress = list[0]->Limit + 3;
    missions.Open();  // the hub opens again
    EXPECT_EQ(DailyMissions::StateOf(*list[0]), MissionState::Ready);
    EXPECT_EQ(DailyMissions::StateOf(*list[1]), MissionState::InProgress);
    EXPECT_EQ(DailyMissions::StateOf(*list[2]), MissionState::Locked);
    EXPECT_TRUE(missions.HasUnclaimedPrize());
    EXPECT_EQ(DailyMissions::PrizeText(*list[0]), "WIN " + std::to_string(list[0]->Prize) + " COINS");
}

TEST(DailyMissions, APrizeIsPaidOnceAndOnlyWhenFinished) {
    FixedClock clock(Utc(2026, 4, 2, 11, 58));
    FakeDailyHubPort port;
    port.player.Coins = 100;
    DailyMissions missions(port);
    missions.Open();
    auto& list = *port.player.DailyMissionsData->Missions;
    const int prize = list[0]->Prize;
    ASSERT_GT(prize, 0);

    // An unfinished mission and an index outside the list, on either side, pay 0 and do not fail.
    EXPECT_EQ(missions.Claim(0), 0) << "not finished yet";
    EXPECT_EQ(missions.Claim(7), 0);
    EXPECT_EQ(missions.Claim(-1), 0);
    // Reaching the limit exactly is enough. MarkFinished then turns the progress into a finished
    // mission that can be claimed.
    list[0]->Progress = list[0]->Limit;
    missions.MarkFinished();
    // Read after MarkFinished, so that the two claims below account for exactly one save: the
    // paying one saves, the repeated one does not.
    const int saves = port.saves;
    EXPECT_EQ(missions.Claim(0), prize);
    EXPECT_EQ(missions.Claim(0), 0) << "a double tap";
    EXPECT_EQ(port.player.Coins, 100 + prize);
    EXPECT_EQ(port.saves, saves + 1);
    EXPECT_EQ(DailyMissions::PrizeText(*list[0]), "PRIZE IS CLAIMED");
    // The second mission is open by now but has no finished progress, so no prize is waiting.
    EXPECT_FALSE(missions.HasUnclaimedPrize());

    // Noon passes: a new set, and the old row's claim pays nothing.
    auto oldSet = port.player.DailyMissionsData->Missions;
    // From 11:58 to 12:01, past the noon end of the first set; the new set ends at the next
    // midnight.
    clock.Advance(platform::TimeSpan(0, 3, 0));
    missions.Tick();
    EXPECT_NE(port.player.DailyMissionsData->Missions, oldSet);
    // Index 0 now means the first mission of the new set, which is unfinished, so the coins stay
    // at 100 + prize.
    EXPECT_EQ(missions.Claim(0), 0);
    EXPECT_EQ(port.player.Coins, 100 + prize);
    EXPECT_EQ(port.player.DailyMissionsData->MissionsEndTime, platform::DateTime(2026, 4, 3, 0, 0, 0));
}

TEST(DailyMissions, CountdownReadsTheTimeToTheEnd) {
    FixedClock clock(Utc(2026, 4, 2, 18, 52, 10));
    FakeDailyHubPort port;
    DailyMissions missions(port);
    missions.Open();
    // From 18:52:10 to midnight is 5 h 7 min 50 s; the seconds are dropped, not rounded up to 08M.
    EXPECT_EQ(missions.Tick(), "05H 07M");
}

}  // namespace
}  // namespace vq::testing
