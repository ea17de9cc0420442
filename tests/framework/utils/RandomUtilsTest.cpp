/*
 * Checks random ranges, weighted choices and array helpers by feeding the random source known
 * values. One scripted class replaces the engine's global generator, the other is passed to the
 * overloads that take a generator object. A test queues the raw draws, calls the utility and
 * compares the result with one worked out by hand. The shuffle tests use real seeds instead and
 * look at repeatability and at the spread over many runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/utils/ArrayUtils.h"
#include "framework/utils/MathUtil.h"

using vq::ArrayUtils;
using vq::MathUtil;

namespace {

/// The engine generator's 32-bit outputs, in the order given.
class ScriptedBits : public engine::IRandomGenerator {
public:
    // Keeps a pointer to a queue it does not own, so a test can refill the queue after the
    // generator has been handed to the engine.
    explicit ScriptedBits(std::deque<std::uint32_t>* values) : values_(values) {}
    void InitState(int) override {}
    std::uint32_t NextUInt() override {
        // A draw beyond the script stops the test with an exception of its own, so an unexpected
        // extra draw cannot pass unnoticed.
        if (values_->empty()) throw std::logic_error("the script ran out of values");
        std::uint32_t v = values_->front();
        values_->pop_front();
        return v;
    }

private:
    std::deque<std::uint32_t>* values_;
};

/// A generator object whose draws are given, recording the bounds it was asked for.
class ScriptedGenerator : public engine::SystemRandom {
public:
    ScriptedGenerator() : engine::SystemRandom(0) {}
    std::deque<int> ints;
    std::deque<double> doubles;
    std::vector<std::pair<int, int>> asked;
    int Next(int min, int maxExclusive) override {
        asked.emplace_back(min, maxExclusive);
        // The test must queue one value per draw, since front() on an empty deque is undefined.
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    double NextDouble() override {
        double v = doubles.front();
        doubles.pop_front();
        return v;
    }
};

class RandomUtils : public ::testing::Test {
protected:
    RandomUtils() {
        engine::Debug::SetStderrEnabled(false);
        // Installed after the engine member has been built, and holding the address of bits, which
        // stays the same when a test assigns new contents.
        engine::Random::SetGenerator(std::make_unique<ScriptedBits>(&bits));
    }
    ~RandomUtils() override { engine::Debug::SetStderrEnabled(true); }

    engine::Engine eng{engine::EngineOptions{}};
    std::deque<std::uint32_t> bits;
};

}  // namespace

TEST_F(RandomUtils, IntegerRangeIncludesBothEnds) {
    // The draw is taken modulo the number of values and added to min: for -5..5 there are 11, so
    // 10 gives 5 and 11 wraps to -5. With max at INT_MAX, max + 1 would not fit an int. The full
    // int range returns the bits as they are, so 0xFFFFFFFF reads as -1.
    struct Case {
        int min, max;
        std::uint32_t bits;
        int expected;
    } cases[] = {
        {3, 3, 12345, 3},          {0, 1, 0, 0},           {0, 1, 1, 1},
        {0, 1, 2, 0},              {-5, 5, 10, 5},         {-5, 5, 11, -5},
        {10, INT_MAX, 0, 10},      {INT_MAX - 1, INT_MAX, 1, INT_MAX},
        {INT_MIN, INT_MAX, 0xFFFFFFFFu, -1},
    };
    for (const Case& c : cases) {
        // Assigning replaces the whole queue, so a value left undrawn by one case cannot reach the
        // next.
        bits = {c.bits};
        EXPECT_EQ(MathUtil::random(c.min, c.max), c.expected) << c.min << ".." << c.max << " bits " << c.bits;
    }
}

TEST_F(RandomUtils, FloatRanges) {
    bits = {0, 0x7FFFFF};  // the engine's float draws 0 and 1
    EXPECT_FLOAT_EQ(MathUtil::random(2.0f, 3.0f), 2.0f);
    // The upper bound is widened by 0.0001, so a draw of 1 lands slightly above max: 2 + 1 *
    // 1.0001 = 3.0001.
    EXPECT_FLOAT_EQ(MathUtil::random(2.0f, 3.0f), 3.0001f);

    ScriptedGenerator generator;
    generator.doubles = {0.0, 0.5, 0.999999};
    EXPECT_EQ(MathUtil::random(-1.0f, 1.0f, generator), -1.0f);
    // The generator overload has no such widening: -1 + 0.5 * 2 = 0, and as NextDouble stays below
    // 1, max itself is not reached.
    EXPECT_EQ(MathUtil::random(-1.0f, 1.0f, generator), 0.0f);
    EXPECT_LT(MathUtil::random(-1.0f, 1.0f, generator), 1.0f);
}

TEST_F(RandomUtils, WeightedChoiceWithAGenerator) {
    ScriptedGenerator generator;
    // Weights 0, 0, 5 over [0, 2]: the draw covers [0, 5]; 5 falls through to min.
    for (int draw = 0; draw <= 5; ++draw) {
        generator.ints = {draw};
        EXPECT_EQ(MathUtil::randomWithProbabilityTable(generator, 0, 2, {0, 0, 5}), draw < 5 ? 2 : 0) << draw;
        // The upper bound passed to Next is exclusive, so 6 means that the total weight 5 can
        // itself be drawn.
        EXPECT_EQ(generator.asked.back(), std::make_pair(0, 6));
    }
    struct Case {
        int min, max;
        std::vector<int> table;
        int draw, expected;
    } cases[] = {
        {1, 2, {100, 3, 4}, 0, 1}, {1, 2, {100, 3, 4}, 3, 2}, {1, 2, {100, 3, 4}, 7, 1},
        {0, 0, {0}, 0, 0},         {2, 1, {1, 1, 1}, 0, 2},
    };
    for (const Case& c : cases) {
        // Only the weights from min to max count. For 1..2 in {100, 3, 4} the total is 7: draw 0
        // is below 3 and picks 1, draw 3 passes the first weight and picks 2, draw 7 passes both
        // and falls back to min. The reversed range 2..1 also gives min.
        generator.ints = {c.draw};
        EXPECT_EQ(MathUtil::randomWithProbabilityTable(generator, c.min, c.max, c.table), c.expected)
            << c.min << ".." << c.max << " draw " << c.draw;
    }
    // Whole table, with the generator: draws over [0, total].
    for (auto [draw, expected] : {std::pair{9, 0}, std::pair{10, 1}, std::pair{99, 1}, std::pair{100, 0}}) {
        generator.ints = {draw};
        EXPECT_EQ(MathUtil::randomWithProbabilityTable(generator, std::vector<int>{10, 90}), expected) << draw;
        EXPECT_EQ(generator.asked.back(), std::make_pair(0, 101));
    }

    generator.ints = {0, 0};
    // The table has two entries, so the range 0..3 runs off its end and -1 lies before its start.
    // In the last check the weights add up to more than an int holds, which must raise an error
    // and not wrap.
    EXPECT_THROW(MathUtil::randomWithProbabilityTable(generator, 0, 3, {1, 1}), std::out_of_range);
    EXPECT_THROW(MathUtil::randomWithProbabilityTable(generator, -1, 0, {1, 1}), std::out_of_range);
    EXPECT_THROW(MathUtil::randomWithProbabilityTable(generator, 0, 1, {INT_MAX, 1}), std::overflow_error);
}

TEST_F(RandomUtils, WeightedChoiceWithTheEngineGenerator) {
    // Weights 10, 90: the engine draw covers [0, 101], so 100 and 101 go to the first position.
    struct Case {
        std::uint32_t bits;
        int expected;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {99, 1}, {100, 0}, {101, 0}, {102, 0}, {112, 1}};
    // There are 102 possible draws here, one more than with a generator object. Bits 102 wrap to 0
    // and pick the first position, and 112 wraps to 10, the first draw of the second.
    for (const Case& c : cases) {
        bits = {c.bits};
        EXPECT_EQ(MathUtil::randomWithProbabilityTable(std::vector<int>{10, 90}), c.expected) << c.bits;
    }
    bits = {0};
    EXPECT_EQ(MathUtil::randomWithProbabilityTable(std::vector<int>{}), 0);
}

TEST_F(RandomUtils, GetRandomDrawsAPositionWithBothEndsIncluded) {
    const std::vector<std::string> names{"a", "b", "c"};
    bits = {0, 2, 4};
    EXPECT_EQ(ArrayUtils::GetRandom(names), "a");
    EXPECT_EQ(ArrayUtils::GetRandom(names), "c");
    EXPECT_EQ(ArrayUtils::GetRandom(names), "b");
    // The script is used up by now, so a draw would raise logic_error. Getting out_of_range shows
    // that the empty list is refused first.
    EXPECT_THROW(ArrayUtils::GetRandom(std::vector<int>{}), std::out_of_range);
}

TEST(ArrayUtils, RemovalAndSlices) {
    const std::vector<int> three{1, 2, 3};
    // Given a vector, RemoveAt returns a shortened copy and leaves the input alone. Given a
    // pointer, it changes the vector in place.
    EXPECT_EQ(ArrayUtils::RemoveAt(three, 1), (std::vector<int>{1, 3}));
    EXPECT_EQ(three, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayUtils::RemoveAt(three, 0), (std::vector<int>{2, 3}));
    EXPECT_EQ(ArrayUtils::RemoveAt(std::vector<int>{9}, 0), std::vector<int>{});
    EXPECT_THROW(ArrayUtils::RemoveAt(three, 3), std::out_of_range);
    EXPECT_THROW(ArrayUtils::RemoveAt(three, -1), std::out_of_range);

    std::vector<int> variable{1, 2, 3, 4};
    ArrayUtils::RemoveAt(&variable, 1);
    EXPECT_EQ(variable, (std::vector<int>{1, 3, 4}));
    ArrayUtils::RemoveAt(&variable, 2);
    EXPECT_EQ(variable, (std::vector<int>{1, 3}));
    EXPECT_THROW(ArrayUtils::RemoveAt(&variable, 2), std::out_of_range);
    EXPECT_THROW(ArrayUtils::RemoveAt(static_cast<std::vector<int>*>(nullptr), 0), vq::NullReferenceError);

    // Both ends are included, so 1, 1 yields one element. An end before the start gives an empty
    // result even when the start lies outside the array, as in 5, 1.
    struct Case {
        int start, end;
        std::vector<int> expected;
    } cases[] = {{2, 1, {}}, {1, 1, {2}}, {0, 2, {1, 2, 3}}, {1, 2, {2, 3}}, {5, 1, {}}};
    for (const Case& c : cases) EXPECT_EQ(ArrayUtils::SubArray(three, c.start, c.end), c.expected) << c.start << "," << c.end;
    EXPECT_THROW(ArrayUtils::SubArray(three, 1, 3), std::out_of_range);
    EXPECT_THROW(ArrayUtils::SubArray(three, -1, 0), std::out_of_range);

    EXPECT_EQ(ArrayUtils::IndexOf(std::vector<std::string>{"x", "y", "y"}, std::string("y")), 1);
    EXPECT_EQ(ArrayUtils::IndexOf(three, 7), -1);
}

TEST(ArrayUtils, SeededShufflesRepeatAndReturnTheArrayItself) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    std::vector<int>& result = ArrayUtils::Shuffle(a, 42);
    EXPECT_EQ(&result, &a);
    EXPECT_EQ(ArrayUtils::Shuffle(b, 42), a);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorting back to 1..8 shows that the shuffle neither lost nor repeated an element.
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    EXPECT_TRUE(ArrayUtils::Shuffle(empty, 1).empty());
    std::vector<int> unseeded{1, 2, 3};
    EXPECT_EQ(&ArrayUtils::Shuffle(unseeded), &unseeded);
}

TEST(ArrayUtils, ShuffleGivesEveryPermutationTheSameChance) {
    // 6000 seeds over the six orders of three elements: each order near 1000. A shuffle that
    // draws over the whole array, or never leaves an element in place, fails this.
    std::map<std::vector<int>, int> seen;
    for (int seed = 0; seed < 6000; ++seed) {
        std::vector<int> v{0, 1, 2};
        ++seen[ArrayUtils::Shuffle(v, seed * 7919 + 13)];
    }
    // Needed beside the loop below, which only visits orders that occurred and would miss an
    // absent one. The tolerance of 150 is about five standard deviations, as one is near 29 for
    // 6000 runs at 1/6.
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, 1000, 150) << ::testing::PrintToString(order);
}
