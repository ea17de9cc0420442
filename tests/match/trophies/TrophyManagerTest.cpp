/*
 * Runs the trophy manager against a hand-built player profile and checks which entries of the
 * profile's trophy table go up. A test changes a few fields of the shared hub or of a match model,
 * then either ends a match through Finish or calls the manager directly. Counted reads the table
 * back as a map of the non-zero entries, so comparing the whole map also catches an entry that
 * should have stayed at 0. The hub, the ball table and the battle royale rows live in the fixture
 * and carry over between matches, so independent cases inside one test must call Reset first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/records/TrophyTable.h"
#include "match/MatchEngineTest.h"
#include "match/models/GameModel.h"
#include "match/trophies/TrophyManager.h"

namespace {

using vq::GameModel;
using vq::GameType;
using vq::TrophyManager;
using vq::TrophyType;
using Key = std::pair<TrophyType, int>;

// The id is what a profile's OwnedBalls list refers to. With the third argument left out the ball
// is a regular or a premium one, never an event ball.
vq::BallSO Ball(int id, bool premium, bool event = false) {
    vq::BallSO::Data d;
    d.id = id;
    d.isPremium = premium;
    d.isEvent = event;
    return vq::BallSO(d);
}

class TrophyTest : public MatchEngineTest {
protected:
    TrophyTest() {
        // Fourteen entries, to match the cases that own characters 0 to 13. Reset does not touch
        // this list.
        hub.characters.assign(14, vq::Character());
        // Two regular balls, one premium, one event ball.
        balls = {Ball(0, false), Ball(1, false), Ball(26, true), Ball(30, false, true)};
        // Reset rebuilds the profile and the match settings but not balls, so a test that assigns
        // another ball table keeps it until it assigns the next one.
        Reset();
    }

    /// A profile that has earned nothing: the full trophy table at 0, one of the two regular balls, no
    /// premium ball, no league; a tournament of 16 and a battle royale of 20, neither VIP.
    void Reset() {
        // The whole record is built anew and moved over the old one, so every field a case may
        // have changed, such as Cups or LeaguesData, goes back to its starting value without being
        // listed here.
        vq::Player fresh;
        fresh.Name = "Ana";
        // The lists have to exist, even when empty, because the cases fill them in place through
        // the pointer, as in UnlockedCharacters->assign.
        fresh.OwnedBalls = vq::NewList<int>({0});
        fresh.UnlockedCharacters = vq::NewList<int>();
        fresh.FreeUnlockedCharactersReceived = vq::NewList<int>();
        fresh.MonthlyEventData.MonthlyEventGameResults = vq::NewList<vq::MonthlyEventGameResult>();
        // A new table for each Reset: counts from an earlier case cannot leak into the next one's
        // result.
        fresh.TrophyRoomData = std::make_shared<std::vector<vq::TrophyRoomItem>>(vq::TrophyTable::Create());
        fresh.GamesPlayed = 20;
        hub.player1 = std::move(fresh);
        hub.tournament = vq::Tournament(16, false);
        hub.battleRoyale = vq::BattleRoyale(20, false);
        rows.clear();
    }

    // Passes the ball table by address, which is why it is a member of the fixture and not a local
    // of some helper. Tests replace its contents, not the vector itself.
    vq::TrophySources Sources() { return vq::TrophySources::FromMatch(hub, &balls); }

    /// Every entry whose count is not 0, with its count.
    std::map<Key, int> Counted() const {
        // Keyed by type and id together, because the same id occurs under several types: Medal 1
        // and Emblem 1 are different entries. The profile must have a trophy table when this is
        // called.
        std::map<Key, int> out;
        for (const auto& item : *hub.player1.TrophyRoomData)
            if (item.Count != 0) out[{item.TrophyType, item.Id}] = item.Count;
        return out;
    }

    /// A finished match of the type; the local row (the winner's on a win) goes to AddTrpohy.
    void Finish(GameType type, bool isWin, const std::function<void(GameModel&)>& setup = {}) {
        hub.gameType = type;
        // A new model for every match, built before setup runs because many cases change its
        // players. Sources() is evaluated after setup, so the manager is handed the hub as the
        // case left it.
        model = std::make_unique<GameModel>(type, hub);
        if (setup) setup(*model);
        TrophyManager(model.get(), &rows, Sources()).AddTrpohy(isWin, model->Player(model->GetPlayerId()));
    }

    std::vector<vq::BallSO> balls;
    // Kept after Finish returns, so a later step can still use one of its players, as the check
    // without a profile does.
    std::unique_ptr<GameModel> model;
    // Handed to the manager by address, so a sort done there shows up here.
    TrophyManager::BattleRoyaleRows rows;
};

TEST_F(TrophyTest, EachMatchConditionCountsItsOwnEntries) {
    // The setup receives both the hub and the model, since some conditions depend on the profile
    // and others on the match. An empty setup means the fresh profile is used as it is, and
    // expected holds the full set of non-zero entries.
    struct Case {
        const char* name;
        GameType type;
        bool isWin;
        std::function<void(vq::LocalMatchHub&, GameModel&)> setup;
        std::map<Key, int> expected;
    };
    using T = TrophyType;
    // Several cases come in pairs around a limit: a score of 5000 and 4999, weekly rank 5 and 6,
    // world rank 100 and 101. Where one value passes several limits, every entry below it is
    // expected too: 2000 cups give one entry and 6000 give four.
    const Case cases[] = {
        {"nothing earned", GameType::OneVsOne, true, {}, {}},
        {"battle royale of 20 won", GameType::BattleRoyale, true, {}, {{{T::Emblem, 1}, 1}}},
        {"battle royale of 40 won", GameType::BattleRoyale, true,
         [](vq::LocalMatchHub& t, GameModel&) { t.battleRoyale.PlayersCount = 40; }, {{{T::Emblem, 2}, 1}}},
        {"battle royale of 20 lost", GameType::BattleRoyale, false, {}, {}},
        {"tournament of 16 final won", GameType::Tournament, true,
         [](vq::LocalMatchHub& t, GameModel&) { t.tournament.Round = 4; }, {{{T::Emblem, 3}, 1}}},
        {"tournament of 16 final lost", GameType::Tournament, false,
         [](vq::LocalMatchHub& t, GameModel&) { t.tournament.Round = 4; }, {}},
        {"tournament of 32 final won", GameType::Tournament, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // Each round halves the field, so 32 players reach the final in round 5 (32, 16, 8,
             // 4, 2), while 16 reach it in round 4.
             t.tournament.PlayersCount = 32;
             t.tournament.Round = 5;
         },
         {{{T::Emblem, 4}, 1}}},
        {"tournament of 32 at round 4 won", GameType::Tournament, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // Round 4 is the final for 16 players, but with 32 there are still four left, so a
             // win here earns no emblem. The round has to be judged against the size of the field.
             t.tournament.PlayersCount = 32;
             t.tournament.Round = 4;
         },
         {}},
        {"VIP tournament of 8 lost", GameType::Tournament, false,
         [](vq::LocalMatchHub& t, GameModel&) {
             // The match is lost and the entry still counts, so the VIP condition does not depend
             // on a win.
             t.tournament.PlayersCount = 8;
             t.tournament.IsVIP = true;
         }, {{{T::RareTrophy, 13}, 1}}},
        {"a finished VIP tournament left in memory, then a 1v1", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // Tournament data stays in the hub after its match. The game type has to be checked
             // as well, or this 1v1 would earn RareTrophy 13.
             t.tournament.PlayersCount = 8;
             t.tournament.IsVIP = true;
         }, {}},
        {"VIP battle royale of 10 lost", GameType::BattleRoyale, false,
         [](vq::LocalMatchHub& t, GameModel&) {
             // As with the VIP tournament, a loss is enough.
             t.battleRoyale.PlayersCount = 10;
             t.battleRoyale.IsVIP = true;
         },
         {{{T::RareTrophy, 14}, 1}}},
        {"a VIP line-up left in memory, then Blitz", GameType::Blitz, false,
         [](vq::LocalMatchHub& t, GameModel&) {
             // The same settings that earn RareTrophy 14 in a battle royale must count nothing
             // when the match is of another type.
             t.battleRoyale.PlayersCount = 10;
             t.battleRoyale.IsVIP = true;
         }, {}},
        {"1v1 score 5000", GameType::OneVsOne, true, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).SetScore(5000); },
         {{{T::Medal, 0}, 1}}},
        {"1v1 score 4999", GameType::OneVsOne, true, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).SetScore(4999); },
         {}},
        {"1v1 score 7000", GameType::OneVsOne, false, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).SetScore(7000); },
         {{{T::Medal, 0}, 1}, {{T::Medal, 1}, 1}}},
        {"Blitz score 5000", GameType::Blitz, true, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).SetScore(5000); }, {}},
        {"casual score 9000", GameType::OneVsOneCasual, true,
         [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).SetScore(9000); }, {}},
        {"Blitz score 30000", GameType::Blitz, true, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).SetScore(30000); },
         {{{T::Medal, 2}, 1}}},
        {"win streak 10", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.CurrentWinStreak = 10; },
         {{{T::Medal, 4}, 1}}},
        {"win streak 100", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) { t.player1.CurrentWinStreak = 100; },
         {{{T::Medal, 4}, 1}, {{T::LegendaryTrophy, 2}, 1}, {{T::EpicTrophy, 3}, 1}, {{T::RareTrophy, 4}, 1}}},
        {"ten characters", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // The two lists are added together: 6 unlocked and 4 received free make 10, and
             // neither list gets there alone.
             t.player1.UnlockedCharacters->assign({1, 2, 3, 4, 5, 6});
             t.player1.FreeUnlockedCharactersReceived->assign({7, 8, 9, 10});
         },
         {{{T::Medal, 5}, 1}}},
        {"every character", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // 10 + 4 = 14, the size of the fixture's character list. The entry for ten characters
             // is expected as well.
             t.player1.UnlockedCharacters->assign({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
             t.player1.FreeUnlockedCharactersReceived->assign({11, 12, 13, 0});
         },
         {{{T::Medal, 5}, 1}, {{T::LegendaryTrophy, 0}, 1}}},
        {"a perfect turn", GameType::OneVsOne, false, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).IsNotMissInRound = true; },
         {{{T::Medal, 6}, 1}}},
        {"a perfect last turn", GameType::OneVsOne, false,
         [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).IsNotMissInGame = true; }, {{{T::EpicTrophy, 0}, 1}}},
        {"the opponent's perfect turn", GameType::OneVsOne, true,
         [](vq::LocalMatchHub&, GameModel& m) { m.Player(1).IsNotMissInRound = true; }, {}},
        {"cups 2000", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.Cups = 2000; },
         {{{T::Medal, 7}, 1}}},
        {"cups 6000", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.Cups = 6000; },
         {{{T::Medal, 7}, 1}, {{T::LegendaryTrophy, 1}, 1}, {{T::EpicTrophy, 1}, 1}, {{T::RareTrophy, 2}, 1}}},
        {"league MasterI", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // A fresh profile has no league record, so one must be created before its division
             // can be set.
             t.player1.LeaguesData = std::make_shared<vq::LeaguesData>();
             t.player1.LeaguesData->LeagueDivision = vq::LeagueDivisions::MasterI;
         },
         {{{T::Medal, 8}, 1}}},
        {"league Champion", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // A higher division keeps what the lower one earns: Medal 8 from MasterI is expected
             // again, with two more entries on top.
             t.player1.LeaguesData = std::make_shared<vq::LeaguesData>();
             t.player1.LeaguesData->LeagueDivision = vq::LeagueDivisions::Champion;
         },
         {{{T::Medal, 8}, 1}, {{T::LegendaryTrophy, 3}, 1}, {{T::EpicTrophy, 8}, 1}}},
        {"league UltimateChampion", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // Adds EpicTrophy 7 to the three entries that Champion earns.
             t.player1.LeaguesData = std::make_shared<vq::LeaguesData>();
             t.player1.LeaguesData->LeagueDivision = vq::LeagueDivisions::UltimateChampion;
         },
         {{{T::Medal, 8}, 1}, {{T::LegendaryTrophy, 3}, 1}, {{T::EpicTrophy, 7}, 1}, {{T::EpicTrophy, 8}, 1}}},
        {"character 13 won", GameType::OneVsOne, true, [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).Player->CharacterId = 13; },
         {{{T::LegendaryTrophy, 5}, 1}, {{T::EpicTrophy, 4}, 1}, {{T::RareTrophy, 5}, 1}}},
        {"character 13 lost", GameType::OneVsOne, false,
         [](vq::LocalMatchHub&, GameModel& m) { m.Player(0).Player->CharacterId = 13; }, {}},
        {"weekly rank 5", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.WeeklyRanking = 5; },
         {{{T::EpicTrophy, 2}, 1}}},
        {"weekly rank 6", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.WeeklyRanking = 6; }, {}},
        {"weekly rank -1", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.WeeklyRanking = -1; },
         {}},
        {"365 days played", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) { t.player1.DailyGamesData.DaysPlayed = 365; },
         {{{T::EpicTrophy, 5}, 1}, {{T::RareTrophy, 6}, 1}}},
        {"100 games today, 40 won", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             t.player1.DailyGamesData.GamesPlayed = 100;
             t.player1.DailyGamesData.GamesWon = 40;
         },
         {{{T::EpicTrophy, 6}, 1}, {{T::RareTrophy, 7}, 1}, {{T::RareTrophy, 8}, 1}}},
        {"50 battle royales won", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // 30 + 20 = 50 across two line-up sizes, so a check of either field alone would miss
             // it.
             t.player1.BattleRoyale10MatchWon = 30;
             t.player1.BattleRoyale40MatchWon = 20;
         },
         {{{T::RareTrophy, 1}, 1}}},
        {"100 big events won", GameType::OneVsOne, true,
         [](vq::LocalMatchHub& t, GameModel&) {
             // 40 + 30 + 29 + 1 = 100, so leaving out any of the four fields falls short. The
             // battle royale wins add up to only 30, below the 50 of the case before, so
             // RareTrophy 1 must stay at 0.
             t.player1.Tournament16Wins = 40;
             t.player1.Tournament32Wins = 30;
             t.player1.BattleRoyale20MatchWon = 29;
             t.player1.BattleRoyale40MatchWon = 1;
         },
         {{{T::RareTrophy, 3}, 1}}},
        {"100000 coins", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.Coins = 100000; },
         {{{T::RareTrophy, 10}, 1}}},
        {"world rank 100", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.WorldRanking = 100; },
         {{{T::RareTrophy, 11}, 1}}},
        {"world rank 101", GameType::OneVsOne, true, [](vq::LocalMatchHub& t, GameModel&) { t.player1.WorldRanking = 101; },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before Finish, which applies the setup to whatever the hub holds at that
        // moment.
        Reset();
        // Finish passes on only the model, so this wrapper adds the hub. The test on c.setup is
        // needed because calling an empty std::function throws.
        Finish(c.type, c.isWin, [&](GameModel& m) {
            if (c.setup) c.setup(hub, m);
        });
        EXPECT_EQ(Counted(), c.expected);
    }
}

TEST_F(TrophyTest, PlainEntriesCountOnceAndAccumulativeOnesEveryTime) {
    // Nothing is reset between the three matches, so the condition for 2000 cups holds after each
    // one. Medal 7 still stops at 1, while Emblem 1 goes up with every win.
    hub.player1.Cups = 2000;
    for (int i = 0; i < 3; ++i) Finish(GameType::BattleRoyale, true);
    const auto counted = Counted();
    EXPECT_EQ(counted.at({TrophyType::Medal, 7}), 1);
    EXPECT_EQ(counted.at({TrophyType::Emblem, 1}), 3);

    // This manager has no match model, as a direct add needs only the sources. The result tells
    // whether the entry went up: false for the medal already at 1, true for the emblem, which goes
    // from 3 to 4.
    TrophyManager manager(Sources());
    EXPECT_FALSE(manager.AddStatToTrophyDataItem(7, TrophyType::Medal));
    EXPECT_TRUE(manager.AddStatToTrophyDataItem(1, TrophyType::Emblem));
    EXPECT_EQ(Counted().at({TrophyType::Emblem, 1}), 4);
}

TEST_F(TrophyTest, MissingEntriesAndMissingInputsAreSkipped) {
    // An older profile without some pairs, and one without a table at all.
    auto& items = *hub.player1.TrophyRoomData;
    // Removes a single pair from the table. The cups set next meet its condition, so the add is
    // attempted and has to cope with the missing entry.
    std::erase_if(items, [](const vq::TrophyRoomItem& i) { return i.TrophyType == TrophyType::Medal && i.Id == 7; });
    hub.player1.Cups = 2000;
    TrophyManager manager(Sources());
    EXPECT_FALSE(manager.AddStatToTrophyDataItem(7, TrophyType::Medal));
    // Emblem entries exist, but none with id 99: type and id must both match.
    EXPECT_FALSE(manager.AddStatToTrophyDataItem(99, TrophyType::Emblem));
    Finish(GameType::OneVsOne, true);
    EXPECT_TRUE(Counted().empty());

    // The manager above was built while the table still existed, and it must notice that the table
    // is gone. The reference items must not be used from here on. The match finished below has no
    // expectation of its own; getting through it is the check.
    hub.player1.TrophyRoomData.reset();
    EXPECT_FALSE(manager.AddStatToTrophyDataItem(1, TrophyType::Emblem));
    Finish(GameType::BattleRoyale, true);

    // Without a profile nothing is read at all.
    TrophyManager none{vq::TrophySources{}};
    // With empty sources the menu pass reports that nothing was counted. The match pass returns
    // nothing to compare, so it only has to complete; its row comes from the model of the last
    // Finish.
    EXPECT_FALSE(none.AddTrophyMenu());
    none.AddTrpohy(true, model->Player(0));
}

TEST_F(TrophyTest, TopThreeMedalSortsTheBattleRoyaleTableInPlace) {
    // Makes one row of the table. Score and Position are set independently, so a test can let them
    // disagree.
    auto row = [](const char* name, int score, int position, bool isPlayer) {
        auto m = std::make_shared<vq::BattleRoyalePlayerModel>(isPlayer, 0, name);
        m->Score = score;
        m->Position = position;
        return m;
    };
    // By position the order would be me, a, b, c. Row c has 500 points but position 4, so the
    // expected order me, c, a, b can only come from sorting by score.
    rows = {row("a", 300, 2, false), row("me", 900, 1, true), row("b", 300, 3, false), row("c", 500, 4, false)};
    Finish(GameType::BattleRoyale, true);
    // Looks at this one entry only, because the won battle royale also counts an emblem.
    EXPECT_EQ(Counted().count({TrophyType::Medal, 3}), 1u);
    std::vector<std::string> order;
    for (const auto& r : rows) order.push_back(*r->Name);
    // Highest first; the two equal scores keep their table order.
    EXPECT_EQ(order, (std::vector<std::string>{"me", "c", "a", "b"}));

    // A table without the player, or with the player beyond the podium, earns no medal.
    Reset();
    // Assigned after Reset, which empties the rows.
    rows = {row("a", 300, 1, false)};
    Finish(GameType::BattleRoyale, true);
    EXPECT_EQ(Counted().count({TrophyType::Medal, 3}), 0u);
    Reset();
    // Alone in the table, this row is first by score, yet its position is 4. The medal therefore
    // follows Position and not the place after sorting.
    rows = {row("me", 100, 4, true)};
    Finish(GameType::BattleRoyale, true);
    EXPECT_EQ(Counted().count({TrophyType::Medal, 3}), 0u);
}

TEST_F(TrophyTest, BallCensus) {
    struct Case {
        const char* name;
        std::vector<vq::BallSO> table;
        std::vector<int> owned;
        bool allRegular;
        bool allPremium;
    };
    // The table holds regular balls 0 and 1, premium ball 26 and event ball 30. Owning {0, 0}
    // passes as all regular because two matches are compared with two regular balls, not id by id.
    // In the last case no premium ball exists, so 0 owned of 0 counts as complete. Each case has
    // its own copy of the table, so assigning balls in the loop does not change later cases.
    const Case cases[] = {
        {"one regular missing", balls, {0, 26}, false, true},
        {"every ball", balls, {0, 1, 26}, true, true},
        {"event balls count in neither", balls, {0, 1, 30}, true, false},
        {"an id listed twice stands in for a missing ball", balls, {0, 0}, true, false},
        {"ids without a ball are passed over", balls, {0, 1, 77}, true, false},
        {"no premium ball in the table", {Ball(0, false), Ball(1, false)}, {0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        balls = c.table;
        // Fills the list that Reset has just created, so it has to follow Reset.
        hub.player1.OwnedBalls->assign(c.owned.begin(), c.owned.end());
        Finish(GameType::OneVsOne, false);
        const auto counted = Counted();
        EXPECT_EQ(counted.count({TrophyType::LegendaryTrophy, 4}), c.allRegular ? 1u : 0u);
        EXPECT_EQ(counted.count({TrophyType::RareTrophy, 0}), c.allPremium ? 1u : 0u);
    }
}

TEST_F(TrophyTest, MenuPassCountsOnlyTheConditionsThatNeedNoMatch) {
    // Match-only conditions hold too; the menu leaves them alone.
    hub.player1.Cups = 6000;
    hub.player1.CurrentWinStreak = 100;
    hub.player1.DailyGamesData.GamesPlayed = 100;
    hub.player1.UnlockedCharacters->assign({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // One manager serves all the calls below. The profile changes further down are made after it
    // is built and must still be seen, so it cannot work from values taken at construction.
    TrophyManager menu(Sources());
    EXPECT_TRUE(menu.AddTrophyMenu());
    // Ten characters earn the only entry. The 6000 cups and the win streak of 100 would each add
    // four after a match.
    EXPECT_EQ(Counted(), (std::map<Key, int>{{{TrophyType::Medal, 5}, 1}}));
    // Nothing new: false, and nothing counted twice.
    EXPECT_FALSE(menu.AddTrophyMenu());

    hub.player1.LeaguesData = std::make_shared<vq::LeaguesData>();
    // This division earns Medal 8 and LegendaryTrophy 3 but not EpicTrophy 8, which Champion does
    // earn.
    hub.player1.LeaguesData->LeagueDivision = vq::LeagueDivisions::GrandMasterI;
    // Replaces the ten ids above with all fourteen, in one list this time; the list of free
    // characters stays empty.
    hub.player1.UnlockedCharacters->assign({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    hub.player1.OwnedBalls->assign({0, 1, 26});
    hub.player1.WeeklyRanking = 1;
    hub.player1.WorldRanking = 1;
    hub.player1.DailyGamesData.DaysPlayed = 365;
    hub.player1.Coins = 100000;
    // True because new entries were counted. Medal 5 still meets its condition and must stay at 1.
    EXPECT_TRUE(menu.AddTrophyMenu());
    using T = TrophyType;
    EXPECT_EQ(Counted(), (std::map<Key, int>{{{T::Medal, 5}, 1},
                                              {{T::Medal, 8}, 1},
                                              {{T::LegendaryTrophy, 3}, 1},
                                              {{T::LegendaryTrophy, 0}, 1},
                                              {{T::LegendaryTrophy, 4}, 1},
                                              {{T::EpicTrophy, 2}, 1},
                                              {{T::EpicTrophy, 5}, 1},
                                              {{T::RareTrophy, 0}, 1},
                                              {{T::RareTrophy, 6}, 1},
                                              {{T::RareTrophy, 10}, 1},
                                              {{T::RareTrophy, 11}, 1}}));
}

}  // namespace
