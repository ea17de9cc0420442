// Replays of a seed: every game type that plays to a result on the lane gives the scores recorded for its seeds.
// A change to the match rules' code that keeps their behaviour keeps these rows; a change of behaviour shows here.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "scenes/game/SimulatedMatch.h"

namespace {

using vq::GameType;

struct Replay {
    GameType type;
    int seed;
    int rounds, turns;
    std::vector<int> scores;
    int winner;
    /// Throws both sides made, and a digest of their points in order.
    std::size_t throws;
    std::uint32_t digest;
};

std::uint32_t Digest(const std::vector<std::vector<int>>& histories) {
    std::uint32_t h = 2166136261u;
    for (const auto& side : histories) {
        for (int v : side) {
            h ^= static_cast<std::uint32_t>(v);
            h *= 16777619u;
        }
        h ^= 0xffu;
        h *= 16777619u;
    }
    return h;
}

std::string Row(const Replay& r) {
    std::string s = "{GameType(" + std::to_string(static_cast<int>(r.type)) + "), " + std::to_string(r.seed) + ", " +
                    std::to_string(r.rounds) + ", " + std::to_string(r.turns) + ", {";
    for (std::size_t i = 0; i < r.scores.size(); ++i) s += (i ? ", " : "") + std::to_string(r.scores[i]);
    return s + "}, " + std::to_string(r.winner) + ", " + std::to_string(r.throws) + ", " + std::to_string(r.digest) + "u}";
}

// Recorded with the match simulator's set-up (side 0 aims better than side 1) before the rules were split by
// game type; the Blitz, battle-royale and practice rows again once the lane eased the step beyond each row of
// holes (their many balls rolling back no longer stop there); the battle-royale rows again once its rounds
// had their own clocks, round 4 its unlimited throws and the table of ten its ranking, which gives the winner.
const std::vector<Replay> kReplays = {
    {GameType::OneVsOne, 1, 4, 8, {1370, 1390}, 1, 56, 1420227822u},
    {GameType::OneVsOne, 2, 4, 8, {1620, 1400}, 0, 56, 91296264u},
    {GameType::OneVsOne, 3, 4, 8, {1740, 1430}, 0, 56, 912803351u},
    {GameType::Tournament, 1, 4, 8, {1500, 1140}, 0, 56, 2667768711u},
    {GameType::Tournament, 2, 4, 8, {1430, 1340}, 0, 56, 4253244053u},
    {GameType::Tournament, 3, 4, 8, {1610, 1080}, 0, 56, 1620521182u},
    {GameType::LocalGame, 1, 4, 8, {1370, 1390}, 1, 56, 1420227822u},
    {GameType::LocalGame, 2, 4, 8, {1620, 1400}, 0, 56, 91296264u},
    {GameType::LocalGame, 3, 4, 8, {1740, 1430}, 0, 56, 912803351u},
    {GameType::Blitz, 1, 2, 4, {1900, 1700}, 0, 74, 2490886948u},
    {GameType::Blitz, 2, 2, 4, {2200, 1650}, 0, 77, 841370158u},
    {GameType::Blitz, 3, 2, 4, {2360, 1820}, 0, 77, 1750671759u},
    {GameType::OneVsOneCasual, 1, 3, 6, {790, 900}, 1, 30, 1309937867u},
    {GameType::OneVsOneCasual, 2, 3, 6, {1000, 730}, 0, 30, 711622464u},
    {GameType::OneVsOneCasual, 3, 3, 6, {600, 720}, 1, 30, 490517018u},
    {GameType::BattleRoyale, 1, 4, 4, {4470, 0}, 0, 86, 3857501342u},
    {GameType::BattleRoyale, 2, 4, 4, {4520, 0}, 1, 87, 2607575902u},
    {GameType::BattleRoyale, 3, 4, 4, {5160, 0}, 0, 88, 1703137793u},
    {GameType::PracticeMode, 1, 1, 1, {7120}, 0, 136, 4275691422u},
    {GameType::PracticeMode, 2, 1, 1, {7020}, 0, 133, 1828904448u},
    {GameType::PracticeMode, 3, 1, 1, {7490}, 0, 136, 1799148444u},
};

class ReplayTest : public ::testing::TestWithParam<GameType> {
protected:
    ReplayTest() { engine::Debug::SetStderrEnabled(false); }
    ~ReplayTest() override { engine::Debug::SetStderrEnabled(true); }
};

TEST_P(ReplayTest, SeedsReplayTheirRecordedScores) {
    int rows = 0;
    for (const Replay& expected : kReplays) {
        if (expected.type != GetParam()) continue;
        ++rows;
        const vq::scenes::SimulatedMatch m = vq::scenes::PlaySimulatedMatch(expected.type, expected.seed);
        ASSERT_TRUE(m.finished) << "seed " << expected.seed;
        std::size_t throws = 0;
        for (const auto& h : m.histories) throws += h.size();
        const Replay actual{expected.type, expected.seed, m.rounds, m.turns, m.scores, m.winner, throws, Digest(m.histories)};
        EXPECT_EQ(Row(actual), Row(expected));
    }
    EXPECT_GE(rows, 3) << "every game type that plays to a result keeps a few recorded seeds";
}

INSTANTIATE_TEST_SUITE_P(GameTypes, ReplayTest,
                         ::testing::Values(GameType::OneVsOne, GameType::Tournament, GameType::LocalGame,
                                           GameType::Blitz, GameType::OneVsOneCasual, GameType::BattleRoyale,
                                           GameType::PracticeMode),
                         [](const ::testing::TestParamInfo<GameType>& info) -> std::string {
                             switch (info.param) {
                                 case GameType::OneVsOne: return "OneVsOne";
                                 case GameType::Tournament: return "Tournament";
                                 case GameType::LocalGame: return "LocalGame";
                                 case GameType::Blitz: return "Blitz";
                                 case GameType::OneVsOneCasual: return "OneVsOneCasual";
                                 case GameType::BattleRoyale: return "BattleRoyale";
                                 case GameType::PracticeMode: return "PracticeMode";
                                 default: return "Type" + std::to_string(static_cast<int>(info.param));
                             }
                         });

}  // namespace
