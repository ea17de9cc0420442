/*
 * Checks the weekly league from a new table to its payout: how rows and targets are drawn, how
 * rivals gain cups, how the table is ranked, what a place earns and when the week ends. Tables
 * come from the shared fixture and the time is passed in as an argument, so a whole week runs
 * without waiting on a clock. Later tests damage a stored table or replace the trophy list, then
 * look at both the returned value and the state left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "LeagueFixture.h"

namespace vq::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;
using D = LeagueDivisions;
using O = LeagueOutcome;

using WeeklyLeagueTest = LeagueFixture;

TEST_F(WeeklyLeagueTest, ANewTableHoldsTheUserFirstAndNineRivalsWithTargetsFromTheirDivisionsBands) {
    // Goes through the divisions by number, so the enum values have to run from 0 without gaps up
    // to DivisionCount.
    for (int d = 0; d < WeeklyLeague::DivisionCount; ++d) {
        const LeaguesData league = NewLeague(static_cast<D>(d));
        ASSERT_EQ(league.Players->size(), 10u) << d;
        EXPECT_TRUE(league.IsLeagueActive);
        EXPECT_EQ(league.LeagueStartTime, start);
        EXPECT_EQ(static_cast<int>(league.LeagueDivision), d);
        const LeaguePlayer& me = league.Players->front();
        EXPECT_EQ(me.Id, 0);
        EXPECT_EQ(me.Name, "Tourist");
        EXPECT_EQ(me.Country, "DE");
        EXPECT_EQ(me.AvatarId, 3);
        EXPECT_EQ(me.Cups, 0);
        EXPECT_EQ(me.UpdatePoint, 0);
        for (int id = 1; id < 10; ++id) {
            const LeaguePlayer& rival = league.Players->at(static_cast<std::size_t>(id));
            EXPECT_EQ(rival.Id, id);
            EXPECT_EQ(rival.Cups, 0);
            EXPECT_EQ(rival.UpdatePoint, LeagueRivals::StartPoint);
            // The id alone decides a rival's band: 1 to 3 are Top, 4 to 6 Mid and 7 to 9 Bottom.
            const LeaguePosition band = id <= 3 ? LeaguePosition::Top : id <= 6 ? LeaguePosition::Mid : LeaguePosition::Bottom;
            EXPECT_EQ(rival.LeaguePosition, band);
            const WeeklyLeague::Band range = WeeklyLeague::CupsLimit(static_cast<D>(d), band);
            EXPECT_GE(rival.TargetCups, range.min) << "division " << d << " rival " << id;
            EXPECT_LE(rival.TargetCups, range.max) << "division " << d << " rival " << id;
            // The fixture's "Arlo\r\n" must arrive here as "Arlo". A missing name becomes an empty
            // string, which is not in the set, so it fails as well.
            EXPECT_TRUE(std::set<std::string>({"Arlo", "Bex", "Cato", "Dune"}).count(rival.Name.value_or(""))) << rival.Name.value_or("");
            // "US" is allowed although the fixture's list lacks it; the user's own "DE" is not.
            EXPECT_TRUE(std::set<std::string>({"US", "FR", "JP", "BR"}).count(rival.Country.value_or(""))) << rival.Country.value_or("");
            auto avatar = std::find_if(characters.begin(), characters.end(),
                                       [&](const Character& c) { return c.Id() == rival.AvatarId; });
            ASSERT_NE(avatar, characters.end());
            // A rival may only wear a character whose cup limit its own target reaches.
            EXPECT_LE(avatar->CupsLimit(), rival.TargetCups);
        }
    }
}

// The expected numbers are written out here, so a change to the bands has to be made in this table
// too. Both ends belong to a band, and neighbours can share one: for ChallengerI they are 5 to 10,
// 10 to 18 and 18 to 24.
TEST_F(WeeklyLeagueTest, TheBandsAreTheDivisionsTable) {
    struct Case {
        D division;
        LeaguePosition position;
        int min, max;
    } cases[] = {
        {D::ChallengerI, LeaguePosition::Top, 18, 24},       {D::ChallengerI, LeaguePosition::Mid, 10, 18},
        {D::ChallengerI, LeaguePosition::Bottom, 5, 10},     {D::MasterIII, LeaguePosition::Top, 30, 60},
        {D::GrandMasterII, LeaguePosition::Mid, 45, 69},     {D::GrandMasterIII, LeaguePosition::Bottom, 15, 54},
        {D::Champion, LeaguePosition::Top, 140, 200},        {D::GrandChampion, LeaguePosition::Mid, 150, 219},
        {D::UltimateChampion, LeaguePosition::Top, 300, 500}, {D::UltimateChampion, LeaguePosition::Bottom, 90, 159},
    };
    for (const Case& c : cases) {
        const WeeklyLeague::Band b = WeeklyLeague::CupsLimit(c.division, c.position);
        EXPECT_EQ(b.min, c.min) << static_cast<int>(c.division);
        EXPECT_EQ(b.max, c.max) << static_cast<int>(c.division);
    }
}

TEST_F(WeeklyLeagueTest, WithoutCountriesEveryRivalIsFromTheUs) {
    // Must come before NewLeague, which draws the countries while it builds the table. The user's
    // row is skipped below because it keeps the profile's country.
    countries.clear();
    const LeaguesData league = NewLeague();
    for (const LeaguePlayer& row : *league.Players)
        if (row.Id != 0) {
            EXPECT_EQ(row.Country, "US");
        }
}

TEST_F(WeeklyLeagueTest, TheSameSeedGivesTheSameWeek) {
    auto week = [&] {
        // Both generators are seeded again inside the lambda, so the second week does not carry on
        // from where the first left them.
        engine::Random::InitState(77);
        engine::CryptoRandom::SeedAll(77);
        LeaguesData league = NewLeague(D::MasterII);
        std::vector<std::pair<int, int>> seen;
        // The last time, 168.5 h, lies past the full week of 168 h, so the closing state is
        // compared as well.
        for (double h : {0.25, 13.0, 50.5, 120.0, 168.5}) {
            LeagueRivals::AddCupsToPlayers(league, At(h));
            // Targets are recorded along with cups, so a difference in the draw shows even where
            // the cups happen to agree.
            for (const LeaguePlayer& row : *league.Players) seen.emplace_back(row.TargetCups, row.Cups);
        }
        return seen;
    };
    EXPECT_EQ(week(), week());
    // Set on the class and not on an object of this test, so it is cleared only after both weeks
    // have run.
    engine::CryptoRandom::SetFactory({});
}

// UpdatePoint counts down: it is still 84 after five minutes and 83 after fifteen. The rest of the
// week is then walked in uneven steps to check that cups only rise and finish exactly on the
// target.
TEST_F(WeeklyLeagueTest, RivalsWaitTheirFirstMinutesThenStepOnceAndEndTheWeekOnTheirTargets) {
    LeaguesData league = NewLeague(D::GrandChampion);
    LeagueRivals::AddCupsToPlayers(league, start + TimeSpan::FromMinutes(5));
    for (const LeaguePlayer& row : *league.Players)
        if (row.Id != 0) {
            EXPECT_EQ(row.UpdatePoint, 84) << "five minutes in, nobody moves";
        }
    LeagueRivals::AddCupsToPlayers(league, start + TimeSpan::FromMinutes(15));
    for (const LeaguePlayer& row : *league.Players)
        if (row.Id != 0) {
            EXPECT_EQ(row.UpdatePoint, 83) << "fifteen minutes in, one step each";
        }
    std::vector<int> last(10, 0);
    // The steps run from 1 h to 168.9 h (1 + 73 x 2.3), so the last call comes after the week's
    // 168 h and every rival must have arrived.
    for (double h = 1; h < 170; h += 2.3) {
        LeagueRivals::AddCupsToPlayers(league, At(h));
        for (const LeaguePlayer& row : *league.Players) {
            // Indexed by Id rather than by row position, so the comparison follows the player.
            const auto i = static_cast<std::size_t>(row.Id);
            // The user's row passes through here too; max keeps the bound at 0 or more whatever
            // target that row holds.
            EXPECT_LE(row.Cups, std::max(row.TargetCups, 0));
            EXPECT_GE(row.Cups, last[i]);
            last[i] = row.Cups;
        }
    }
    for (const LeaguePlayer& row : *league.Players)
        if (row.Id != 0) {
            EXPECT_EQ(row.Cups, row.TargetCups);
        }
}

TEST_F(WeeklyLeagueTest, TheUserStandsAboveTiedRivalsAndTheStoredTableKeepsItsOrder) {
    LeaguesData league = NewLeague();
    // Ids 0, 2, 4 and 7 tie on 12 cups. Behind 30 (id 6) and 20 (id 1) the user comes first of the
    // four, then the rivals in stored order, which makes the user third.
    const std::vector<int> cups = {12, 20, 12, 3, 12, 0, 30, 12, 1, 5};
    for (std::size_t i = 0; i < cups.size(); ++i) league.Players->at(i).Cups = cups[i];
    const std::vector<LeaguePlayer> order = WeeklyLeague::DisplayOrder(league);
    std::vector<int> ids;
    for (const LeaguePlayer& row : order) ids.push_back(row.Id);
    EXPECT_EQ(ids, (std::vector<int>{6, 1, 0, 2, 4, 7, 9, 3, 8, 5}));
    EXPECT_EQ(WeeklyLeague::PlaceOf(order), 3);
    // Ranking must work on a copy, since other code finds the user and rivals by their index in
    // the stored table.
    for (std::size_t i = 0; i < cups.size(); ++i) EXPECT_EQ(league.Players->at(i).Id, static_cast<int>(i));
}

TEST_F(WeeklyLeagueTest, AnEmptyStartingTableShowsTheUserOnTop) {
    const LeaguesData league = NewLeague();
    // With everyone on 0 cups the whole table is one tie, and the user wins ties. Places count
    // from 1.
    EXPECT_EQ(WeeklyLeague::PlaceOf(WeeklyLeague::DisplayOrder(league)), 1);
}

// Places 1 to 3 promote, 4 to 7 stay and 8 to 10 relegate. The ends of the ladder differ:
// ChallengerI has nothing below it, so place 8 stays and earns the stay prize, while
// UltimateChampion has nothing above it, so places 1 to 3 stay but earn the promote prize.
TEST_F(WeeklyLeagueTest, OutcomesAndPrizesByDivisionAndPlace) {
    // Dereferences the lookup unchecked, so each division used below needs an entry in the league
    // asset.
    const auto info = [&](D d) { return *WeeklyLeague::InfoOf(leagues, d); };
    struct Case {
        D division;
        int place;
        O outcome;
        D next;
        int prize;
    } cases[] = {
        {D::ChallengerII, 3, O::Promote, D::ChallengerIII, info(D::ChallengerII).PromotePrize()},
        {D::MasterII, 2, O::Promote, D::MasterIII, info(D::MasterII).PromotePrize()},
        {D::GrandChampion, 1, O::Promote, D::UltimateChampion, info(D::GrandChampion).PromotePrize()},
        {D::ChallengerI, 4, O::Stay, D::ChallengerI, info(D::ChallengerI).StayPrize()},
        {D::MasterI, 7, O::Stay, D::MasterI, info(D::MasterI).StayPrize()},
        {D::ChallengerI, 8, O::Stay, D::ChallengerI, info(D::ChallengerI).StayPrize()},
        {D::ChallengerI, 10, O::Stay, D::ChallengerI, info(D::ChallengerI).StayPrize()},
        {D::MasterI, 8, O::Relegate, D::ChallengerIII, 0},
        {D::ChallengerII, 10, O::Relegate, D::ChallengerI, 0},
        {D::UltimateChampion, 10, O::Relegate, D::GrandChampion, 0},
        {D::UltimateChampion, 1, O::Stay, D::UltimateChampion, info(D::UltimateChampion).PromotePrize()},
        {D::UltimateChampion, 3, O::Stay, D::UltimateChampion, info(D::UltimateChampion).PromotePrize()},
        {D::UltimateChampion, 4, O::Stay, D::UltimateChampion, info(D::UltimateChampion).StayPrize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "division " << static_cast<int>(c.division) << " place " << c.place);
        const O outcome = WeeklyLeague::OutcomeFor(c.division, c.place);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(WeeklyLeague::NextDivision(c.division, outcome), c.next);
        EXPECT_EQ(WeeklyLeague::Prize(leagues, c.division, c.place), c.prize);
    }
    // Gives the UltimateChampion cases their meaning: with equal prizes they would pass whichever
    // one was paid.
    EXPECT_GT(info(D::UltimateChampion).PromotePrize(), info(D::UltimateChampion).StayPrize());
}

TEST_F(WeeklyLeagueTest, ADivisionWithoutLeagueDataPaysNothing) {
    std::vector<LeagueInfo> some;
    for (const LeagueInfo& l : leagues)
        if (l.Division() != D::MasterI) some.push_back(l);
    // Place 2 would earn the promote prize and place 5 the stay prize, so both ways to a prize are
    // tried without data. MasterII below shows that the remaining entries still pay.
    EXPECT_EQ(WeeklyLeague::Prize(some, D::MasterI, 2), 0);
    EXPECT_EQ(WeeklyLeague::Prize(some, D::MasterI, 5), 0);
    EXPECT_GT(WeeklyLeague::Prize(some, D::MasterII, 5), 0);
}

// Seconds are dropped, not rounded: 59 min 30 s reads 59M. Hours and minutes have two digits, days
// are not padded. From 59 s down the countdown is over, and even -30 h reads as zeros, not as a
// negative time.
TEST_F(WeeklyLeagueTest, TheCountdownReadsDaysHoursAndMinutesAndRunsOutUnderAMinute) {
    struct Case {
        TimeSpan left;
        const char* text;
        bool over;
    } cases[] = {
        {TimeSpan(3, 7, 5, 0), "3D 07H 05M", false},
        {TimeSpan(0, 0, 59, 30), "0D 00H 59M", false},
        {TimeSpan(6, 23, 59, 59), "6D 23H 59M", false},
        {TimeSpan(0, 0, 1, 0), "0D 00H 01M", false},
        {TimeSpan(0, 0, 0, 59), "", true},
        {TimeSpan::FromHours(-30), "", true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(WeeklyLeague::CountdownOver(c.left) == c.over) << c.text;
        // Cases that are over leave their text empty, so the zero text is filled in here.
        EXPECT_EQ(WeeklyLeague::CountdownText(c.left), c.over ? "0D 00H 00M" : c.text);
    }
}

TEST_F(WeeklyLeagueTest, TheWeekIsOverAfterSixWholeDays) {
    const LeaguesData league = NewLeague();
    // 167.9 h is 6 days, 23 hours and 54 minutes, and the league still runs; at exactly 168 h it
    // is over. A time before the start, such as -48 h, does not count as over.
    EXPECT_FALSE(WeeklyLeague::IsOver(league, At(24 * 7 - 0.1)));
    EXPECT_TRUE(WeeklyLeague::IsOver(league, At(24 * 7)));
    EXPECT_TRUE(WeeklyLeague::IsOver(league, At(24 * 60)));
    EXPECT_FALSE(WeeklyLeague::IsOver(league, At(-48)));
}

TEST_F(WeeklyLeagueTest, AStoredLeagueIsMendedOrMarkedForANewTable) {
    // Bad values in a whole table are mended in place: division, scores, start time. A table whose
    // rows are wrong in number or ids needs a rebuild. In "no user row" the change to id 4 both
    // removes id 0 and doubles 4.
    struct Case {
        const char* name;
        std::function<void(LeaguesData&)> damage;
        WeeklyLeague::Repair repair;
    } cases[] = {
        {"sound", [](LeaguesData&) {}, WeeklyLeague::Repair::Sound},
        {"division past the top", [](LeaguesData& l) { l.LeagueDivision = static_cast<D>(12); }, WeeklyLeague::Repair::Mended},
        {"negative division", [](LeaguesData& l) { l.LeagueDivision = static_cast<D>(-4); }, WeeklyLeague::Repair::Mended},
        {"negative scores", [](LeaguesData& l) { l.Players->at(0).Cups = -5; l.Players->at(4).Cups = -1; l.Players->at(4).TargetCups = -9; },
         WeeklyLeague::Repair::Mended},
        {"started after now", [&](LeaguesData& l) { l.LeagueStartTime = At(24 * 30); }, WeeklyLeague::Repair::Mended},
        {"nine rows", [](LeaguesData& l) { l.Players->pop_back(); }, WeeklyLeague::Repair::Rebuild},
        {"eleven rows", [](LeaguesData& l) { l.Players->push_back(l.Players->back()); }, WeeklyLeague::Repair::Rebuild},
        {"no user row", [](LeaguesData& l) { l.Players->at(0).Id = 4; }, WeeklyLeague::Repair::Rebuild},
        {"an id out of range", [](LeaguesData& l) { l.Players->at(5).Id = 40; }, WeeklyLeague::Repair::Rebuild},
        {"no rows at all", [](LeaguesData& l) { l.Players = nullptr; }, WeeklyLeague::Repair::Rebuild},
    };
    // 30 h into the week, so the start time set to 24 x 30 = 720 h lies in the future.
    const DateTime now = At(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaguesData league = NewLeague(D::MasterI);
        c.damage(league);
        EXPECT_EQ(WeeklyLeague::Check(league, now), c.repair);
        // Division and start time must be usable whatever the result, even when the rows are to be
        // rebuilt.
        EXPECT_TRUE(WeeklyLeague::InRange(static_cast<int>(league.LeagueDivision)));
        EXPECT_LE(league.LeagueStartTime, now);
        // The row checks would dereference Players, which is null in the last case.
        if (c.repair == WeeklyLeague::Repair::Rebuild) continue;
        for (const LeaguePlayer& row : *league.Players) {
            EXPECT_GE(row.Cups, 0);
            EXPECT_GE(row.TargetCups, 0);
        }
        // Mending has to settle in one pass: a second check of the same league finds nothing more
        // to do.
        EXPECT_EQ(WeeklyLeague::Check(league, now), WeeklyLeague::Repair::Sound) << "mended once is sound";
    }
}

TEST_F(WeeklyLeagueTest, TheTopDivisionWinCountsTheAccumulativeEmblemEveryTimeAndTheRareTrophyOnce) {
    profile.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::Emblem, 0, 0, true, 1),
                                                      TrophyRoomItem(TrophyType::Medal, 0, 0, false, 1),
                                                      TrophyRoomItem(TrophyType::RareTrophy, 9, 0, false, 1)});
    // The result tells whether anything was counted. The second call is still true because the
    // emblem goes from 1 to 2, although the rare trophy stays at 1. The medal is never touched.
    EXPECT_TRUE(WeeklyLeague::UpdateTrophy(profile));
    EXPECT_TRUE(WeeklyLeague::UpdateTrophy(profile));
    EXPECT_EQ(profile.TrophyRoomData->at(0).Count, 2);
    EXPECT_EQ(profile.TrophyRoomData->at(1).Count, 0);
    EXPECT_EQ(profile.TrophyRoomData->at(2).Count, 1);

    // The third argument is the count, so this rare trophy is already won and nothing is left to
    // add. A null list gives false as well.
    profile.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::RareTrophy, 9, 1, false, 1)});
    EXPECT_FALSE(WeeklyLeague::UpdateTrophy(profile)) << "the emblem missing, the rare trophy already won";
    profile.TrophyRoomData = nullptr;
    EXPECT_FALSE(WeeklyLeague::UpdateTrophy(profile));
}

}  // namespace
}  // namespace vq::testing
