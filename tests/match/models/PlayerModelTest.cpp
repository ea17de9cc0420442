/*
 * Checks a single PlayerModel built directly on the hub's players, with no GameModel around it. It
 * covers the state a new side starts with, the random emote budget of computer sides, and the
 * setters, which notify only when a value changes and which mark magic as ready when a charge
 * meets the player's limit.
 */
#include <gtest/gtest.h>

#include "match/MatchEngineTest.h"
#include "match/models/PlayerModel.h"

namespace {

class CountingObserver : public vq::Observer {
public:
    void OnObjectChanged(vq::Observable*) override { ++calls; }
    int calls = 0;
};

using PlayerModelTest = MatchEngineTest;

TEST_F(PlayerModelTest, NewSideHasSevenBallsAndHumansHaveNoEmoteBudget) {
    vq::PlayerModel human(&hub.player1, 0, true, false);
    EXPECT_EQ(human.BallsLeft(), 7);
    EXPECT_TRUE(human.IsMoveTurn());
    EXPECT_FALSE(human.IsBot());
    EXPECT_EQ(human.EmotionsLeftTotal, 0);
    EXPECT_EQ(human.EmotionsLeftInRound, 0);
    EXPECT_EQ(human.Player, &hub.player1);
}

TEST_F(PlayerModelTest, ComputerEmoteBudgetFollowsTheBag) {
    // 30 x 0, 15 x 1, 10 x 2, 15 x 3, 10 x 4, 10 x 5, 5 x 6, 3 x 7, 2 x 8 in 100.
    int counts[9] = {};
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        vq::PlayerModel bot(&hub.player2, 1, false, true);
        // These two must stop the test, because the value is used as an index into counts right
        // after.
        ASSERT_GE(bot.EmotionsLeftTotal, 0);
        ASSERT_LE(bot.EmotionsLeftTotal, 8);
        EXPECT_EQ(bot.EmotionsLeftInRound, 2);
        ++counts[bot.EmotionsLeftTotal];
    }
    const double expected[9] = {30, 15, 10, 15, 10, 10, 5, 3, 2};
    // The largest deviation, at 30%, is about 0.7 points over 4000 draws, so 2.5 leaves more than
    // three.
    for (int v = 0; v < 9; ++v) EXPECT_NEAR(100.0 * counts[v] / n, expected[v], 2.5) << "value " << v;
}

TEST_F(PlayerModelTest, SettersNotifyOnlyOnChange) {
    vq::PlayerModel m(&hub.player1, 0, true, false);
    CountingObserver obs;
    m.AddObserver(&obs);
    // These four calls repeat the values the side was constructed with.
    m.SetScore(0);
    m.SetBallsLeft(7);
    m.SetIsMoveTurn(true);
    m.SetId(0);
    EXPECT_EQ(obs.calls, 0);
    m.SetScore(10);
    m.SetBallsLeft(6);
    m.SetIsBot(true);
    m.SetAttackPoints(5);
    m.SetSpecialPoints(5);
    EXPECT_EQ(obs.calls, 5);
    m.ScorePerRound = 99;  // a plain field changes silently
    EXPECT_EQ(obs.calls, 5);
}

TEST_F(PlayerModelTest, ChargeMarksReadyOnlyWhenItHitsTheLimitExactly) {
    struct Case {
        int from, to;
        bool ready;
    };
    // 170 to 190 jumps over the limit of 180 and stays unready, while 181 to 180 falls onto it and
    // counts.
    const Case cases[] = {{170, 190, false}, {170, 180, true}, {0, 179, false}, {181, 180, true}};
    for (const Case& c : cases) {
        hub.player1.AttackMagicLimit = 180;
        hub.player1.SpecialMagicLimit = 180;
        // A new model for each case, since a ready flag once set would carry over.
        vq::PlayerModel m(&hub.player1, 0, true, false);
        m.SetAttackPoints(c.from);
        m.SetSpecialPoints(c.from);
        m.SetAttackPoints(c.to);
        m.SetSpecialPoints(c.to);
        EXPECT_EQ(m.IsAttackMagicActive, c.ready) << c.from << " -> " << c.to;
        EXPECT_EQ(m.IsSpecialMagicActive, c.ready) << c.from << " -> " << c.to;
        // Neither setter ever clears the ready flag.
        m.SetAttackPoints(0);
        m.SetSpecialPoints(0);
        EXPECT_EQ(m.IsAttackMagicActive, c.ready);
        EXPECT_EQ(m.IsSpecialMagicActive, c.ready);
    }
}

}  // namespace
