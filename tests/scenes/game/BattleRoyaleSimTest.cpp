// A whole battle royale of each line-up size through the headless simulator: it plays to a result, the table's
// place agrees with the winner, the rows left are those the eliminations leave, and a seed replays.

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "scenes/game/SimulatedMatch.h"

namespace {

TEST(BattleRoyaleSimTest, EverySizePlaysToItsPodium) {
    engine::Debug::SetStderrEnabled(false);
    struct Case {
        int players, leftForTheLastRound;
    };
    for (const Case k : {Case{10, 3}, Case{20, 5}, Case{40, 10}}) {
        for (int seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(std::to_string(k.players) + " players, seed " + std::to_string(seed));
            const vq::scenes::SimulatedMatch m = vq::scenes::PlaySimulatedMatch(vq::GameType::BattleRoyale, seed, k.players);
            ASSERT_TRUE(m.finished);
            EXPECT_EQ(m.players, k.players);
            EXPECT_GE(m.place, 1);
            EXPECT_LE(m.place, k.players);
            EXPECT_EQ(m.winner == 0, m.place == 1) << "the player wins exactly when first in the table";
            if (m.eliminatedInRound == 0) {
                EXPECT_EQ(m.rounds, 4);
                EXPECT_LE(m.place, k.leftForTheLastRound);
                EXPECT_GT(m.gameSeconds, 240) << "four rounds with round 4's opening and countdown";
            } else {
                EXPECT_EQ(m.winner, 1);
                EXPECT_GT(m.place, k.leftForTheLastRound);
            }
            EXPECT_TRUE(vq::scenes::PlaySimulatedMatch(vq::GameType::BattleRoyale, seed, k.players) == m);
        }
    }
    engine::Debug::SetStderrEnabled(true);
}

}  // namespace
