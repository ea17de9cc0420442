/*
 * Provides the sign of a number, random draws, weighted choice and hexadecimal conversion. The
 * weighted overloads share one helper and differ in where the draw comes from and how far it
 * reaches past the sum of the weights. Overloads without a generator argument draw from the
 * engine's own generator, the others from the one they are given.
 */
#include "framework/utils/MathUtil.h"

#include <climits>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "framework/utils/HexDigit.h"

namespace vq {

namespace {

/// The weighted choice over [min, max]; draw(bound) gives an integer in [0, bound).
int WeightedChoice(int min, int max, const std::vector<int>& table, int extraTop, const std::function<int(int)>& draw) {
    // max == -1 with min 0 is the empty table: it passes, both loops are skipped and min is
    // returned.
    if (max < -1 || (min <= max && (min < 0 || static_cast<std::size_t>(max) >= table.size())))
        throw std::out_of_range("the probability table has no such position");
    std::vector<std::int64_t> work(static_cast<std::size_t>(max + 1), 0);
    // Summed in 64 bits so that large weights cannot overflow before the check against INT_MAX.
    std::int64_t total = 0;
    for (int i = min; i <= max; ++i) {
        total += table[static_cast<std::size_t>(i)];
        // Stores running sums: weights {2, 3} become {2, 5}.
        work[static_cast<std::size_t>(i)] = total;
    }
    if (total + extraTop > INT_MAX) throw std::overflow_error("the probability table's weights are too large");
    int a = draw(static_cast<int>(total + extraTop));
    // With sums {2, 5}, draws 0 and 1 give position 0 and draws 2 to 4 position 1. A position
    // after min with weight 0 repeats the sum before it and is never chosen.
    for (int i = min; i <= max; ++i)
        if (a < work[static_cast<std::size_t>(i)]) return i;
    // Reached when the draw is at or beyond the total, which extraTop makes possible: a draw of 5
    // against a total of 5 gives min.
    return min;
}

}  // namespace

int MathUtil::sign(double value) { return value >= 0.0 ? 1 : -1; }

int MathUtil::random(int min, int max) {
    if (max < INT_MAX) return engine::Random::Range(min, max + 1);
    // The upper bound one past the largest int does not exist: shift the range down by one.
    if (min > INT_MIN) return engine::Random::Range(min - 1, max) + 1;
    // Here the range is all of int, so every 32-bit pattern is a valid result and a raw draw needs
    // no scaling.
    return static_cast<int>(engine::Engine::Current().random().NextUInt());
}

float MathUtil::random(float min, float max) { return engine::Random::Range(min, max + 0.0001f); }

float MathUtil::random(float min, float max, engine::SystemRandom& random) {
    double d = random.NextDouble();
    // d stays below 1, but the final rounding to float can still give max itself.
    return static_cast<float>(static_cast<double>(min) + d * (static_cast<double>(max) - static_cast<double>(min)));
}

int MathUtil::randomWithProbabilityTable(engine::SystemRandom& random, int min, int max,
                                         const std::vector<int>& probabilityTable) {
    return WeightedChoice(min, max, probabilityTable, 1, [&](int bound) { return random.Next(0, bound); });
}

int MathUtil::randomWithProbabilityTable(const std::vector<int>& probabilityTable) {
    return WeightedChoice(0, static_cast<int>(probabilityTable.size()) - 1, probabilityTable, 2,
                          [](int bound) { return engine::Random::Range(0, bound); });
}

int MathUtil::randomWithProbabilityTable(engine::SystemRandom& random, const std::vector<int>& probabilityTable) {
    return randomWithProbabilityTable(random, 0, static_cast<int>(probabilityTable.size()) - 1, probabilityTable);
}

std::string MathUtil::IntToHex(std::uint32_t crc) {
    char text[9];
    // Eight digits and the terminator fill the nine bytes exactly.
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(crc));
    return text;
}

std::uint32_t MathUtil::HexToInt(std::string_view crc) {
    if (crc.empty()) throw std::invalid_argument("Input string was not in a correct format.");
    std::uint64_t value = 0;
    for (char c : crc) {
        int digit = HexDigit(c);
        if (digit < 0) throw std::invalid_argument("Input string was not in a correct format.");
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checking after each digit keeps the 64-bit value from wrapping on long text, while
        // leading zeros of any number stay allowed.
        if (value > 0xFFFFFFFFu) throw std::overflow_error("Value was either too large or too small for a UInt32.");
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace vq
