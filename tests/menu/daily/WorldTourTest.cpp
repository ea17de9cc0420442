// The world-tour season on the UTC calendar: its start, missed days, one match a day, the card, and the end of
// a season with its prize paid once.

#include <gtest/gtest.h>

#include "menu/daily/FakeDailyHubPort.h"
#include "menu/daily/WorldTour.h"

namespace vq::testing {
namespace {

using Daily::SeasonCheck;
using Daily::TourCard;
using Daily::WorldTour;
using R = MonthlyEventGameResult;
using Step = WorldTour::ResultStep;

// Valid only once a season has started, since the list is null before that. It returns a copy, so
// a later change of the player does not alter it.
std::vector<R> Results(const Player& p) { return *p.MonthlyEventData.MonthlyEventGameResults; }

/// What the match does when a world-tour game starts: today's entry, counted lost until won.
void PlayToday(Player& p) {
    p.MonthlyEventData.Date = platform::DateTime::UtcNow().Date();
    auto& results = *p.MonthlyEventData.MonthlyEventGameResults;
    // The list holds one entry for each day of the month so far, so a size equal to the day number
    // means today is already entered. On the 15th, 14 missed days give size 14 and one entry is
    // added; a second call finds 15 and adds none.
    if (static_cast<int>(results.size()) != platform::DateTime::UtcNow().Day()) results.push_back(R::Loose);
}

TEST(WorldTour, ASeasonStartsAtSixtyCupsWithTheEarlierDaysMissed) {
    FixedClock clock(Utc(2026, 3, 10, 23, 30), -8);  // local time is still the 10th, UTC the 10th
    FakeDailyHubPort port;
    port.version = 7;
    port.player.Cups = 59;
    WorldTour tour(port);
    EXPECT_EQ(tour.Check(), SeasonCheck::Locked);
    // A locked check must leave the record untouched, so the list itself is still null here.
    EXPECT_FALSE(port.player.MonthlyEventData.MonthlyEventGameResults);
    EXPECT_EQ(tour.Card().State, TourCard::Look::Locked);

    port.player.Cups = 60;
    EXPECT_EQ(tour.Check(), SeasonCheck::Started);
    const MonthlyEventData& d = port.player.MonthlyEventData;
    // On the 10th the days 1 to 9 are filled as missed, and today is left out because it can still
    // be played.
    EXPECT_EQ(Results(port.player), std::vector<R>(9, R::Miss));
    EXPECT_EQ(d.CurrentTableId, 7);
    EXPECT_EQ(d.SeasonName, "Mar-26");
    // The starting date lies before today; a date equal to today would count as a match already
    // played.
    EXPECT_EQ(d.Date, Utc(2026, 3, 8));
    EXPECT_TRUE(tour.CanPlayToday());
    TourCard card = tour.Card();
    EXPECT_EQ(card.State, TourCard::Look::Playable);
    EXPECT_EQ(card.Background, 2);
    // March has 31 days, and 31 - 10 = 21; today is not counted.
    EXPECT_EQ(card.TimeLeft, "21 Days Left");
    EXPECT_EQ(card.SeasonName, "Mar-26");

    // Two UTC days later (no games): the hub's opening marks them missed.
    clock.Set(Utc(2026, 3, 12, 1, 0));
    EXPECT_EQ(tour.Check(), SeasonCheck::Running);
    // The 10th and 11th passed without a game, so 9 entries become 11, and the 12th stays open.
    EXPECT_EQ(Results(port.player), std::vector<R>(11, R::Miss));
    EXPECT_EQ(tour.Check(), SeasonCheck::Running);
    EXPECT_EQ(Results(port.player).size(), 11u) << "filled once";
}

TEST(WorldTour, OneMatchAUtcDay) {
    // UTC+10: it is already the 16th locally while the UTC day is the 15th.
    FixedClock clock(Utc(2026, 3, 15, 20, 0), 10);
    FakeDailyHubPort port;
    port.player.Cups = 80;
    WorldTour tour(port);
    ASSERT_EQ(tour.Check(), SeasonCheck::Started);
    ASSERT_TRUE(tour.CanPlayToday());
    PlayToday(port.player);
    EXPECT_FALSE(tour.CanPlayToday()) << "the second match of the day is refused";
    // Starting on the 15th fills 14 missed days, and the match adds the 15th entry.
    EXPECT_EQ(Results(port.player).size(), 15u);
    EXPECT_EQ(Results(port.player).back(), R::Loose);
    TourCard card = tour.Card();
    EXPECT_EQ(card.State, TourCard::Look::PlayedToday);
    EXPECT_TRUE(card.CountdownOn);
    // The countdown runs to midnight UTC, four hours after 20:00. Local midnight, with the clock
    // at 06:00, would be 18 hours away.
    EXPECT_EQ(tour.CountdownText(), "04:00:00");

    clock.Set(Utc(2026, 3, 16, 0, 0, 1));
    // The new day opens without another Check, so the answer comes from the date alone and not
    // from the list being filled first.
    EXPECT_TRUE(tour.CanPlayToday()) << "the next UTC day";
    auto calendar = tour.Calendar();
    // The calendar has a cell for each day of March, indexed from zero: cell 13 is the missed
    // 14th, cell 14 the lost 15th, and cell 15 today, still without a result.
    ASSERT_EQ(calendar.size(), 31u);
    EXPECT_EQ(calendar[13], R::Miss);
    EXPECT_EQ(calendar[14], R::Loose);
    EXPECT_EQ(calendar[15], R::None);

    port.version.reset();  // the leaderboard never loaded
    // A started season is not enough to play; without a board version the match is refused.
    EXPECT_FALSE(tour.CanPlayToday());
    EXPECT_EQ(tour.Check(), SeasonCheck::NoLeaderboard);
}

TEST(WorldTour, TheCardCountsTheDaysLeftAndWaitsForTheResultOnTheFirst) {
    FixedClock clock(Utc(2026, 4, 29, 12, 0));
    FakeDailyHubPort port;
    port.player.Cups = 60;
    WorldTour tour(port);
    // Called for its effect: it starts the season that the card then describes.
    tour.Check();
    EXPECT_EQ(tour.Card().TimeLeft, "1 Day Left");
    clock.Set(Utc(2026, 4, 30, 12, 0));
    EXPECT_EQ(tour.Card().TimeLeft, "0 Days Left");
    clock.Set(Utc(2026, 5, 1, 0, 30));  // the month turned, the backend has not closed the season yet
    TourCard card = tour.Card();
    // The month has changed but the port's version has not, so there is no final rank to ask for
    // yet. The days left stop at zero and do not turn negative.
    EXPECT_EQ(card.State, TourCard::Look::CalculatingResults);
    EXPECT_EQ(card.TimeLeft, "0 Days Left");
}

TEST(WorldTour, RanksPayByTheTable) {
    struct Case {
        int rank, cups, coins;
        bool rare;
    };
    // The ranks lie on both sides of each step in the table: 3 and 4, 10 and 11, 100 and 101.
    const Case cases[] = {{1, 25, 3000, true}, {2, 20, 2500, true}, {3, 15, 2000, true}, {4, 10, 500, false},
                          {10, 10, 500, false}, {11, 0, 300, false}, {100, 0, 300, false}, {101, 0, 200, false}};
    for (const Case& c : cases) {
        Daily::RankPrize p = WorldTour::PrizeFor(c.rank);
        EXPECT_EQ(p.Cups, c.cups) << c.rank;
        EXPECT_EQ(p.Coins, c.coins) << c.rank;
        EXPECT_EQ(p.RareTrophy, c.rare) << c.rank;
    }
}

class SeasonEnd : public ::testing::Test {
protected:
    // The order matters. The first Check must run in March with version 4, so that the record
    // keeps table 4. Only then do the clock and the version move on, which leaves a finished
    // season for each test to settle.
    SeasonEnd() : clock(Utc(2026, 3, 31, 12, 0)) {
        port.player.Cups = 100;
        port.player.Coins = 1000;
        // One item accumulates and the other does not, so the claim can be seen to raise the first
        // kind and leave the second alone.
        port.player.TrophyRoomData = NewList<TrophyRoomItem>(
            {TrophyRoomItem(TrophyType::Emblem, 5, 1, false, 1), TrophyRoomItem(TrophyType::RareTrophy, 12, 0, true, 1)});
        port.version = 4;
        tour.Check();
        clock.Set(Utc(2026, 4, 1, 9, 0));
        port.version = 5;  // the backend closed the season
    }
    FixedClock clock;
    FakeDailyHubPort port;
    WorldTour tour{port};
};

TEST_F(SeasonEnd, TheRankPrizeIsPaidOnceWithTheNextSeasonInTheSameSave) {
    ASSERT_EQ(tour.Check(), SeasonCheck::Ended);
    // The answer is queued before the request because the fake port replies within the call; the
    // steps are checked with no waiting in between.
    port.answers.push_back({1, 900, true, false});
    std::vector<Step> steps;
    tour.RequestResult([&](Step s) { steps.push_back(s); });
    EXPECT_EQ(port.asked, std::vector<int>{4}) << "the final rank is read from the kept version";
    EXPECT_EQ(steps, std::vector<Step>{Step::ShowPrize});
    EXPECT_EQ(port.player.MonthlyEventData.EventsWon, 0) << "counted at the claim, not at the showing";

    // Taken after the request, so the difference below counts only what the claim saves. A single
    // save holds both the prize and the new season, so no stored state has the coins paid with the
    // old season still open.
    const int saves = port.saves;
    EXPECT_TRUE(tour.Claim());
    EXPECT_FALSE(tour.Claim()) << "a second tap";
    // 1000 + 3000 coins, and 100 + 25 cups below.
    EXPECT_EQ(port.player.Coins, 4000);
    EXPECT_EQ(port.player.Cups, 125);
    EXPECT_EQ(port.player.MonthlyEventData.EventsWon, 1);
    EXPECT_EQ((*port.player.TrophyRoomData)[0].Count, 1) << "a non-accumulative emblem stays";
    EXPECT_EQ((*port.player.TrophyRoomData)[1].Count, 1);
    EXPECT_EQ(port.saves, saves + 1);
    EXPECT_EQ(port.player.MonthlyEventData.CurrentTableId, 5);
    EXPECT_EQ(port.player.MonthlyEventData.SeasonName, "Apr-26");
    // The new season starts on April 1st, so there are no earlier days to mark as missed.
    EXPECT_TRUE(Results(port.player).empty());
    EXPECT_EQ(tour.Check(), SeasonCheck::Running) << "the season is not paid again";
}

TEST_F(SeasonEnd, NoScoreOrAVersionNoLongerKeptStartsTheNextSeasonSilently) {
    // The first answer has a rank but a score of zero, which earns no prize. The second is a
    // failed read, but since the version is gone, asking again would not help and it is not
    // retried.
    for (Daily::SeasonAnswer answer : {Daily::SeasonAnswer{3, 0, true, false}, Daily::SeasonAnswer{0, 0, false, true}}) {
        // The first pass moves the record to table 5, so the old season is put back for the
        // second.
        port.player.MonthlyEventData.CurrentTableId = 4;
        EXPECT_EQ(tour.TakeResult(answer), Step::NewSeason);
        EXPECT_FALSE(tour.PendingPrize());
        EXPECT_FALSE(tour.Claim());
        EXPECT_EQ(port.player.MonthlyEventData.CurrentTableId, 5);
        EXPECT_EQ(port.player.Coins, 1000);
    }
}

TEST_F(SeasonEnd, AFailingBackendIsAskedThreeTimesMoreThenLeftForTheNextOpening) {
    std::vector<Step> steps;
    // The tour itself counts the failures between calls: three ask for a retry and the fourth
    // gives up.
    for (int i = 0; i < 4; ++i) steps.push_back(tour.TakeResult({0, 0, false, false}));
    EXPECT_EQ(steps, (std::vector<Step>{Step::Retry, Step::Retry, Step::Retry, Step::GiveUp}));
    EXPECT_EQ(port.player.MonthlyEventData.CurrentTableId, 4) << "the season stays";
    EXPECT_EQ(tour.Check(), SeasonCheck::Ended);
    // A late success resets the count: the next failure gets its three tries again.
    EXPECT_EQ(tour.TakeResult({0, 0, false, false}), Step::Retry);
    // One failure is already counted when this success arrives. Without a reset, the third failure
    // in the loop below would give up instead of retrying.
    EXPECT_EQ(tour.TakeResult({2, 50, true, false}), Step::ShowPrize);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tour.TakeResult({0, 0, false, false}), Step::Retry);
}

}  // namespace
}  // namespace vq::testing
