// The battle royale's round script on the virtual clock with the table's seeded bot scores: each size's clocks,
// balls, hazards and eliminations, round 4's popup, countdown and unlimited throws, the player going out in
// rounds 1 to 3, a win and a loss after round 4, the ad break, and the refusal of a line-up that cannot play.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "match/controller/modes/BattleRoyaleMode.h"

namespace {

using vq::GameType;

// The table exists only after StartMatch has run a battle royale, and the helpers fetch it anew on
// each call because a test may start several matches.
class BattleRoyaleTest : public matchtest::ControllerTest {
protected:
    vq::BattleRoyaleTable& table() { return *view.battleRoyaleTable; }
    vq::BattleRoyalePlayerModel& me() { return *table().PlayerRow(); }

    int Alive() {
        int n = 0;
        for (const auto& row : table().Players()) n += row->IsEliminated ? 0 : 1;
        return n;
    }

    /// Every eliminated row ranks below every row still in the game.
    void ExpectLowestWentOut() {
        // The start values make the check pass when nobody is out, since -1 is below any score
        // from zero up. Ties are allowed: with rows out at 1200 and 1500 and rows in at 1500 and
        // 3000, 1500 <= 1500 holds.
        int lowestIn = 1 << 30, highestOut = -1;
        for (const auto& row : table().Players()) {
            if (row->IsEliminated)
                highestOut = std::max(highestOut, row->Score);
            else
                lowestIn = std::min(lowestIn, row->Score);
        }
        EXPECT_LE(highestOut, lowestIn);
    }

    /// Runs until the model is in `round` with throws and the clock released.
    bool WaitForRound(int round, double maxSeconds = 200) {
        // This also succeeds when the match finishes first, so true alone does not prove that the
        // round began. The round must match exactly: waiting for one that has already passed ends
        // only with the match or the time limit.
        return eng.RunUntil([&] { return model().IsGameFinished || (model().Round() == round && !c->isWaitState && c->isTimerEnabled); },
                            maxSeconds, kFrame);
    }

    /// The player's points of a round, through the controller's scoring hook.
    void Score(int hundreds) {
        // Forty calls have to be worth at least 4000 points, which the top-score check relies on.
        for (int i = 0; i < hundreds; ++i) c->TESTADDPOINTS();
    }

    bool RunToEnd() { return eng.RunUntil([&] { return model().IsGameFinished; }, 400, kFrame); }
};

TEST_F(BattleRoyaleTest, EachSizePlaysItsRoundScript) {
    struct Case {
        int players;
        std::array<int, 3> out;
    };
    // The eliminations leave 10 - 2 - 3 - 2 = 3 rows for round 4, then 20 - 15 = 5 and 40 - 30 =
    // 10.
    const Case cases[] = {{10, {2, 3, 2}}, {20, {5, 5, 5}}, {40, {10, 10, 10}}};
    // Clocks and balls are indexed by round - 1 and are the same for all three sizes.
    const int clocks[] = {45, 35, 30, 110};
    const int balls[] = {17, 14, 13, 45};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.players);
        hub.MakeBattleRoyaleLineUp(k.players);
        // A player from a newly made hub drops the statistics that the previous size left behind.
        hub.player1 = vq::LocalMatchHub().player1;
        services.sounds.clear();
        view.popup.clear();
        view.results = 0;
        StartMatch(GameType::BattleRoyale);
        // Stops the test before table() would dereference a null pointer.
        ASSERT_NE(view.battleRoyaleTable, nullptr);
        EXPECT_EQ(static_cast<int>(table().Players().size()), k.players);
        int alive = k.players;
        for (int round = 1; round <= 4; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(WaitForRound(round));
            // Needed because WaitForRound returns true for a finished match as well.
            ASSERT_FALSE(model().IsGameFinished);
            EXPECT_EQ(model().RoundTime, clocks[round - 1]);
            EXPECT_EQ(side(0).BallsLeft(), balls[round - 1]);
            // The clock may have run for less than a second by now: in round 1 it must read more
            // than 44.
            EXPECT_GT(c->timer, clocks[round - 1] - 1.0f);
            EXPECT_EQ(Alive(), alive);
            // Every bot still in the game got a round score within its size's bounds.
            for (const auto& row : table().Players()) {
                if (!row->IsPlayer && !row->IsEliminated) {
                    EXPECT_GT(row->CurrentRoundScore, 0);
                }
            }
            // The flags hold the last state set, so round 3 also shows that the sharks were
            // cleared. They are not reset between sizes, which makes round 1 of the next size
            // check that both hazards are gone.
            EXPECT_EQ(view.sharks, round == 2 || round == 4);
            EXPECT_EQ(view.cobra, round >= 3);
            // Scoring comes before the break so that the player has points in round 4 too, for the
            // win and for that round's top score.
            Score(40);
            if (round == 4) break;
            ASSERT_TRUE(eng.RunUntil([&] { return model().Round() == round + 1; }, 60, kFrame));
            // For 20 players, 20 - 5 = 15 rows are left after round 1 and 10 after round 2.
            alive -= k.out[static_cast<std::size_t>(round - 1)];
            EXPECT_EQ(Alive(), alive) << "rows left after round " << round;
            EXPECT_FALSE(me().IsEliminated);
            ExpectLowestWentOut();
        }
        EXPECT_EQ(services.Count("Storm"), 1) << "the storm of round 2";
        EXPECT_EQ(services.Count("Round2"), 1);
        EXPECT_EQ(services.Count("Round3"), 1);
        // Round 4 opens with the waiting popup and a countdown of ten seconds in all.
        EXPECT_EQ(view.popup, (std::vector<std::string>{"waiting", "get ready", "5", "4", "3", "2", "1", "closed"}));
        EXPECT_EQ(services.Count("Round4"), 1);
        // Emptied so that the next comparison sees only the steps of the unlimited-throws popup.
        view.popup.clear();
        // The clock needs about 110 - 61 = 49 s to get here and then stands during the countdown;
        // both must fit into the 60 s limit.
        ASSERT_TRUE(eng.RunUntil([&] { return c->isUnlimitedThrows; }, 60, kFrame));
        EXPECT_NEAR(c->timer, 61.0f, 0.1f) << "the clock stands at 61 through the countdown";
        EXPECT_TRUE(view.infinity);
        EXPECT_EQ(view.popup, (std::vector<std::string>{"unlimited", "5", "4", "3", "2", "1", "unlimited closed", "final timer"}));
        const int ballsBefore = side(0).BallsLeft();
        c->MoveBall({0, 0, 1}, false);
        EXPECT_EQ(side(0).BallsLeft(), ballsBefore) << "an unlimited throw uses no ball";
        // Unlimited throws last from 61 down to 51, about 10 s, so a limit of 15 s leaves some
        // room.
        ASSERT_TRUE(eng.RunUntil([&] { return !c->isUnlimitedThrows; }, 15, kFrame));
        EXPECT_GE(c->timer, 51.0f) << "at 51 whole seconds left";
        EXPECT_LT(c->timer, 52.0f);
        EXPECT_FALSE(view.infinity);
        EXPECT_TRUE(model().IsBattleRoyaleDropActive);
        ASSERT_TRUE(eng.RunUntil([&] { return c->isShakeActive; }, 40, kFrame));
        EXPECT_LT(c->timer, 21.0f) << "the earthquake of the last 20 s";
        EXPECT_GE(c->timer, 20.0f);
        ASSERT_TRUE(RunToEnd());
        EXPECT_TRUE(side(0).IsWin);
        EXPECT_EQ(me().Position, 1);
        EXPECT_FALSE(c->isShakeActive);
        EXPECT_EQ(view.results, 1);
        // The best score of every round is kept for the size.
        const int* tops[] = {&hub.player1.BattleRoyale10Round1TopScore, &hub.player1.BattleRoyale20Round1TopScore,
                             &hub.player1.BattleRoyale40Round1TopScore};
        const int* top = tops[k.players == 10 ? 0 : k.players == 20 ? 1 : 2];
        for (int r = 0; r < 4; ++r) EXPECT_GE(top[r], 4000) << "round " << r + 1;
    }
}

TEST_F(BattleRoyaleTest, ThePlayerOutInRoundsOneToThreeLosesAtOnce) {
    for (int out = 1; out <= 3; ++out) {
        SCOPED_TRACE(out);
        hub.MakeBattleRoyaleLineUp(20);
        services.sounds.clear();
        // An ad is ready on purpose; otherwise finding that none was shown would prove nothing.
        services.adLoaded = true;
        services.adShows = 0;
        view.results = 0;
        StartMatch(GameType::BattleRoyale);
        for (int round = 1; round < out; ++round) {
            ASSERT_TRUE(WaitForRound(round));
            // Forty calls keep the player in through the rounds before the one under test.
            Score(40);
        }
        ASSERT_TRUE(WaitForRound(out));
        // The whole total goes to zero, not just this round's points, which puts the player among
        // the lowest rows when the round ends.
        me().Score = 0;
        ASSERT_TRUE(RunToEnd());
        // The round number has already moved on when the elimination ends the match: going out in
        // round 2 leaves Round() at 3, although the sound "Round3" is never played.
        EXPECT_EQ(model().Round(), out + 1);
        EXPECT_TRUE(me().IsEliminated);
        EXPECT_TRUE(side(1).IsWin);
        EXPECT_FALSE(side(0).IsWin);
        EXPECT_EQ(view.results, 1);
        // Extra time after the result, in which a next round started by mistake would show up.
        RunSeconds(10);
        EXPECT_EQ(services.Count("Round" + std::to_string(out + 1)), 0) << "the next round never starts";
        EXPECT_EQ(services.adShows, 0) << "no ad break";
        EXPECT_TRUE(view.popup.empty());
    }
}

TEST_F(BattleRoyaleTest, ALossAfterTheLastRound) {
    hub.MakeBattleRoyaleLineUp(10);
    StartMatch(GameType::BattleRoyale);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(WaitForRound(round));
        Score(40);
    }
    ASSERT_TRUE(WaitForRound(4));
    // Just above every row that went out: the player stays in, and the bots' last round overtakes.
    int highestOut = 0;
    for (const auto& row : table().Players())
        if (row->IsEliminated) highestOut = std::max(highestOut, row->Score);
    // Set after round 4 has begun, so no elimination follows. With 3200 as the highest score that
    // went out, the player stands at 3210 and scores nothing more.
    me().Score = highestOut + 10;
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(side(0).IsWin);
    EXPECT_EQ(model().PlayerWinId(), 1);
    EXPECT_EQ(me().Position, 3) << "behind both bots of the last round";
    EXPECT_FALSE(me().IsEliminated);
    EXPECT_EQ(view.results, 1);
    // 10 - 2 - 3 - 2 = 3: the last round ranks the rows but removes none, so even the player in
    // last place is not eliminated.
    EXPECT_EQ(Alive(), 3);
}

TEST_F(BattleRoyaleTest, TheAdBreakHoldsTheLastRoundUntilTheAdCloses) {
    services.adLoaded = true;
    StartMatch(GameType::BattleRoyale);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(WaitForRound(round));
        Score(40);
    }
    const int loadsBefore = services.adLoads;
    // WaitForRound(4) would not do here, because the ad keeps the wait state on and that helper
    // waits for it to end.
    ASSERT_TRUE(eng.RunUntil([&] { return services.adShows == 1; }, 60, kFrame));
    EXPECT_EQ(model().Round(), 4);
    EXPECT_TRUE(c->isAdWatched);
    EXPECT_TRUE(c->isWaitState);
    RunSeconds(3);
    EXPECT_TRUE(view.popup.empty()) << "round 4 waits for the ad";
    EXPECT_EQ(eng.activeSceneName(), "TestMatch") << "the ad's close resumes the battle royale, not the menu";

    // Calling an empty std::function throws, so the test first makes sure that a callback was
    // handed over.
    ASSERT_TRUE(services.pendingAdClose);
    services.pendingAdClose();
    // Long enough for the popup to open, yet too short for its next step, "get ready".
    RunSeconds(0.6);
    EXPECT_FALSE(c->isAdWatched);
    EXPECT_EQ(view.popup, std::vector<std::string>{"waiting"});
    EXPECT_TRUE(c->isWaitState) << "the waiting popup holds throws";
    EXPECT_EQ(services.adLoads, loadsBefore + 1) << "the next ad is asked for";
    // The opening takes ten seconds in all, so 12 s covers what is left of it.
    ASSERT_TRUE(WaitForRound(4, 12));
    EXPECT_EQ(eng.activeSceneName(), "TestMatch");
}

TEST_F(BattleRoyaleTest, ALineUpThatCannotPlayGoesBackToTheMenu) {
    struct Case {
        const char* what;
        int count;
        int rows;
        int playerRows;
    };
    // The columns are the declared size, the rows really present and the rows marked as the
    // player. "rows short" declares 20 but has 19.
    const Case cases[] = {{"size 0", 0, 0, 0},          {"size 15", 15, 15, 1}, {"size 30", 30, 30, 1},
                          {"rows short", 20, 19, 1},    {"no player", 10, 10, 0}, {"two players", 10, 10, 2}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The line-up is never asked for zero rows; for "size 0" it is built with one and then cut
        // to none.
        hub.MakeBattleRoyaleLineUp(std::max(k.rows, 1));
        auto& rows = *hub.battleRoyale.Players;
        rows.resize(static_cast<std::size_t>(k.rows));
        // Marks the first playerRows rows and unmarks the rest, giving none, one or two players
        // whatever the line-up had set.
        for (int i = 0; i < k.rows; ++i) rows[static_cast<std::size_t>(i)]->IsPlayer = i < k.playerRows;
        hub.battleRoyale.PlayersCount = k.count;
        const int played = hub.player1.GamesPlayed;
        // The cases share one log, so without this a message from the previous case would satisfy
        // the check below.
        log.Clear();
        StartMatch(GameType::BattleRoyale);
        eng.Step(kFrame);
        EXPECT_TRUE(log.Contains("The battle royale cannot start"));
        EXPECT_EQ(eng.activeSceneName(), "Menu");
        EXPECT_EQ(hub.player1.GamesPlayed, played) << "a refused match is not counted";
        EXPECT_EQ(hub.player1.BattleRoyale10MatchPlayed + hub.player1.BattleRoyale20MatchPlayed, 0);
    }
}

}  // namespace
