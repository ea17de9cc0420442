#pragma once
// Eager list queries over any sequence. Every operator walks its input at the moment it is
// called and, where it returns a sequence, returns a newly built list; inputs are never changed.
//
// A "list" is a sized random-access range (std::vector, std::array, std::deque, a span...).
// Operators that need a list fail at run time with "IList == null!" when given another kind of
// sequence or a missing (null) one. Sources may be passed as a range or as a pointer to one;
// a null pointer to a sequence fails with NullReferenceError in the walking operators.
// Untyped sequences (the inputs of Cast and OfType) are ranges of std::any; an empty std::any
// is a missing element.

#include <algorithm>
#include <any>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/query/NullReferenceError.h"

namespace vq {

namespace query_detail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

/// Values that can be missing: raw pointers and owning smart pointers.
template <class T>
concept Nullable = std::is_pointer_v<std::remove_cvref_t<T>> || IsSmartPointer<std::remove_cvref_t<T>>::value;

template <class S, bool = Nullable<S>>
struct RangeOfT {
    using type = std::remove_cvref_t<S>;
};
template <class S>
struct RangeOfT<S, true> {
    using type = std::remove_cvref_t<decltype(*std::declval<S&>())>;
};
/// The sequence type behind a source (the pointee when the source is a pointer).
template <class S>
using RangeOf = typename RangeOfT<S>::type;

template <class S>
using Elem = std::ranges::range_value_t<RangeOf<S>>;

template <class R>
concept List = std::ranges::random_access_range<R> && std::ranges::sized_range<R>;

inline constexpr const char* kNotList = "IList == null!";
inline constexpr const char* kMoreThanOne = "IList count > 1";
inline constexpr const char* kNoElements = "No elements satisfying the predicate!";
inline constexpr const char* kNoSuchElement = "No such element!";

/// The sequence to walk; a missing one is a NullReferenceError.
template <class S>
decltype(auto) Walk(S& source) {
    if constexpr (Nullable<S>) {
        if (!source) throw NullReferenceError();
        return *source;
    } else {
        return (source);
    }
}

/// The sequence, which must be a list; anything else fails with "IList == null!".
template <class S>
decltype(auto) RequireList(S& source) {
    if constexpr (Nullable<S>) {
        if (!source) throw std::runtime_error(kNotList);
    }
    if constexpr (!List<RangeOf<S>>) throw std::runtime_error(kNotList);
    return Walk(source);
}

template <class R>
int CountOf(R& list) {
    return static_cast<int>(std::ranges::distance(list));
}

template <class R>
decltype(auto) At(R& list, int index) {
    return *std::ranges::next(std::ranges::begin(list), index);
}

template <class K>
concept NaturallyOrdered =
    std::is_floating_point_v<K> || std::three_way_comparable<K, std::weak_ordering> || requires(const K& a, const K& b) {
        { a < b } -> std::convertible_to<bool>;
    };

/// Natural comparison: negative, zero or positive. Floats order not-a-number below every
/// other value and equal to itself, so a sort never sees an inconsistent answer.
template <class K>
int CompareKeys(const K& a, const K& b) {
    if constexpr (std::is_floating_point_v<K>) {
        if (a < b) return -1;
        if (a > b) return 1;
        if (a == b) return 0;
        bool aNan = a != a, bNan = b != b;
        if (aNan) return bNan ? 0 : -1;
        return 1;
    } else if constexpr (std::three_way_comparable<K, std::weak_ordering>) {
        std::weak_ordering c = a <=> b;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

template <class T>
bool IsMissing(const T& value) {
    if constexpr (Nullable<T>) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace query_detail

/// The framework's eager query operators, as static members called with the input first.
class Enumerable {
    template <class S>
    using Elem = query_detail::Elem<S>;

public:
    template <class S, class F>
    static std::vector<Elem<S>> Where(S&& source, F&& predicate) {
        std::vector<Elem<S>> result;
        for (auto&& e : query_detail::Walk(source))
            if (std::invoke(predicate, e)) result.push_back(e);
        return result;
    }

    template <class S, class F>
    static auto Select(S&& source, F&& selector) {
        auto&& seq = query_detail::Walk(source);
        using R = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<decltype(seq)>>>;
        std::vector<R> result;
        for (auto&& e : seq) result.push_back(std::invoke(selector, e));
        return result;
    }

    /// Appends, for each element, every element of the sequence the selector returns.
    template <class S, class F>
    static auto SelectMany(S&& source, F&& selector) {
        auto&& seq = query_detail::Walk(source);
        using Inner = std::invoke_result_t<F&, std::ranges::range_reference_t<decltype(seq)>>;
        std::vector<query_detail::Elem<Inner>> result;
        for (auto&& e : seq) {
            auto&& inner = std::invoke(selector, e);
            for (auto&& x : query_detail::Walk(inner)) result.push_back(x);
        }
        return result;
    }

    template <class S>
    static std::vector<Elem<S>> ToList(S&& source) {
        std::vector<Elem<S>> result;
        for (auto&& e : query_detail::Walk(source)) result.push_back(e);
        return result;
    }

    /// A new array of the elements; arrays and lists share one container type here.
    template <class S>
    static std::vector<Elem<S>> ToArray(S&& source) {
        std::vector<Elem<S>> list = ToList(source);
        return std::vector<Elem<S>>(list.begin(), list.end());
    }

    template <class T>
    static std::vector<T> Repeat(const T& element, int count) {
        if (count < 0) throw std::runtime_error("Count < 0");
        return std::vector<T>(static_cast<std::size_t>(count), element);
    }

    /// Each element of an untyped sequence converted to T; another type fails with
    /// std::bad_any_cast, a missing element with NullReferenceError unless T can be missing.
    template <class T, class S>
    static std::vector<T> Cast(S&& source) {
        std::vector<T> result;
        for (const std::any& e : query_detail::Walk(source)) {
            if (!e.has_value()) {
                if constexpr (query_detail::Nullable<T>) {
                    result.push_back(T{});
                    continue;
                } else {
                    throw NullReferenceError();
                }
            }
            result.push_back(std::any_cast<T>(e));
        }
        return result;
    }

    /// The elements of an untyped sequence that hold a T, missing ones skipped.
    template <class T, class S>
    static std::vector<T> OfType(S&& source) {
        std::vector<T> result;
        for (const std::any& e : query_detail::Walk(source)) {
            const T* value = std::any_cast<T>(&e);
            if (value && !query_detail::IsMissing(*value)) result.push_back(*value);
        }
        return result;
    }

    /// The elements of first, then those of second (which must be a list, checked first).
    template <class S1, class S2>
    static std::vector<Elem<S1>> Concat(S1&& first, S2&& second) {
        auto&& list = query_detail::RequireList(second);
        std::vector<Elem<S1>> result;
        for (auto&& e : query_detail::Walk(first)) result.push_back(e);
        for (auto&& e : list) result.push_back(e);
        return result;
    }

    /// The elements of first, duplicates kept, that second (a list) does not hold.
    template <class S1, class S2>
    static std::vector<Elem<S1>> Except(S1&& first, S2&& second) {
        return Filter(first, second, false);
    }

    /// The elements of first, duplicates kept, that second (a list) holds.
    template <class S1, class S2>
    static std::vector<Elem<S1>> Intersect(S1&& first, S2&& second) {
        return Filter(first, second, true);
    }

    /// All of first, then the elements of second (a list) not yet in the result.
    template <class S1, class S2>
    static std::vector<Elem<S1>> Union(S1&& first, S2&& second) {
        auto&& list = query_detail::RequireList(second);
        std::vector<Elem<S1>> result;
        for (auto&& e : query_detail::Walk(first)) result.push_back(e);
        for (auto&& e : list)
            if (std::find(result.begin(), result.end(), e) == result.end()) result.push_back(e);
        return result;
    }

    template <class S, class F>
    static bool All(S&& source, F&& predicate) {
        for (auto&& e : query_detail::Walk(source))
            if (!std::invoke(predicate, e)) return false;
        return true;
    }

    template <class S, class F>
    static bool Any(S&& source, F&& predicate) {
        for (auto&& e : query_detail::Walk(source))
            if (std::invoke(predicate, e)) return true;
        return false;
    }

    template <class S>
    static bool Any(S&& source) {
        return Any(source, [](auto&&) { return true; });
    }

    /// Whether a stored element equals element (stored element on the left).
    template <class S, class V>
    static bool Contains(S&& source, const V& element) {
        return IndexOf(source, element) >= 0;
    }

    /// Position of the first stored element equal to element; -1 when none. A missing stored
    /// element met before a match fails with NullReferenceError.
    template <class S, class V>
    static int IndexOf(S&& source, const V& element) {
        int index = 0;
        for (auto&& e : query_detail::Walk(source)) {
            if (query_detail::IsMissing(e)) throw NullReferenceError();
            if (e == element) return index;
            ++index;
        }
        return -1;
    }

    template <class S>
    static Elem<S> ElementAt(S&& source, int index) {
        int position = 0;
        for (auto&& e : query_detail::Walk(source)) {
            if (position == index) return e;
            ++position;
        }
        throw std::runtime_error(query_detail::kNoSuchElement);
    }

    template <class S>
    static int Count(S&& source) {
        auto&& list = query_detail::RequireList(source);
        return query_detail::CountOf(list);
    }

    template <class S, class F>
    static int Count(S&& source, F&& predicate) {
        auto filtered = Where(source, predicate);
        return Count(filtered);
    }

    template <class S>
    static Elem<S> First(S&& source) {
        auto&& list = query_detail::RequireList(source);
        if (query_detail::CountOf(list) == 0) throw std::runtime_error(query_detail::kNoElements);
        return query_detail::At(list, 0);
    }

    template <class S, class F>
    static Elem<S> First(S&& source, F&& predicate) {
        auto filtered = Where(source, predicate);
        return First(filtered);
    }

    template <class S>
    static Elem<S> FirstOrDefault(S&& source) {
        auto&& list = query_detail::RequireList(source);
        if (query_detail::CountOf(list) == 0) return Elem<S>{};
        return query_detail::At(list, 0);
    }

    template <class S, class F>
    static Elem<S> FirstOrDefault(S&& source, F&& predicate) {
        auto filtered = Where(source, predicate);
        return FirstOrDefault(filtered);
    }

    template <class S>
    static Elem<S> Last(S&& source) {
        auto&& list = query_detail::RequireList(source);
        int count = query_detail::CountOf(list);
        if (count == 0) throw std::runtime_error(query_detail::kNoElements);
        return query_detail::At(list, count - 1);
    }

    template <class S, class F>
    static Elem<S> Last(S&& source, F&& predicate) {
        auto filtered = Where(source, predicate);
        return Last(filtered);
    }

    template <class S>
    static Elem<S> SingleOrDefault(S&& source) {
        auto&& list = query_detail::RequireList(source);
        int count = query_detail::CountOf(list);
        if (count > 1) throw std::runtime_error(query_detail::kMoreThanOne);
        if (count == 0) return Elem<S>{};
        return query_detail::At(list, 0);
    }

    template <class S, class F>
    static Elem<S> SingleOrDefault(S&& source, F&& predicate) {
        auto filtered = Where(source, predicate);
        return SingleOrDefault(filtered);
    }

    /// Fold from the accumulator type's default value (the element type unless Acc is given).
    template <class Acc = void, class S, class F>
    static auto Aggregate(S&& source, F&& aggregator) {
        using A = std::conditional_t<std::is_void_v<Acc>, Elem<S>, Acc>;
        return Aggregate(source, A{}, aggregator);
    }

    template <class S, class A, class F>
    static A Aggregate(S&& source, A seed, F&& aggregator) {
        A accumulator = std::move(seed);
        for (auto&& e : query_detail::Walk(source)) accumulator = std::invoke(aggregator, std::move(accumulator), e);
        return accumulator;
    }

    /// 32-bit sum that wraps around on overflow, or a single-precision sum.
    template <class S, class F>
    static auto Sum(S&& source, F&& selector) {
        auto&& seq = query_detail::Walk(source);
        using R = Selected<decltype(seq), F>;
        static_assert(kNumericSelector<decltype(seq), F>, "Sum selects int or float values");
        if constexpr (std::is_same_v<R, int>) {
            std::uint32_t total = 0;
            for (auto&& e : seq) total += static_cast<std::uint32_t>(std::invoke(selector, e));
            return static_cast<int>(total);
        } else {
            float total = 0.0f;
            for (auto&& e : seq) total += std::invoke(selector, e);
            return total;
        }
    }

    template <class S, class F>
    static float Average(S&& source, F&& selector) {
        auto copy = ToList(source);
        static_assert(std::is_same_v<Selected<decltype(copy)&, F>, float>, "Average selects float values");
        float total = Sum(copy, selector);
        int count = Count(copy);
        if (count == 0) return std::numeric_limits<float>::quiet_NaN();
        return total / static_cast<float>(count);
    }

    /// Largest selected value, starting from the lowest int or the lowest finite float;
    /// not-a-number values never replace it.
    template <class S, class F>
    static auto Max(S&& source, F&& selector) {
        auto&& seq = query_detail::Walk(source);
        using R = Selected<decltype(seq), F>;
        static_assert(kNumericSelector<decltype(seq), F>, "Max selects int or float values");
        R best;
        if constexpr (std::is_same_v<R, int>)
            best = std::numeric_limits<int>::min();
        else
            best = std::numeric_limits<float>::lowest();
        for (auto&& e : seq) {
            R value = std::invoke(selector, e);
            if (value > best) best = value;
        }
        return best;
    }

    template <class S>
    static auto Max(S&& source) {
        return Max(source, [](auto v) { return v; });
    }

    /// Smallest selected value, starting from the highest int or plus infinity.
    template <class S, class F>
    static auto Min(S&& source, F&& selector) {
        auto&& seq = query_detail::Walk(source);
        using R = Selected<decltype(seq), F>;
        static_assert(kNumericSelector<decltype(seq), F>, "Min selects int or float values");
        R best;
        if constexpr (std::is_same_v<R, int>)
            best = std::numeric_limits<int>::max();
        else
            best = std::numeric_limits<float>::infinity();
        for (auto&& e : seq) {
            R value = std::invoke(selector, e);
            if (value < best) best = value;
        }
        return best;
    }

    template <class S>
    static auto Min(S&& source) {
        return Min(source, [](auto v) { return v; });
    }

    /// A sorted copy, ascending by key; a key type without a natural ordering fails.
    template <class S, class F>
    static std::vector<Elem<S>> OrderBy(S&& source, F&& keySelector) {
        return Sort(source, keySelector, false, "OrderBy - order by non-comparable type");
    }

    template <class S, class F>
    static std::vector<Elem<S>> OrderByDescending(S&& source, F&& keySelector) {
        return Sort(source, keySelector, true, "OrderByDescending - order by non-comparable type");
    }

private:
    template <class Seq, class F>
    using Selected = std::remove_cvref_t<std::invoke_result_t<F&, std::ranges::range_reference_t<Seq>>>;

    template <class Seq, class F>
    static constexpr bool kNumericSelector = std::is_same_v<Selected<Seq, F>, int> || std::is_same_v<Selected<Seq, F>, float>;

    template <class S1, class S2>
    static std::vector<Elem<S1>> Filter(S1& first, S2& second, bool keepFound) {
        auto&& list = query_detail::RequireList(second);
        std::vector<Elem<S1>> result;
        for (auto&& e : query_detail::Walk(first)) {
            bool found = std::ranges::find(list, e) != std::ranges::end(list);
            if (found == keepFound) result.push_back(e);
        }
        return result;
    }

    template <class S, class F>
    static std::vector<Elem<S>> Sort(S& source, F& keySelector, bool descending, const char* nonComparable) {
        std::vector<Elem<S>> copy = ToList(source);
        using Key = std::remove_cvref_t<std::invoke_result_t<F&, const Elem<S>&>>;
        if constexpr (!query_detail::NaturallyOrdered<Key>) {
            throw std::runtime_error(nonComparable);
        } else {
            // A merge sort: a key selector that answers inconsistently cannot make it run off the list.
            std::stable_sort(copy.begin(), copy.end(), [&](const Elem<S>& x, const Elem<S>& y) {
                Key kx = std::invoke(keySelector, x);
                Key ky = std::invoke(keySelector, y);
                int c = descending ? query_detail::CompareKeys(ky, kx) : query_detail::CompareKeys(kx, ky);
                return c < 0;
            });
        }
        return copy;
    }
};

}  // namespace vq
