// The free-character draw: which characters stand in the pool, the odds of each group by re-rolls left, and
// the draw itself with a seeded source (frequencies over many draws, replay by seed).

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "menu/characters/FreeCharacterDraw.h"

using namespace vq;

namespace {

constexpr int Characters = 14;

Player Owning(std::initializer_list<int> unlocked, std::initializer_list<int> received = {}) {
    Player p;
    p.UnlockedCharacters = NewList<int>(unlocked);
    p.FreeUnlockedCharactersReceived = NewList<int>(received);
    return p;
}

/// Share in percent of each group over many draws.
std::map<CharacterGroup, double> GroupShares(const Player& p, int previous, int rerolls, int draws, int seed) {
    SeededDrawRandom random(seed);
    std::map<CharacterGroup, double> shares;
    for (int i = 0; i < draws; ++i) {
        auto id = FreeCharacterDraw::Draw(p, previous, rerolls, Characters, random);
        EXPECT_TRUE(id.has_value());
        if (id) shares[FreeCharacterDraw::GroupOf(*id)] += 100.0 / draws;
    }
    return shares;
}

}  // namespace

TEST(FreeCharacterDrawTest, GroupOddsFollowTheRerollsLeftAndTheGroupsOwned) {
    struct Case {
        const char* owned;
        Player player;
        int rerolls;
        double low, mid, top;
    };
    Case cases[] = {
        {"starters only", Owning({0, 1, 2, 3}), 2, 100, 0, 0},
        {"starters only, no re-roll left", Owning({0, 1, 2, 3}), 0, 100, 0, 0},
        {"mid", Owning({0, 1, 2, 3, 5}), 2, 85, 15, 0},
        {"mid", Owning({0, 1, 2, 3, 5}), 1, 60, 40, 0},
        {"mid", Owning({0, 1, 2, 3, 5}), 0, 50, 50, 0},
        {"mid and top", Owning({0, 1, 2, 3, 6}, {11}), 2, 80, 15, 5},
        {"mid and top", Owning({0, 1, 2, 3, 6}, {11}), 1, 50, 40, 10},
        {"mid and top", Owning({0, 1, 2, 3, 6}, {11}), 0, 30, 50, 20},
        // No middle character: the middle share goes to the starters and the top keeps its odds.
        {"top without mid", Owning({0, 1, 2, 3, 12}), 2, 95, 0, 5},
        {"top without mid", Owning({0, 1, 2, 3, 12}), 0, 80, 0, 20},
    };
    for (const Case& c : cases) {
        auto shares = GroupShares(c.player, -1, c.rerolls, 20000, 7);
        const double tolerance = 1.2;
        EXPECT_NEAR(shares[CharacterGroup::Low], c.low, tolerance) << c.owned << ", " << c.rerolls << " re-rolls";
        EXPECT_NEAR(shares[CharacterGroup::Mid], c.mid, tolerance) << c.owned << ", " << c.rerolls << " re-rolls";
        EXPECT_NEAR(shares[CharacterGroup::Top], c.top, tolerance) << c.owned << ", " << c.rerolls << " re-rolls";
    }
}

TEST(FreeCharacterDrawTest, StartersOnlyGiveTheThreeOtherThanThePreviousPick) {
    const Player p = Owning({0, 1, 2, 3});
    SeededDrawRandom random(99);
    for (int previous = -1; previous <= 3; ++previous) {
        std::map<int, int> seen;
        for (int i = 0; i < 600; ++i) ++seen[*FreeCharacterDraw::Draw(p, previous, 2, Characters, random)];
        EXPECT_EQ(seen.count(previous), 0u) << previous;
        EXPECT_EQ(seen.size(), previous < 0 ? 4u : 3u) << previous;
        for (auto [id, n] : seen) EXPECT_GT(n, 600 / static_cast<int>(seen.size()) / 2) << id;
    }
}

TEST(FreeCharacterDrawTest, ACharacterInBothListsIsTwiceAsLikelyWithinItsGroup) {
    // Mid 5 is unlocked and was also received for free; mid 7 only unlocked.
    const Player p = Owning({0, 1, 2, 3, 5, 7}, {5});
    SeededDrawRandom random(3);
    int five = 0, seven = 0;
    for (int i = 0; i < 30000; ++i) {
        int id = *FreeCharacterDraw::Draw(p, -1, 0, Characters, random);
        five += id == 5;
        seven += id == 7;
    }
    ASSERT_GT(seven, 0);
    EXPECT_NEAR(static_cast<double>(five) / seven, 2.0, 0.15);
    EXPECT_NEAR((five + seven) / 300.0, 50.0, 1.5);
}

TEST(FreeCharacterDrawTest, IdsWithoutACharacterAreNeverOffered) {
    // A damaged profile or cloud copy: ids below 0 or past the character table.
    const Player p = Owning({0, 1, -4, 2, 3, 14, 99}, {-1, 250});
    const CharacterPool pool = FreeCharacterDraw::Pool(p, -1, Characters);
    EXPECT_EQ(pool.low, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(pool.mid.empty());
    EXPECT_TRUE(pool.top.empty());

    // A profile with nothing to offer gives no character rather than a made-up one.
    SeededDrawRandom random(1);
    EXPECT_EQ(FreeCharacterDraw::Draw(Owning({}), -1, 2, Characters, random), std::nullopt);
    EXPECT_EQ(FreeCharacterDraw::Draw(Owning({3}), 3, 2, Characters, random), std::nullopt);
    Player none;
    EXPECT_EQ(FreeCharacterDraw::Draw(none, -1, 2, Characters, random), std::nullopt);
}

TEST(FreeCharacterDrawTest, TheSameSeedGivesTheSameDraws) {
    const Player p = Owning({0, 1, 2, 3, 4, 8}, {10, 13});
    SeededDrawRandom a(2024), b(2024), c(2025);
    std::vector<int> first, second, other;
    int previous = -1;
    for (int i = 0; i < 50; ++i) {
        first.push_back(*FreeCharacterDraw::Draw(p, previous, i % 3, Characters, a));
        second.push_back(*FreeCharacterDraw::Draw(p, previous, i % 3, Characters, b));
        other.push_back(*FreeCharacterDraw::Draw(p, previous, i % 3, Characters, c));
        previous = first.back();
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}
