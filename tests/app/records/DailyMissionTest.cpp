/*
 * Checks what constructing a DailyMission yields for a type and a difficulty: limit, name, prize,
 * wording and starting state. The limit is a random draw, so the tests seed the engine's generator
 * first, then either collect the outcomes over many seeds or compare draws made from one seed. The
 * fixture's engine has to exist before any seeding or construction.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/records/DailyMission.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

using namespace vq;

namespace {

// The missions draw from the engine's generator, which lives with a running engine.
class DailyMissionTest : public ::testing::Test {
protected:
    engine::Engine eng{engine::EngineOptions{}};
};

struct LimitCase {
    DailyMissionsType type;
    int difficulty;
    std::set<int> limits;  // every limit the type can draw at that difficulty
    const char* name;
};

// Draws many missions with differently seeded engine generators and collects their limits.
std::set<int> DrawnLimits(DailyMissionsType type, int difficulty) {
    std::set<int> seen;
    // The seeds are fixed, so a run is repeatable. With three equally likely limits, the chance
    // that 300 independent draws miss one of them is about 3 in 10^53, so a missing value points
    // at the table and not at bad luck.
    for (int seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        seen.insert(DailyMission(type, difficulty).Limit);
    }
    return seen;
}

TEST_F(DailyMissionTest, LimitsComeFromTheTableAndTheEngineGenerator) {
    const LimitCase cases[] = {
        {DailyMissionsType::Wins, 0, {4, 5, 6}, "WIN"},
        {DailyMissionsType::Wins, 3, {7, 8, 9}, "WIN"},
        {DailyMissionsType::Points, 0, {1000, 1200}, "POINTS"},
        {DailyMissionsType::Points, 1, {1200, 1500}, "POINTS"},
        {DailyMissionsType::Points, 2, {1500, 1700}, "POINTS"},
        {DailyMissionsType::Points, 3, {1500, 1700}, "POINTS"},
        {DailyMissionsType::Characters, 0, {2}, "CHARACTERS"},
        {DailyMissionsType::Characters, 1, {3}, "CHARACTERS"},
        {DailyMissionsType::Characters, 2, {4}, "CHARACTERS"},
        {DailyMissionsType::Characters, 3, {4}, "CHARACTERS"},
        {DailyMissionsType::ScoreMoreOpponent, 0, {300, 400}, "SCORE MORE THAN YOUR OPPONENT"},
        {DailyMissionsType::ScoreMoreOpponent, 1, {500, 600}, "SCORE MORE THAN YOUR OPPONENT"},
        {DailyMissionsType::ScoreMoreOpponent, 3, {700, 900}, "SCORE MORE THAN YOUR OPPONENT"},
        {DailyMissionsType::FriendMatch, 2, {1}, "FRIEND MATCH"},
        {DailyMissionsType::TestTube, 1, {3, 4}, "TEST TUBES"},
        {DailyMissionsType::Tournament, 0, {0, 1}, "TOURNAMENTS"},
        {DailyMissionsType::Tournament, 3, {3, 4}, "TOURNAMENTS"},
        {DailyMissionsType::BlitzMatch, 0, {3, 4, 5}, "BLITZ MATCH"},
    };
    for (const LimitCase& c : cases) {
        // Comparing whole sets catches both a limit that should not occur and one that is never
        // drawn.
        EXPECT_EQ(DrawnLimits(c.type, c.difficulty), c.limits) << static_cast<int>(c.type) << "/" << c.difficulty;
        DailyMission m(c.type, c.difficulty);
        EXPECT_EQ(m.Name, c.name);
        // The prize depends on the difficulty alone: 20 at difficulty 0, 50 at difficulty 3.
        EXPECT_EQ(m.Prize, 20 + 10 * c.difficulty);
        EXPECT_FALSE(m.IsFinished || m.IsPrizeTaken || m.IsActive);
        EXPECT_EQ(m.Progress, 0);
        // Stops the test here if the list is absent, because the next line dereferences it.
        ASSERT_TRUE(m.CharactersPlayed);
        EXPECT_TRUE(m.CharactersPlayed->empty());
    }
}

TEST_F(DailyMissionTest, TheSameSeedGivesTheSameMission) {
    engine::Random::InitState(77);
    DailyMission a(DailyMissionsType::Wins, 2);
    // Without this second seeding the generator would carry on from the first mission's draw, and
    // the two limits could differ.
    engine::Random::InitState(77);
    DailyMission b(DailyMissionsType::Wins, 2);
    EXPECT_EQ(a.Limit, b.Limit);
}

TEST_F(DailyMissionTest, DescriptionsCarryTheLimit) {
    struct Case {
        DailyMissionsType type;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {DailyMissionsType::Wins, "WIN ", " MATCHES"},
        {DailyMissionsType::Points, "GET ", " POINTS IN 1VS1 MATCH"},
        {DailyMissionsType::Characters, "WIN WITH ", " DIFFERENT CHARACTERS"},
        {DailyMissionsType::ScoreMoreOpponent, "WIN YOUR OPPONENT BY ", " POINTS"},
        {DailyMissionsType::TestTube, "HIT ", " TEST TUBES IN 1 MATCH"},
        {DailyMissionsType::Tournament, "PLAY ", " TOURNAMENTS"},
        {DailyMissionsType::BlitzMatch, "WIN ", " BLITZ MATCHES"},
    };
    for (const Case& c : cases) {
        engine::Random::InitState(5);
        DailyMission m(c.type, 2);
        // The limit is drawn, so the expected text is built from the mission's own Limit. A limit
        // of 7 for Wins must read "WIN 7 MATCHES".
        EXPECT_EQ(m.Discription, std::string(c.before) + std::to_string(m.Limit) + c.after);
    }
    EXPECT_EQ(DailyMission(DailyMissionsType::FriendMatch, 0).Discription, "PLAY 1 FRIEND MATCH");
}

// A type outside the enumeration still builds a mission, with limit 0, no name or description, and
// the usual prize of 20 + 10 * 1 = 30. A difficulty outside 0-3 throws instead of being clamped; 4
// and -1 are the nearest values on either side.
TEST_F(DailyMissionTest, UnknownTypesAndDifficultiesOutsideTheTable) {
    DailyMission unknown(static_cast<DailyMissionsType>(42), 1);
    EXPECT_EQ(unknown.Limit, 0);
    EXPECT_FALSE(unknown.Name);
    EXPECT_FALSE(unknown.Discription);
    EXPECT_EQ(unknown.Prize, 30);
    EXPECT_THROW(DailyMission(DailyMissionsType::Wins, 4), std::out_of_range);
    EXPECT_THROW(DailyMission(DailyMissionsType::Points, -1), std::out_of_range);
}

}  // namespace
