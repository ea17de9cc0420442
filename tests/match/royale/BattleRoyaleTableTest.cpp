// The battle royale's tables and ranking: the bound tables as they load (and what they refuse), the bot score
// rolls and their rounding, the winning streak's bonus, the reveal of a round score in steps, the ranking, the
// elimination line and the rows that go out.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "match/hub/LocalMatchHub.h"
#include "match/royale/BattleRoyaleBotScoreSettings.h"
#include "match/royale/BattleRoyaleTable.h"

namespace {

using vq::BattleRoyaleBotScoreSettings;
using vq::BattleRoyaleBotTables;
using vq::BattleRoyaleTable;

/// The match data's tables (the assets folder is the running engine's).
const BattleRoyaleBotTables& Tables() {
    // Loaded once, on first use. The lambda starts an engine only for the load and returns the
    // tables by value, so they stay valid after its shutdown.
    static const BattleRoyaleBotTables t = [] {
        engine::Engine eng;
        BattleRoyaleBotTables loaded = BattleRoyaleBotTables::Load();
        eng.Shutdown();
        return loaded;
    }();
    return t;
}

class BattleRoyaleTableTest : public ::testing::Test {
protected:
    BattleRoyaleTableTest() {
        engine::EngineOptions o;
        // A fixed seed makes the rolls and start delays repeatable from run to run.
        o.seed = 77;
        eng = std::make_unique<engine::Engine>(o);
    }
    ~BattleRoyaleTableTest() override { eng->Shutdown(); }

    // Builds the line-up first, because Init dereferences hub.battleRoyale.Players. The settings
    // get the same player count, since the count selects the table. The component belongs to its
    // game object, so the returned reference is only good while that object lives.
    BattleRoyaleTable& MakeTable(int players, int winInRow = 0) {
        hub.MakeBattleRoyaleLineUp(players);
        auto* t = engine::GameObject::Create("Table")->AddComponent<BattleRoyaleTable>();
        t->Init(*hub.battleRoyale.Players, BattleRoyaleBotScoreSettings(players, winInRow, Tables()));
        return *t;
    }

    std::unique_ptr<engine::Engine> eng;
    vq::LocalMatchHub hub;
};

TEST(BattleRoyaleBotTables, TheMatchDataHoldsTheThreeSizes) {
    const BattleRoyaleBotTables& t = Tables();
    ASSERT_EQ(t.sizes.size(), 3u);
    // Slots are the bots still in play, one fewer than the remaining players. With 10 players and
    // eliminations 2, 3, 2 the rounds have 9, 7, 4 and 2 slots; with 40, the last round has 9, so
    // slot 8 is its last.
    const BattleRoyaleBotScoreSettings s10(10, 0, t), s20(20, 0, t), s40(40, 0, t);
    EXPECT_EQ(s10.EliminatedPlayersInRound, (std::array<int, 4>{2, 3, 2, 0}));
    EXPECT_EQ(s20.EliminatedPlayersInRound, (std::array<int, 4>{5, 5, 5, 0}));
    EXPECT_EQ(s40.EliminatedPlayersInRound, (std::array<int, 4>{10, 10, 10, 0}));
    EXPECT_EQ(s10.Bounds(0, 8), (std::pair<int, int>{1100, 1920}));
    EXPECT_EQ(s20.Bounds(1, 13), (std::pair<int, int>{450, 550}));
    EXPECT_EQ(s40.Bounds(0, 38), (std::pair<int, int>{1300, 1800}));
    EXPECT_EQ(s40.Bounds(3, 8), (std::pair<int, int>{2000, 3700}));
    // Outside the tables: no slot, no size.
    EXPECT_EQ(s10.Bounds(3, 2), (std::pair<int, int>{0, 0}));
    // A size without a table yields zeros instead of an exception, unlike parsing, which refuses
    // bad data.
    EXPECT_EQ(BattleRoyaleBotScoreSettings(30, 0, t).GetBotRoundScore(0, 0), 0);
    EXPECT_EQ(BattleRoyaleBotScoreSettings(30, 0, t).EliminatedPlayersInRound, (std::array<int, 4>{}));
}

TEST(BattleRoyaleBotTables, BrokenTablesAreRefusedWithTheirFault) {
    // One valid size of 10 to break, plus the other two sizes taken from the match data as they are.
    const std::string ten = R"({"players": 10, "eliminations": [2, 3, 2, 0], "rounds": [
        {"min": [1,1,1,1,1,1,1,1,1], "max": [2,2,2,2,2,2,2,2,2]},
        {"min": [1,1,1,1,1,1,1], "max": [2,2,2,2,2,2,2]},
        {"min": [1,1,1,1], "max": [2,2,2,2]},
        {"min": [1,1], "max": [2,2]}]})";
    // Wraps only the given sizes, so each broken document also lacks 20 and 40. The fault in the
    // size itself has to be reported before the absence of the others.
    auto doc = [](const std::string& size) { return R"({"sizes": [)" + size + "]}"; };
    struct Case {
        const char* what;
        std::string from, to;
        const char* fault;
    };
    // Each edit breaks one rule and keeps the neighbouring ones. For the falling bounds, the last
    // maximum drops from 2 to 1 but still equals its minimum, so the minimum check stays quiet.
    // Eliminations of 2, 3, 4 leave one player and no bot for the last round, which no longer
    // matches its two slots.
    const Case cases[] = {
        {"a round short of slots", "{\"min\": [1,1,1,1], \"max\": [2,2,2,2]}", "{\"min\": [1,1,1], \"max\": [2,2,2]}", "needs 4 slots"},
        {"minimum above maximum", "[1,1], \"max\": [2,2]", "[1,3], \"max\": [2,2]", "minimum above maximum"},
        {"falling bounds", "{\"min\": [1,1,1,1], \"max\": [2,2,2,2]}", "{\"min\": [1,1,1,1], \"max\": [2,2,2,1]}", "fall below"},
        {"eliminations that do not fit", "[2, 3, 2, 0]", "[2, 3, 4, 0]", "needs"},
        {"eliminations after the last round", "[2, 3, 2, 0]", "[2, 3, 2, 1]", "last round"},
        {"a size that is not played", "\"players\": 10", "\"players\": 12", "12 players"},
        {"a value that is not a score", "[1,1], \"max\"", "[1,-5], \"max\"", "not a score"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string broken = ten;
        const auto at = broken.find(k.from);
        // Guards the edit itself: if the text of ten changes and the pattern is gone, the case
        // stops here instead of failing in replace.
        ASSERT_NE(at, std::string::npos);
        broken.replace(at, k.from.size(), k.to);
        try {
            BattleRoyaleBotTables::Parse(doc(broken));
            ADD_FAILURE() << "accepted";
        } catch (const vq::BattleRoyaleTablesError& e) {
            // Matching the message matters, because any refusal throws the same type and a case
            // could otherwise pass for the wrong reason.
            EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(BattleRoyaleBotTables::Parse(doc(ten)), vq::BattleRoyaleTablesError) << "20 and 40 missing";
    EXPECT_THROW(BattleRoyaleBotTables::Parse("not json"), vq::BattleRoyaleTablesError);
    EXPECT_THROW(BattleRoyaleBotTables::Parse(doc(ten + "," + ten)), vq::BattleRoyaleTablesError) << "a size twice";
    EXPECT_THROW(BattleRoyaleBotTables::Load("/nonexistent/bots.json"), vq::BattleRoyaleTablesError);
}

TEST(BattleRoyaleBotScoreSettings, RollsRoundToTensAndStayInTheirBounds) {
    // Halves go up: 495 becomes 500, while 494 goes down to 490.
    EXPECT_EQ(BattleRoyaleBotScoreSettings::RoundToTen(495), 500);
    EXPECT_EQ(BattleRoyaleBotScoreSettings::RoundToTen(494), 490);
    EXPECT_EQ(BattleRoyaleBotScoreSettings::RoundToTen(1234), 1230);
    EXPECT_EQ(BattleRoyaleBotScoreSettings::RoundToTen(1235), 1240);
    EXPECT_EQ(BattleRoyaleBotScoreSettings::RoundToTen(700), 700);
    // The rolls below draw from the engine's random source, so an engine has to be running.
    engine::Engine eng;
    const BattleRoyaleBotScoreSettings s(40, 0, Tables());
    for (int round = 0; round < 4; ++round) {
        // With 10 players out after each round, the bots number 39, 29, 19 and 9.
        for (int slot = 0; slot < 39 - 10 * round; ++slot) {
            const auto [lo, hi] = s.Bounds(round, slot);
            for (int i = 0; i < 20; ++i) {
                const int v = s.GetBotRoundScore(round, slot);
                EXPECT_EQ(v % 10, 0);
                // The bounds are rounded too, since rounding can carry a roll past the raw bound:
                // a roll of 494 with a minimum of 494 would give 490.
                EXPECT_GE(v, BattleRoyaleBotScoreSettings::RoundToTen(lo));
                EXPECT_LE(v, BattleRoyaleBotScoreSettings::RoundToTen(hi));
            }
        }
    }
    eng.Shutdown();
}

TEST(BattleRoyaleBotScoreSettings, AWinningStreakRaisesTheLastRoundsMaximums) {
    const BattleRoyaleBotScoreSettings s(20, 3, Tables());
    // In the last round 5 of 20 players remain, so slots 0 to 3 are all the bots there are.
    EXPECT_EQ(s.Bounds(3, 0), (std::pair<int, int>{1700, 2700}));
    EXPECT_EQ(s.Bounds(3, 1), (std::pair<int, int>{1900, 3100}));
    EXPECT_EQ(s.Bounds(3, 2), (std::pair<int, int>{2000, 3600}));
    EXPECT_EQ(s.Bounds(3, 3), (std::pair<int, int>{2200, 4300}));
    EXPECT_EQ(s.Bounds(2, 8), (std::pair<int, int>{700, 1700})) << "the other rounds keep theirs";
}

TEST_F(BattleRoyaleTableTest, ABotsRoundScoreArrivesInStepsAndWholeTwoSecondsBeforeTheEnd) {
    BattleRoyaleTable& t = MakeTable(10);
    vq::BattleRoyalePlayerModel& a = *t.Players()[1];
    vq::BattleRoyalePlayerModel& b = *t.Players()[2];
    a.CurrentRoundScore = 1000;
    b.CurrentRoundScore = 140;
    // The reveal is spread over 15 steps within the round time less 2 seconds: 45 - 2 = 43, so one
    // step about every 2.87 seconds.
    t.SetRoundTime(a, 45);
    t.SetRoundTime(b, 45);
    EXPECT_EQ(t.RevealOf(&a).scoreStep, 60) << "1000 / 15 = 66, cut to a multiple of 10";
    // 140 / 15 = 9, which cuts to 0, so this score can only appear in one piece at the end.
    EXPECT_EQ(t.RevealOf(&b).scoreStep, 0);
    EXPECT_NEAR(t.RevealOf(&a).timeStep, 43.0f / 15.0f, 1e-4f);
    int updates = 0;
    t.ScoreUpdated.Add([&] { ++updates; });
    const float dt = 1.0f / 60.0f;
    float firstStep = -1, elapsed = 0;
    int steps = 0, last = 0;
    while (elapsed < 44.0f) {
        t.Step(dt);
        elapsed += dt;
        if (a.Score != last) {
            if (firstStep < 0) firstStep = elapsed;
            // Stops just short of 43 seconds, so the final jump to the full score is not taken for
            // a regular step.
            if (elapsed < 42.9f) {
                EXPECT_EQ(a.Score - last, 60);
                ++steps;
            }
            last = a.Score;
        }
        if (elapsed < 42.9f) {
            EXPECT_EQ(b.Score, 0) << "a step of 0 shows nothing until the end";
        }
    }
    // The first step comes after a start delay of 1.5 to 3 seconds plus one time step, so between
    // about 4.37 and 5.87 seconds. The 0.02 covers one frame of 1/60 second.
    EXPECT_GE(firstStep, 43.0f / 15.0f + 1.5f - 0.02f);
    EXPECT_LE(firstStep, 43.0f / 15.0f + 3.0f + 0.02f);
    EXPECT_GE(steps, 10);
    EXPECT_LE(steps, 17);
    // Even 15 steps of 60 make only 900, so the end of the reveal has to add what is missing.
    EXPECT_EQ(a.Score, 1000) << "the round's rest arrives at once";
    EXPECT_EQ(b.Score, 140);
    EXPECT_GT(updates, steps);
    EXPECT_EQ(t.PlayerRow()->Score, 0) << "the player's row never reveals";
}

TEST_F(BattleRoyaleTableTest, SeededRollsGiveEveryRemainingBotASlot) {
    auto rolls = [&](unsigned seed) {
        // Reseeds before the table is built, so any draw made while building it is repeated as
        // well.
        engine::Random::InitState(static_cast<int>(seed));
        BattleRoyaleTable& t = MakeTable(20);
        t.SetBotRound(1, 45);
        std::vector<int> scores;
        for (const auto& row : t.Players()) scores.push_back(row->CurrentRoundScore);
        return scores;
    };
    const std::vector<int> first = rolls(5);
    EXPECT_EQ(rolls(5), first) << "the same seed rolls the same scores";
    EXPECT_EQ(first[0], 0) << "the player's row gets no roll";
    for (std::size_t i = 1; i < first.size(); ++i) {
        EXPECT_GE(first[i], 350);
        EXPECT_LE(first[i], 1920);
    }
    // After round 1 only the remaining bots roll, one slot each.
    BattleRoyaleTable& t = MakeTable(20);
    t.SetBotRound(1, 45);
    // Runs past the 45 seconds so that the rolled scores are in the totals before the ranking is
    // judged.
    t.Step(60);
    // More than the highest possible bot score of 1920, which keeps the player in and makes all
    // five eliminated rows bots.
    t.AddPlayerScore(5000);
    // The argument is the round about to start: 2 applies the cut of round 1, the line at index
    // 15.
    EXPECT_FALSE(t.CheckElimination(2));
    t.SetBotRound(2, 35);
    int rolled = 0;
    for (const auto& row : t.Players()) {
        if (row->IsEliminated) {
            EXPECT_EQ(t.RevealOf(row.get()).isRoundActive, false);
        } else if (!row->IsPlayer) {
            ++rolled;
            EXPECT_GE(row->CurrentRoundScore, 150);
            EXPECT_LE(row->CurrentRoundScore, 550);
        }
    }
    // 20 players less 5 eliminated less the player's own row.
    EXPECT_EQ(rolled, 14);
}

TEST_F(BattleRoyaleTableTest, TheLowestRowsGoOutAndTheLineMarksTheCut) {
    BattleRoyaleTable& t = MakeTable(20);
    // Bots score 10 * their row number; the player sits at 55 among them.
    for (std::size_t i = 1; i < t.Players().size(); ++i) t.Players()[i]->Score = 10 * static_cast<int>(i);
    t.AddPlayerScore(55);
    t.AddPlayerScore(-100);
    EXPECT_EQ(t.PlayerRow()->Score, 0) << "a bomb never takes the total below 0";
    t.AddPlayerScore(55);
    // The line is the index of the first row to go out: 20 - 5 = 15 in round 1, then 15 - 5 = 10
    // in round 2.
    EXPECT_EQ(t.RedLineIndex(1), 15);
    EXPECT_EQ(t.RedLineIndex(2), 10) << "20 players in round 2: s = 5, e = 5";
    EXPECT_EQ(t.ZoneStart(2), 10);
    EXPECT_EQ(t.RedLineIndex(4), -1) << "no line in the last round";
    std::vector<float> delays;
    t.RowEliminated.Add([&](vq::BattleRoyalePlayerModel*, float delay) { delays.push_back(delay); });
    EXPECT_FALSE(t.CheckElimination(2));
    // Five rows go out, each a quarter of a second after the one before.
    EXPECT_EQ(delays, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    for (int i = 0; i < 20; ++i) {
        // Players() is in ranking order after the check, so the index here is a rank and no longer
        // the row number used when the scores were given.
        const auto& row = t.Players()[static_cast<std::size_t>(i)];
        EXPECT_EQ(row->Position, i + 1);
        EXPECT_EQ(row->IsEliminated, i >= 15) << i;
    }
    // The bots with 60 to 190 points, 14 of them, rank above the player's 55.
    EXPECT_EQ(t.PlayerPosition(), 15);
    // The player falls into the zone of round 2's end.
    delays.clear();
    // The cut is now at index 10 and the player stands at 14, the last row still in, so the call
    // returns true.
    EXPECT_TRUE(t.CheckElimination(3));
    EXPECT_TRUE(t.PlayerRow()->IsEliminated);
    EXPECT_EQ(delays.size(), 5u) << "rows already out are not stamped again";
}

TEST(BattleRoyaleLineUp, OnlyAPlayableLineUpPasses) {
    vq::LocalMatchHub hub;
    for (int n : {10, 20, 40}) {
        hub.MakeBattleRoyaleLineUp(n);
        EXPECT_EQ(BattleRoyaleTable::CheckLineUp(hub.battleRoyale), "") << n;
    }
    hub.MakeBattleRoyaleLineUp(10);
    // Only the count is changed here and below; the ten rows stay, so 12 fails as a size and 20
    // fails against the number of rows.
    hub.battleRoyale.PlayersCount = 12;
    EXPECT_NE(BattleRoyaleTable::CheckLineUp(hub.battleRoyale).find("12 players"), std::string::npos);
    hub.battleRoyale.PlayersCount = 20;
    EXPECT_NE(BattleRoyaleTable::CheckLineUp(hub.battleRoyale).find("10 rows"), std::string::npos);
    // Restores a valid count and fresh rows, so the next fault is the only one present.
    hub.MakeBattleRoyaleLineUp(10);
    (*hub.battleRoyale.Players)[3]->IsPlayer = true;
    EXPECT_NE(BattleRoyaleTable::CheckLineUp(hub.battleRoyale).find("2 rows of the player"), std::string::npos);
    (*hub.battleRoyale.Players)[3] = nullptr;
    // The null takes the place of the second player's row, which leaves one fault to report. The
    // check must test a row for null before reading its fields.
    EXPECT_NE(BattleRoyaleTable::CheckLineUp(hub.battleRoyale).find("missing row"), std::string::npos);
}

}  // namespace
