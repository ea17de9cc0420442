#pragma once
// In-place Fisher-Yates shuffles of lists and arrays, drawing from a cryptographic byte source (or a given
// seeded generator), and the percent bag built on them.

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace vq {

class RandomExtensions {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ShuffleSpan(std::span<T>(list));
    }
    template <class T, std::size_t N>
    static void Shuffle(std::array<T, N>& array) {
        ShuffleSpan(std::span<T>(array));
    }
    template <class T, std::size_t N>
    static void Shuffle(T (&array)[N]) {
        ShuffleSpan(std::span<T>(array, N));
    }
    /// The same loop with generator.Next(n) in [0, n).
    template <class G, class T>
    static void Shuffle(G& generator, std::vector<T>& list) {
        for (std::size_t n = list.size(); n > 1;) {
            std::size_t k = static_cast<std::size_t>(generator.Next(static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class G, class T, std::size_t N>
    static void Shuffle(G& generator, std::array<T, N>& array) {
        for (std::size_t n = N; n > 1;) {
            std::size_t k = static_cast<std::size_t>(generator.Next(static_cast<int>(n)));
            --n;
            std::swap(array[k], array[n]);
        }
    }

    /// An unbiased index in [0, n) from the source: one byte for n up to 255, four bytes beyond.
    static std::size_t DrawIndex(engine::ICryptoRandom& source, std::size_t n);

private:
    template <class T>
    static void ShuffleSpan(std::span<T> items) {
        std::size_t n = items.size();
        if (n <= 1) return;
        auto source = engine::CryptoRandom::Create();
        while (n > 1) {
            std::size_t k = DrawIndex(*source, n);
            --n;
            std::swap(items[k], items[n]);
        }
    }
};

/// The percent bag: 100 elements with runs of outcomes, shuffled, one picked with the engine generator.
class PercentBag {
public:
    /// True with `percent` chance: elements below `percent` are true.
    static bool Chance(int percent);
    /// One outcome from runs of (value, count) that fill the 100 slots in order.
    static int Pick(const std::vector<std::pair<int, int>>& runs);
};

}  // namespace vq
