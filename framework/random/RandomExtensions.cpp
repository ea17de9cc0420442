/*
 * Draws unbiased indexes by rejection and decides percentage outcomes from a bag of 100 slots.
 * DrawIndex serves the shuffles that are given no generator. Both bag methods fill the slots,
 * shuffle them through it and then read one slot chosen by the engine generator.
 */
#include "framework/random/RandomExtensions.h"

#include <stdexcept>

namespace vq {

std::size_t RandomExtensions::DrawIndex(engine::ICryptoRandom& source, std::size_t n) {
    // n must not be zero, because both limits divide by it.
    if (n <= 255) {
        // Accept a byte only below n * (255 div n), so every index is equally likely.
        const std::size_t limit = n * (255 / n);
        // For n = 100 the limit is 200: bytes 200 to 255 are drawn again, as they would favour the
        // indexes 0 to 55.
        for (;;) {
            std::uint8_t b = source.NextByte();
            if (b < limit) return b % n;
        }
    }
    // Longer lists: the same rejection over 32-bit draws.
    const std::uint64_t range = 0xFFFFFFFFull;
    const std::uint64_t limit = n * (range / n);
    for (;;) {
        std::uint8_t bytes[4];
        source.GetBytes(bytes);
        std::uint64_t v = std::uint64_t(bytes[0]) | std::uint64_t(bytes[1]) << 8 | std::uint64_t(bytes[2]) << 16 |
                          std::uint64_t(bytes[3]) << 24;
        if (v < limit) return static_cast<std::size_t>(v % n);
    }
}

bool PercentBag::Chance(int percent) {
    std::array<bool, 100> bag{};
    for (int i = 0; i < 100; ++i) bag[static_cast<std::size_t>(i)] = i < percent;
    RandomExtensions::Shuffle(bag);
    return bag[static_cast<std::size_t>(engine::Random::Range(0, 100))];
}

int PercentBag::Pick(const std::vector<std::pair<int, int>>& runs) {
    std::vector<int> bag;
    bag.reserve(100);
    for (auto& [value, count] : runs)
        for (int i = 0; i < count && bag.size() < 100; ++i) bag.push_back(value);
    // Slots beyond 100 were already cut off above, so only runs that are too short throw.
    if (bag.size() != 100) throw std::invalid_argument("a percent bag needs runs that fill 100 slots");
    RandomExtensions::Shuffle(bag);
    return bag[static_cast<std::size_t>(engine::Random::Range(0, 100))];
}

}  // namespace vq
