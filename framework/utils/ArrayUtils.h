#pragma once
// Random pick, removal, shuffles and slices of arrays (std::vector). Positions outside the
// array throw std::out_of_range.

#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "framework/query/NullReferenceError.h"
#include "framework/utils/MathUtil.h"

namespace vq {

class ArrayUtils {
public:
    /// First position holding value; -1 when none.
    template <class T>
    static int IndexOf(const std::vector<T>& array, const T& value) {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (array[i] == value) return static_cast<int>(i);
        return -1;
    }

    /// The element at a position drawn with MathUtil::random(0, length - 1).
    template <class T>
    static const T& GetRandom(const std::vector<T>& instance) {
        if (instance.empty()) throw std::out_of_range("GetRandom of an empty array");
        return instance[static_cast<std::size_t>(MathUtil::random(0, static_cast<int>(instance.size()) - 1))];
    }

    /// A copy without the element at index; the input is unchanged.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& instance, int index) {
        CheckIndex(instance, index);
        std::vector<T> result;
        result.reserve(instance.size() - 1);
        for (std::size_t i = 0; i < instance.size(); ++i)
            if (static_cast<int>(i) != index) result.push_back(instance[i]);
        return result;
    }

    /// Removes the element at index from the caller's array, which becomes one element shorter.
    template <class T>
    static void RemoveAt(std::vector<T>* array, int index) {
        if (!array) throw NullReferenceError();
        CheckIndex(*array, index);
        array->erase(array->begin() + index);
    }

    /// Shuffles in place (each position i takes an element drawn from positions i to the end)
    /// with a new unseeded generator, and returns the array itself.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& instance) {
        engine::SystemRandom random;
        return ShuffleWith(instance, random);
    }

    /// The same with a generator seeded with randomSeed: equal seeds give equal permutations.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& instance, int randomSeed) {
        engine::SystemRandom random(randomSeed);
        return ShuffleWith(instance, random);
    }

    /// The elements from startIndex to endIndex, both included; empty when start is after end.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& instance, int startIndex, int endIndex) {
        if (startIndex > endIndex) return {};
        CheckIndex(instance, startIndex);
        CheckIndex(instance, endIndex);
        return std::vector<T>(instance.begin() + startIndex, instance.begin() + endIndex + 1);
    }

private:
    template <class T>
    static void CheckIndex(const std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size())
            throw std::out_of_range("Index was outside the bounds of the array.");
    }

    template <class T>
    static std::vector<T>& ShuffleWith(std::vector<T>& instance, engine::SystemRandom& random) {
        const int length = static_cast<int>(instance.size());
        for (int i = 0; i < length; ++i) {
            int j = random.Next(i, length);
            using std::swap;
            swap(instance[static_cast<std::size_t>(i)], instance[static_cast<std::size_t>(j)]);
        }
        return instance;
    }
};

}  // namespace vq
