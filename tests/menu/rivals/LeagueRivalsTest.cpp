/*
 * Checks how rivals gain cups over a one-week league, with each time passed in as an offset from a
 * fixed start, so no test waits. A rival's UpdatePoint counts down from 84 to 1, and
 * AddCupsToPlayers moves it on while raising Cups towards TargetCups. Rows keep their state
 * between calls, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "menu/rivals/LeagueRivals.h"

using namespace vq;
using platform::DateTime;
using platform::TimeSpan;

namespace {

class LeagueRivalsTest : public ::testing::Test {
protected:
    LeagueRivalsTest() {
        league.LeagueStartTime = start;
        league.Players->push_back(LeaguePlayer("me", "US", 40, 0, 0, LeaguePosition::Top, 0, 0));
    }
    LeaguePlayer& AddRival(int cups, int target, int point = LeagueRivals::StartPoint) {
        // The user's row is already at index 0, so a rival's id equals its index in Players.
        const int id = static_cast<int>(league.Players->size());
        league.Players->push_back(LeaguePlayer("rival", "DE", cups, id, 1, LeaguePosition::Mid, target, point));
        return league.Players->back();
    }
    DateTime At(double hours) const { return start + TimeSpan::FromHours(hours); }

    engine::Engine eng{engine::EngineOptions{.seed = 99}};
    DateTime start{2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Local};
    LeaguesData league;
};

}  // namespace

TEST_F(LeagueRivalsTest, TheCurrentPointIsHalfTheWholeHoursLeft) {
    struct Case {
        double hoursIn;
        int point;
    } cases[] = {{0, 84}, {0.5, 83}, {1, 83}, {2, 83}, {2.5, 82}, {164, 2}, {165.5, 1}, {166.5, 1}, {200, 1}};
    // Counted back from 168 hours: at 2.5 hours in, 165.5 are left, cut to 165 and halved to 82.
    // At 166.5 halving would give 0, so the result is held at 1.
    for (auto c : cases) EXPECT_EQ(LeagueRivals::CurrentPoint(league, At(c.hoursIn)), c.point) << c.hoursIn;
}

TEST_F(LeagueRivalsTest, AFirstUpdateWaitsTenMinutes) {
    AddRival(0, 800);
    // CurrentPoint is already 83 here (166.85 hours left, cut to 166), yet the row stays at 84
    // until minute 70.
    auto r = LeagueRivals::AddCupsToPlayers(league, start + TimeSpan::FromMinutes(69));
    EXPECT_EQ(league.Players->at(1).UpdatePoint, 84);
    EXPECT_FALSE(r.stepCompleted);
    EXPECT_FALSE(r.firstUpdate);
    r = LeagueRivals::AddCupsToPlayers(league, start + TimeSpan::FromMinutes(70));
    EXPECT_TRUE(r.firstUpdate);
    EXPECT_TRUE(r.stepCompleted);
    EXPECT_EQ(league.Players->at(1).UpdatePoint, 83);
    EXPECT_GT(league.Players->at(1).Cups, 0);
}

TEST_F(LeagueRivalsTest, RivalsNeverPassTheirTargetNeverFallAndEndOnItAfterTheWeek) {
    for (int i = 0; i < 9; ++i) AddRival(0, 30 + 90 * i);
    std::vector<int> last(10, 0);
    // The last pass is at 166.75 hours, where the point is already 1, so the targets are reached
    // before the full 168 hours.
    for (double h = 0.25; h < 170; h += 3.7) {
        LeagueRivals::AddCupsToPlayers(league, At(h));
        for (const LeaguePlayer& row : *league.Players) {
            // The user has 40 cups and a target of 0, which would fail the first check below.
            if (row.Id == 0) continue;
            EXPECT_LE(row.Cups, row.TargetCups);
            EXPECT_GE(row.Cups, last[static_cast<std::size_t>(row.Id)]);
            last[static_cast<std::size_t>(row.Id)] = row.Cups;
        }
    }
    for (const LeaguePlayer& row : *league.Players) {
        if (row.Id == 0) {
            EXPECT_EQ(row.Cups, 40);  // the user's row is never touched
            continue;
        }
        EXPECT_EQ(row.Cups, row.TargetCups);
        EXPECT_EQ(row.UpdatePoint, 1);
    }
}

TEST_F(LeagueRivalsTest, MissedStepsAreTakenInOneRunAndAStoredPointAboveTheStartIsReadAsTheStart) {
    AddRival(0, 400);
    AddRival(0, 400, 1'000'000'000);
    // At 192.4 hours the week is over, so this single call has to cover the steps from 84 down to
    // 1.
    auto r = LeagueRivals::AddCupsToPlayers(league, At(8 * 24 + 0.4));
    EXPECT_EQ(league.Players->at(1).Cups, 400);
    EXPECT_EQ(league.Players->at(2).Cups, 400);
    EXPECT_EQ(league.Players->at(2).UpdatePoint, 1);
    // Nothing left to do: no step, no save.
    r = LeagueRivals::AddCupsToPlayers(league, At(8 * 24 + 1));
    EXPECT_FALSE(r.stepCompleted);
    EXPECT_FALSE(LeagueRivals::AnyRivalBelowTarget(league));
}
