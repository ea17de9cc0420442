/*
 * Pins the tables of prizes, trophies and events to literal values, so that an accidental change
 * to a number fails with the row it belongs to. Prize getters are run from a list of member
 * pointers, battle royale line-ups from pairs of count and VIP flag, and events from one row per
 * type. The trophy test recomputes each entry from its type and id, and relies on the table's
 * order to do so.
 */
#include <gtest/gtest.h>

#include "app/records/BattleRoyale.h"
#include "app/records/DailyEvent.h"
#include "app/records/GameModsSettings.h"
#include "app/records/TrophyTable.h"

using namespace vq;

namespace {

struct PrizeRow {
    const char* name;
    // Member pointers let one loop call all the getters; the name is there to identify the row in
    // a failure message.
    int (GameModsSettings::*coins)(int) const;
    int (GameModsSettings::*cups)(int) const;
    int expected[5][2];  // places 0-4: coins, cups
};

TEST(GameModsSettingsTest, EveryGetterPaysItsPlacesAndNothingElse) {
    const PrizeRow rows[] = {
        {"BR40", &GameModsSettings::GetBattleRoyale40CoinsPrize, &GameModsSettings::GetBattleRoyale40CupsPrize,
         {{0, 0}, {500, 14}, {200, 8}, {100, 6}, {0, 0}}},
        {"BR20", &GameModsSettings::GetBattleRoyale20CoinsPrize, &GameModsSettings::GetBattleRoyale20CupsPrize,
         {{0, 0}, {400, 10}, {200, 6}, {100, 4}, {0, 0}}},
        {"BR10", &GameModsSettings::GetBattleRoyale10CoinsPrize, &GameModsSettings::GetBattleRoyale10CupsPrize,
         {{0, 0}, {300, 8}, {150, 4}, {100, 2}, {0, 0}}},
        {"BRVIP", &GameModsSettings::GetBattleRoyaleVIPCoinsPrize, &GameModsSettings::GetBattleRoyaleVIPCupsPrize,
         {{0, 0}, {600, 18}, {300, 10}, {200, 8}, {0, 0}}},
        {"T32", &GameModsSettings::GetTournament32CoinsPrize, &GameModsSettings::GetTournament32CupsPrize,
         {{0, 0}, {400, 15}, {200, 5}, {0, 0}, {0, 0}}},
        {"T16", &GameModsSettings::GetTournament16CoinsPrize, &GameModsSettings::GetTournament16CupsPrize,
         {{0, 0}, {300, 10}, {150, 4}, {0, 0}, {0, 0}}},
        {"T8", &GameModsSettings::GetTournament8CoinsPrize, &GameModsSettings::GetTournament8CupsPrize,
         {{0, 0}, {300, 4}, {250, 3}, {50, 1}, {0, 0}}},
        {"TVIP", &GameModsSettings::GetTournamentVIPCoinsPrize, &GameModsSettings::GetTournamentVIPCupsPrize,
         {{0, 0}, {300, 14}, {250, 4}, {100, 2}, {0, 0}}},
    };
    GameModsSettings s;
    for (const PrizeRow& r : rows) {
        // The index is the finishing place itself, so BR40 place 1 pays 500 coins and 14 cups.
        // Places 0 and 4 lie outside the paid ones and must give 0, as place 3 does for T32 and
        // T16.
        for (int place = 0; place < 5; ++place) {
            // The brackets around s.*r.coins are required, because a call binds tighter than the
            // .* operator.
            EXPECT_EQ((s.*r.coins)(place), r.expected[place][0]) << r.name << " place " << place;
            EXPECT_EQ((s.*r.cups)(place), r.expected[place][1]) << r.name << " place " << place;
        }
        EXPECT_EQ((s.*r.coins)(-1), 0);
    }
}

TEST(BattleRoyaleTest, PrizeRowsFollowTheCountBeforeTheVipFlag) {
    struct Case {
        int count;
        bool vip;
        std::array<int, 3> cups, coins;
    };
    // The flag matters for 10 players, where it selects the VIP row, but not for 20 or 40. A count
    // of 7 without the flag gets the same prizes as 10.
    const Case cases[] = {
        {10, true, {18, 10, 8}, {600, 300, 200}},
        {10, false, {8, 4, 2}, {300, 150, 100}},
        {40, true, {14, 8, 6}, {500, 200, 100}},  // the count wins over the flag
        {20, true, {10, 6, 4}, {400, 200, 100}},
        {20, false, {10, 6, 4}, {400, 200, 100}},
        {7, false, {8, 4, 2}, {300, 150, 100}},
    };
    for (const Case& c : cases) {
        BattleRoyale br(c.count, c.vip);
        EXPECT_EQ(br.CupsPrize, c.cups) << c.count << c.vip;
        EXPECT_EQ(br.CoinsPrize, c.coins) << c.count << c.vip;
        EXPECT_EQ(br.PlayersCount, c.count);
        EXPECT_EQ(br.IsVIP, c.vip);
        ASSERT_TRUE(br.Players);
        EXPECT_TRUE(br.Players->empty());
    }
    BattleRoyale a(10, false);
    BattleRoyale copy = a;
    // Also shows a new participant's starting state, checked below through the original: not
    // eliminated and without a country.
    copy.Players->push_back(std::make_shared<BattleRoyalePlayerModel>(true, 3, "Me"));
    EXPECT_EQ(a.Players->size(), 1u);  // a copied line-up shares its participants
    EXPECT_FALSE(a.Players->front()->IsEliminated);
    EXPECT_FALSE(a.Players->front()->Country);
}

TEST(TrophyTableTest, FortyFiveEntriesInTypeAndIdOrder) {
    auto items = TrophyTable::Create();
    ASSERT_EQ(items.size(), 45u);
    const std::pair<TrophyType, int> perType[] = {{TrophyType::Emblem, 6}, {TrophyType::Medal, 9},
                                                  {TrophyType::LegendaryTrophy, 6}, {TrophyType::EpicTrophy, 9},
                                                  {TrophyType::RareTrophy, 15}};
    // Runs on across the types and is not reset, since entry position = entries of the earlier
    // types + id. The counts 6 + 9 + 6 + 9 + 15 give the 45 asserted above, so the index stays in
    // range.
    size_t i = 0;
    for (auto [type, count] : perType) {
        for (int id = 0; id < count; ++id, ++i) {
            const TrophyRoomItem& t = items[i];
            EXPECT_EQ(t.TrophyType, type);
            EXPECT_EQ(t.Id, id);
            EXPECT_EQ(t.Count, 0);
            // One trophy in each of three types is collected in quantity: 20 for the legendary, 40
            // for the epic and 100 for the rare one. All other entries have a count of 1.
            bool special = (type == TrophyType::LegendaryTrophy && id == 5) || (type == TrophyType::EpicTrophy && id == 4) ||
                           (type == TrophyType::RareTrophy && id == 5);
            // Eleven entries accumulate: the 6 emblems, the 3 special trophies and the rare
            // trophies 13 and 14. No medal does.
            bool accumulative = type == TrophyType::Emblem || special || (type == TrophyType::RareTrophy && id >= 13);
            EXPECT_EQ(t.IsAccumulative, accumulative) << i;
            int expectedCount = special ? (type == TrophyType::LegendaryTrophy ? 20 : type == TrophyType::EpicTrophy ? 40 : 100) : 1;
            EXPECT_EQ(t.CountToReceive, expectedCount) << i;
        }
    }
    // Spelled out without the rules above. Rare trophies start at 6 + 9 + 6 + 9 = 30, so id 5 is
    // at 35 and ids 13 and 14 are at 43 and 44.
    EXPECT_EQ(items[35], TrophyRoomItem(TrophyType::RareTrophy, 5, 0, true, 100));
    EXPECT_EQ(items[43], TrophyRoomItem(TrophyType::RareTrophy, 13, 0, true, 1));
    EXPECT_EQ(items[44], TrophyRoomItem(TrophyType::RareTrophy, 14, 0, true, 1));
}

TEST(DailyEventTest, TheEventTable) {
    struct Row {
        DailyEventsType type;
        const char* name;
        int cups, coins, needed;
    };
    // The cups equal the first-place cups of the matching row in the prize getter test. The coins
    // are separate numbers: Tournament16 gives 400 here but 300 there.
    const Row rows[] = {
        {DailyEventsType::Tournament16, "MASTERS TOURNAMENT", 10, 400, 20},
        {DailyEventsType::Tournament32, "MEGA TOURNAMENT", 15, 600, 40},
        {DailyEventsType::BattleRoyale20, "BATTLE ROYALE 20", 10, 500, 40},
        {DailyEventsType::BattleRoyale40, "BATTLE ROYALE 40", 14, 700, 40},
        {DailyEventsType::TournamentVIP, "VIP TOURNAMENT", 14, 200, 40},
        {DailyEventsType::BattleRoyaleVIP, "VIP BATTLE ROYALE", 18, 600, 40},
    };
    for (const Row& r : rows) {
        DailyEvent e(r.type);
        EXPECT_EQ(e.EventType, r.type);
        EXPECT_EQ(e.Name, r.name);
        EXPECT_EQ(e.PrizeCups, r.cups);
        EXPECT_EQ(e.PrizeCoins, r.coins);
        EXPECT_EQ(e.CupsNeeded, r.needed);
    }
    // A value outside the enumeration does not throw; it gives an event without a name and with
    // zero amounts.
    DailyEvent unknown(static_cast<DailyEventsType>(9));
    EXPECT_FALSE(unknown.Name);
    EXPECT_EQ(unknown.CupsNeeded, 0);
    EXPECT_EQ(unknown.PrizeCoins, 0);
}

}  // namespace
