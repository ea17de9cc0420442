// Another player's public profile read from outside: a fixed schema, every count bounded, and the shown
// values (average, battle royales won, ranks, level bar) safe for any record that passes.

#include <gtest/gtest.h>

#include <climits>

#include "app/profile/PlayerJson.h"
#include "menu/profile/PublicStats.h"

namespace vq::profile {
namespace {

// Wraps extra members in a record that is valid without them, so a refusal comes from what the
// case adds. Pass members without a leading comma, as one is put in when there are some: "Wins":4
// ends the record with "CharacterId":3,"Wins":4}.
std::string Json(const std::string& members) {
    return "{\"Name\":\"Kestrel\",\"Country\":\"DE\",\"CharacterId\":3" + (members.empty() ? "" : "," + members) + "}";
}

// Where a case names a reason, the message must contain it, so a record refused over the wrong
// member still fails. An unknown member such as $type does not make a record unreadable.
TEST(PublicStatsTest, ARecordIsReadOrRefusedWithItsReason) {
    struct Case {
        const char* name;
        std::string json;
        bool read;
        const char* reason;  // part of the reason when refused
    };
    const Case cases[] = {
        {"a plain record", Json("\"Wins\":4,\"GamesPlayed\":9,\"Level\":2"), true, ""},
        {"a type name member is no way in", Json("\"$type\":\"System.Diagnostics.Process\",\"Wins\":1"), true, ""},
        {"empty text", "", false, "no public profile"},
        {"not JSON", "{\"Name\":", false, ""},
        {"not an object", "[1,2]", false, ""},
        {"games played below 0", Json("\"GamesPlayed\":-1"), false, "GamesPlayed"},
        {"all points at the lowest int", Json("\"AllGamesScore\":" + std::to_string(INT_MIN)), false, "AllGamesScore"},
        {"a count past the bound", Json("\"Wins\":2000000000"), false, "Wins"},
        {"a negative level", Json("\"Level\":-3"), false, "Level"},
        {"a level far too high", Json("\"Level\":2000000"), false, "Level"},
        {"a count of the wrong type", Json("\"Cups\":\"many\""), false, ""},
        {"a character outside the table", "{\"Name\":\"K\",\"CharacterId\":-5}", false, "CharacterId"},
        {"a name far too long", "{\"Name\":\"" + std::string(300, 'x') + "\"}", false, "Name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        auto p = PublicStats::Read(c.json, &problem);
        EXPECT_EQ(p.has_value(), c.read) << problem;
        if (!c.read) {
            EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
        }
    }
}

// The Player is cut down to a PublicProfile, written by PlayerJson and read by PublicStats, so a
// compared member that is renamed on one side only shows up here as a lost value. Read also works
// without a place for the reason.
TEST(PublicStatsTest, AWrittenProfileReadsBackTheSame) {
    Player player;
    player.Name = "Kestrel";
    player.Wins = 12;
    player.GamesPlayed = 30;
    player.AllGamesScore = 4321;
    player.Level = 5;
    player.BattleRoyale20MatchWon = 2;
    auto p = PublicStats::Read(PlayerJson::ToJson(PublicProfile(player)));
    // Ends the test on a refusal, because the lines below dereference p, which is undefined for an
    // empty optional.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Name, "Kestrel");
    EXPECT_EQ(p->Wins, 12);
    EXPECT_EQ(p->AllGamesScore, 4321);
    EXPECT_EQ(p->BattleRoyale20MatchWon, 2);
}

TEST(PublicStatsTest, TheAverageIsTruncatedAndZeroWithoutGames) {
    struct Case {
        int points, games, average;
    };
    // The fraction is dropped: 100 / 7 is 14.28 and gives 14, and 6 / 7 gives 0. With 0 games the
    // result is 0 even for 55 points, so that case must be caught before dividing.
    const Case cases[] = {{100, 7, 14}, {0, 0, 0}, {55, 0, 0}, {6, 7, 0}, {PublicStats::MaxCount, 1, PublicStats::MaxCount}};
    for (const Case& c : cases) {
        PublicProfile p;
        p.AllGamesScore = c.points;
        p.GamesPlayed = c.games;
        EXPECT_EQ(PublicStats::AverageGameScore(p), c.average) << c.points << "/" << c.games;
    }
}

TEST(PublicStatsTest, BattleRoyalesWonAddUpWithoutOverflow) {
    PublicProfile p;
    p.BattleRoyale10MatchWon = 3;
    p.BattleRoyale20MatchWon = 4;
    p.BattleRoyale40MatchWon = 5;
    EXPECT_EQ(PublicStats::BattleRoyaleWon(p), 12);
    // The expected sum puts MaxCount at 1,000,000,000. Three of them pass the 2,147,483,647 of a
    // 32-bit int, so the counts must be widened before they are added, not just returned in a
    // wider type.
    p.BattleRoyale10MatchWon = p.BattleRoyale20MatchWon = p.BattleRoyale40MatchWon = PublicStats::MaxCount;
    EXPECT_EQ(PublicStats::BattleRoyaleWon(p), 3'000'000'000LL);
}

// Zero and the negatives, down to INT_MIN, are one case, so the -1 of a failed rank read needs no
// handling of its own.
TEST(PublicStatsTest, RanksBelowOneShowAsOutsideTheTop) {
    const std::pair<int, const char*> cases[] = {{0, "100+"}, {-1, "100+"}, {INT_MIN, "100+"}, {1, "1"}, {37, "37"}};
    for (const auto& [rank, shown] : cases) EXPECT_EQ(PublicStats::Rank(rank), shown) << rank;
}

// The next level is looked up by its number, not taken from the following row: level 1 needs the
// 10 cups of level 2, and with that row absent the bar is full instead of asking for the 30 of
// level 3.
TEST(PublicStatsTest, TheLevelBarShowsTheNextLevelWhileThereIsOne) {
    const std::vector<std::pair<int, int>> levels = {{1, 0}, {2, 10}, {3, 30}};
    struct Case {
        int level, cups;
        bool hasNext;
        int needed;
    };
    const Case cases[] = {
        {1, 4, true, 10},  {2, 12, true, 30},  // below the last row: the cups of the next level
        {3, 50, false, 1},                     // the highest level: full
        {7, 50, false, 1},  {-2, 5, false, 1},  // out of the table either way: full, no lookup past it
    };
    for (const Case& c : cases) {
        auto bar = PublicStats::Bar(c.level, c.cups, levels);
        EXPECT_EQ(bar.hasNext, c.hasNext) << c.level;
        if (c.hasNext) {
            EXPECT_EQ(bar.needed, c.needed);
            EXPECT_EQ(bar.cups, c.cups);
        }
    }
    // A table without a row for the next level shows the bar full.
    EXPECT_FALSE(PublicStats::Bar(1, 4, {{1, 0}, {3, 30}}).hasNext);
}

}  // namespace
}  // namespace vq::profile
