/*
 * Checks list shuffling and percentage-based picks. The fixture installs a scripted byte source
 * through a static factory, so its tests know which bytes a shuffle consumes and can count the
 * draws. The tests outside the fixture run on seeded randomness instead and compare frequencies
 * with wide tolerances.
 */
#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/random/RandomExtensions.h"

using namespace vq;

namespace {
/// Hands out scripted bytes and counts the draws.
class ScriptedBytes : public engine::ICryptoRandom {
public:
    // Shared with the fixture, because the factory hands the source away: a test can refill the
    // queue and read the counter after the shuffle has drawn from it.
    std::shared_ptr<std::deque<std::uint8_t>> bytes;
    std::shared_ptr<int> draws;
    void GetBytes(std::span<std::uint8_t> out) override {
        for (auto& b : out) {
            // Counted before the empty check, so a draw that throws is included.
            ++*draws;
            if (bytes->empty()) throw std::runtime_error("script ran out");
            b = bytes->front();
            bytes->pop_front();
        }
    }
};

class ShuffleTest : public ::testing::Test {
protected:
    ShuffleTest() {
        engine::CryptoRandom::SetFactory([this] {
            auto s = std::make_unique<ScriptedBytes>();
            s->bytes = bytes;
            s->draws = draws;
            return s;
        });
    }
    // The installed lambda holds a pointer to this fixture and would dangle if it stayed in place.
    ~ShuffleTest() override { engine::CryptoRandom::SetFactory({}); }
    std::shared_ptr<std::deque<std::uint8_t>> bytes = std::make_shared<std::deque<std::uint8_t>>();
    std::shared_ptr<int> draws = std::make_shared<int>(0);
};

struct CountingGenerator {
    int calls = 0;
    int Next(int n) {
        ++calls;
        return n - 1;  // always swap with itself
    }
};
}  // namespace

TEST_F(ShuffleTest, EmptyAndSingleListsDrawNothing) {
    std::vector<int> empty, one{7};
    RandomExtensions::Shuffle(empty);
    RandomExtensions::Shuffle(one);
    EXPECT_EQ(*draws, 0);
    EXPECT_EQ(one, std::vector<int>{7});
}

// Both byte limits in these tests fit n * (255 / n) in integer division: 2 * 127 = 254 here and
// 100 * 2 = 200 for a hundred elements. Bytes below such a limit spread evenly over n remainders.
TEST_F(ShuffleTest, TwoElementsRejectBytesFrom254) {
    // 254 and 255 are rejected; 3 is odd, so k = 1 and the elements stay.
    *bytes = {255, 254, 3};
    std::vector<int> v{1, 2};
    RandomExtensions::Shuffle(v);
    EXPECT_EQ(*draws, 3);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    *bytes = {252};  // even: k = 0, swapped
    RandomExtensions::Shuffle(v);
    EXPECT_EQ(v, (std::vector<int>{2, 1}));
}

TEST_F(ShuffleTest, HundredElementsAcceptBytesBelow200) {
    // The first position draws until a byte below 200: 200 and 250 are thrown away.
    *bytes = {200, 250, 199};
    // A hundred elements need 99 accepted bytes. 199 is the first, and these 98 zeros, accepted at
    // any size, serve the rest: 3 + 98 = 101 draws.
    for (int i = 0; i < 98; ++i) bytes->push_back(0);
    std::array<int, 100> a;
    std::iota(a.begin(), a.end(), 0);
    RandomExtensions::Shuffle(a);
    EXPECT_EQ(*draws, 101);
    EXPECT_EQ(a[99], 99);  // 199 % 100 = 99: the last stays in place
}

TEST_F(ShuffleTest, SeededGeneratorFormUsesNext) {
    CountingGenerator g;
    std::vector<int> v{1, 2, 3, 4};
    RandomExtensions::Shuffle(g, v);
    // One call per position except the last one left, so four elements take three.
    EXPECT_EQ(g.calls, 3);
    EXPECT_EQ(*draws, 0);
}

TEST(Shuffle, LongListsEndAndAreUniformEnough) {
    engine::CryptoRandom::SeedAll(11);
    // One byte cannot index 300 positions: 255 / 300 is 0, so a limit computed that way would
    // reject every byte and the loop would never end.
    const int n = 300, rounds = 3000;
    std::vector<int> firstSlot(n, 0);
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> v(n);
        std::iota(v.begin(), v.end(), 0);
        RandomExtensions::Shuffle(v);
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted[0], 0);
        ASSERT_EQ(sorted[n - 1], n - 1);
        // Slot 0 counts the rounds whose first element is below 150, slot 1 the others. Slot 0 has
        // to land within 300 of 1500.
        firstSlot[static_cast<std::size_t>(v[0] < n / 2 ? 0 : 1)]++;
    }
    // The element landing first comes from either half about equally often.
    EXPECT_NEAR(firstSlot[0], rounds / 2, rounds / 10);
    engine::CryptoRandom::SetFactory({});
}

TEST(PercentBag, ChanceMatchesItsPercent) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine eng(engine::EngineOptions{.dataDir = {}, .assetsDir = VQ_ASSETS_DIR, .headless = true,
                                             .seed = 3, .version = "1"});
    int yes = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) yes += PercentBag::Chance(25);
    EXPECT_NEAR(yes, draws / 4, draws / 20);
    // Both percentages are certain outcomes, so no tolerance applies; many repeats would expose a
    // roll that is off by one at either end.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(PercentBag::Chance(0));
        EXPECT_TRUE(PercentBag::Chance(100));
    }
    std::map<int, int> picks;
    // Each pair is a value and its percentage, and the percentages add up to 100. Value 3 should
    // come up about 2800 times in 4000, value 0 about 200 times.
    for (int i = 0; i < draws; ++i) picks[PercentBag::Pick({{3, 70}, {2, 15}, {1, 10}, {0, 5}})]++;
    EXPECT_NEAR(picks[3], draws * 70 / 100, draws / 20);
    EXPECT_NEAR(picks[0], draws * 5 / 100, draws / 40);
    // Percentages that add up to only 50 are refused.
    EXPECT_THROW(PercentBag::Pick({{1, 50}}), std::invalid_argument);
    engine::Debug::SetStderrEnabled(true);
}
