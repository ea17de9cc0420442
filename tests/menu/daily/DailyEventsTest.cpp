// The event draw per card, what a card shows and opens, and the try-event pick.

#include <gtest/gtest.h>

#include <set>

#include "app/records/GameModsSettings.h"
#include "menu/daily/DailyEvents.h"
#include "menu/daily/FakeDailyHubPort.h"

namespace vq::testing {
namespace {

using Daily::DailyEvents;
using T = DailyEventsType;

// Keeps the stored order, which the tests compare with the order of the draws. A set must already
// be stored, since both pointers are followed unchecked.
std::vector<T> Stored(const Player& p) {
    std::vector<T> out;
    for (const auto& e : *p.DailyEventsData->Events) out.push_back(e->EventType);
    return out;
}

TEST(DailyEvents, OneDistinctEventPerCardRegularFirst) {
    FixedClock clock(Utc(2026, 4, 2, 8, 0));
    FakeDailyHubPort port;
    // Each value indexes what is left of its pool. After BR20 and T16 are taken, index 1 of {T32,
    // BR40} is BR40; a pool that kept drawn kinds would give T32.
    port.draws = {2, 0, 1, 1, 0};
    DailyEvents events(port, 3, 2);
    events.Open();
    // Regular pool {T16, T32, BR20, BR40}: 2 -> BR20, 0 -> T16, 1 -> BR40; VIP pool: 1 -> BR VIP, then T VIP.
    EXPECT_EQ(Stored(port.player), (std::vector<T>{T::BattleRoyale20, T::Tournament16, T::BattleRoyale40,
                                                   T::BattleRoyaleVIP, T::TournamentVIP}));
    EXPECT_EQ(events.RegularCards().size(), 3u);
    EXPECT_EQ(events.VipCards().size(), 2u);
    EXPECT_EQ(port.player.DailyEventsData->EventsEndTime, platform::DateTime(2026, 4, 2, 12, 0, 0));

    // A layout with more cards than kinds draws each kind once; a stored set from a larger layout shows as far
    // as the cards go.
    FakeDailyHubPort wide;
    // Nine regular and five VIP cards ask for more than the four regular and two VIP kinds, so the
    // set stops at 4 + 2 = 6.
    DailyEvents many(wide, 9, 5);
    many.Open();
    auto stored = Stored(wide.player);
    EXPECT_EQ(stored.size(), 6u);
    EXPECT_EQ(std::set<T>(stored.begin(), stored.end()).size(), 6u);
    // Shares the port with the wide layout and is never opened, so its cards come from the six
    // events already stored, not from a new draw.
    DailyEvents narrow(wide, 1, 1);
    EXPECT_EQ(narrow.RegularCards().size(), 1u);
    EXPECT_EQ(narrow.VipCards().size(), 1u);
    EXPECT_EQ(narrow.RegularCards()[0].Type, stored[0]);
}

TEST(DailyEvents, CardsLockBelowTheirCupsAndVipCardsNeverLock) {
    struct Case {
        T type;
        int cups;
        bool playable;
        int background;
        const char* players;
        int needed;
    };
    // The cup limit is inclusive: 19 cups lock Tournament16 and 20 open it. The background joins
    // kind and lock: 0 and 1 are an open and a locked battle royale, 2 and 3 an open and a locked
    // tournament.
    const Case cases[] = {
        {T::Tournament16, 19, false, 3, "16", 20}, {T::Tournament16, 20, true, 2, "16", 20},
        {T::Tournament32, 39, false, 3, "32", 40}, {T::BattleRoyale20, 39, false, 1, "20", 40},
        {T::BattleRoyale40, 40, true, 0, "40", 40}, {T::TournamentVIP, 0, true, 2, "8", 40},
        {T::BattleRoyaleVIP, 0, true, 0, "10", 40},
    };
    for (const Case& c : cases) {
        Daily::EventCard card = DailyEvents::CardFor(DailyEvent(c.type), c.cups);
        EXPECT_EQ(card.Playable, c.playable) << static_cast<int>(c.type);
        EXPECT_EQ(card.Background, c.background) << static_cast<int>(c.type);
        EXPECT_EQ(card.PlayersCount, c.players);
        // The text is filled in for playable cards too, and names 40 for the VIP kinds even though
        // they open at 0 cups.
        EXPECT_EQ(card.LockedText, "REACH " + std::to_string(c.needed) + " TROPHIES TO PLAY THIS EVENT");
        EXPECT_GT(card.PrizeCoins, 0);
    }
    // With 0 cups this card is locked, yet it still shows the full first prize.
    EXPECT_EQ(DailyEvents::CardFor(DailyEvent(T::Tournament32), 0).PrizeCoins,
              GameModsSettings::Tournament32FirstPlaceCoinsPrize);
}

TEST(DailyEvents, EachCardOpensItsCompetition) {
    struct Case {
        T type;
        bool tournament;
        int players;
        bool vip;
    };
    // The player counts match the texts on the cards above, so a change to a competition's size
    // has to be made in both tables.
    const Case cases[] = {{T::Tournament16, true, 16, false},  {T::Tournament32, true, 32, false},
                          {T::BattleRoyale20, false, 20, false}, {T::BattleRoyale40, false, 40, false},
                          {T::TournamentVIP, true, 8, true},     {T::BattleRoyaleVIP, false, 10, true}};
    for (const Case& c : cases) {
        Daily::EventEntry e = DailyEvents::EntryFor(c.type);
        EXPECT_EQ(e.IsTournament, c.tournament);
        EXPECT_EQ(e.PlayersCount, c.players);
        EXPECT_EQ(e.IsVIP, c.vip);
    }
}

TEST(DailyEvents, TheTryEventPickNeedsAStoredEvent) {
    FixedClock clock(Utc(2026, 4, 2, 17, 59, 59));
    FakeDailyHubPort port;
    DailyEvents events(port, 4, 2);
    EXPECT_EQ(events.TryEventIndex(), -1) << "no set yet";
    // Data that exists but holds an empty list must answer like no data at all: -1 for the pick
    // and no card at index 0.
    port.player.DailyEventsData = std::make_shared<DailyEventsData>();
    port.player.DailyEventsData->Events = NewList<std::shared_ptr<DailyEvent>>();
    EXPECT_EQ(events.TryEventIndex(), -1) << "an empty set";
    EXPECT_FALSE(events.CardAt(0));
    events.ResetDailyEvents();
    // Scripted only after the reset, whose own draws would otherwise use up the 5. The stored set
    // has 4 + 2 events, so 5 % 6 picks the last one, a VIP event.
    port.draws = {5};
    EXPECT_EQ(events.TryEventIndex(), 5);
    ASSERT_TRUE(events.CardAt(5));
    EXPECT_TRUE(DailyEvents::IsVIP(events.CardAt(5)->Type));
    // One second before the end the countdown reads 00:00:01; past it the set is renewed.
    EXPECT_EQ(events.Tick(), "00:00:01");
    EXPECT_FALSE(events.HasEnded());
    // Moves from 17:59:59 to 18:00:01. Passing the end is not enough to renew: HasEnded stays true
    // until Tick draws the set that ends at midnight.
    clock.Advance(platform::TimeSpan(0, 0, 2));
    EXPECT_TRUE(events.HasEnded());
    events.Tick();
    EXPECT_FALSE(events.HasEnded());
    EXPECT_EQ(port.player.DailyEventsData->EventsEndTime, platform::DateTime(2026, 4, 3, 0, 0, 0));
}

}  // namespace
}  // namespace vq::testing
