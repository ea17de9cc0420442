/*
 * Tests the Enumerable query operators against fixed inputs and, for failures, exact messages.
 * Operators fall into two groups: some walk any sequence, others accept only list-like inputs and
 * refuse the rest at run time. Results come back as new vectors, so the output of one operator can
 * feed the next. Much of the coverage concerns edge behaviour that callers may depend on: empty or
 * null input, how often a passed function runs, integer wrap-around and not-a-number values.
 */
#include "framework/query/Enumerable.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <vector>

using vq::Enumerable;
using vq::NullReferenceError;

namespace {

using Ints = std::vector<int>;
// Compares unequal to everything, itself included, so tests detect it with std::isnan and never
// with EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

/// Expects fn to throw std::runtime_error with exactly this message.
template <class F>
void ExpectFailure(F&& fn, const std::string& message) {
    // Returning normally is reported as a failure. An exception of an unrelated type is not caught
    // here; it leaves the helper and fails the test.
    try {
        fn();
        ADD_FAILURE() << "no failure, expected \"" << message << "\"";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

// Derives from nothing, so a handler for std::exception inside an operator could not intercept it.
struct CallerFault {};

}  // namespace

TEST(Enumerable, ProjectionsAndFiltersBuildNewListsInOrder) {
    const Ints input{3, 1, 4, 1, 5};
    EXPECT_EQ(Enumerable::Where(input, [](int v) { return v > 1; }), (Ints{3, 4, 5}));
    EXPECT_EQ(Enumerable::Select(input, [](int v) { return std::to_string(v); }),
              (std::vector<std::string>{"3", "1", "4", "1", "5"}));
    // Each value v expands to v % 3 copies of itself: 3 gives none, 1 gives one, 4 gives one, 1
    // gives one and 5 gives two. The result is 1, 4, 1, 5, 5, and an empty inner list simply
    // vanishes.
    EXPECT_EQ(Enumerable::SelectMany(input, [](int v) { return Ints(static_cast<std::size_t>(v % 3), v); }),
              (Ints{1, 4, 1, 5, 5}));
    EXPECT_EQ(Enumerable::ToList(input), input);
    EXPECT_EQ(Enumerable::ToArray(std::list<int>{7, 8}), (Ints{7, 8}));
    EXPECT_EQ(Enumerable::Concat(input, Ints{}), input);
    EXPECT_EQ(Enumerable::Concat(Ints{}, Ints{9, 9}), (Ints{9, 9}));

    // The result of one operator is a list that every other operator accepts.
    auto chained = Enumerable::First(Enumerable::OrderBy(Enumerable::Where(input, [](int v) { return v != 3; }),
                                                         [](int v) { return -v; }));
    // Where leaves 1, 4, 1, 5; the keys are -1, -4, -1, -5, and the smallest key belongs to 5.
    EXPECT_EQ(chained, 5);
}

TEST(Enumerable, PassedFunctionsAreCalledOncePerVisitedElement) {
    // The predicate below accepts values from 2 up. All fails on the 1 after one call, Any
    // succeeds on the 2 after two calls, and the others go through all four elements, First
    // included, although its match is the second element.
    const Ints input{1, 2, 3, 4};
    struct Case {
        const char* name;
        std::function<void(std::function<bool(int)>)> run;
        int expectedCalls;
    } cases[] = {
        {"All stops at the first failing element", [&](auto p) { Enumerable::All(input, p); }, 1},
        {"Any stops at the first match", [&](auto p) { Enumerable::Any(input, p); }, 2},
        {"Where visits every element", [&](auto p) { Enumerable::Where(input, p); }, 4},
        {"First with a predicate filters the whole input", [&](auto p) { Enumerable::First(input, p); }, 4},
        {"Count with a predicate visits every element", [&](auto p) { Enumerable::Count(input, p); }, 4},
    };
    for (const Case& c : cases) {
        int calls = 0;
        c.run([&](int v) {
            // The counter is captured by reference, so calls are counted even though the function
            // object is copied on its way to the operator.
            ++calls;
            return v >= 2;
        });
        EXPECT_EQ(calls, c.expectedCalls) << c.name;
    }

    // An empty input never calls the function, so a missing one does no harm.
    std::function<bool(int)> missing;
    EXPECT_TRUE(Enumerable::Where(Ints{}, missing).empty());
    EXPECT_TRUE(Enumerable::All(Ints{}, missing));
    EXPECT_FALSE(Enumerable::Any(Ints{}, missing));
    // With one element present the empty function is really called, and the standard library's own
    // exception comes out.
    EXPECT_THROW(Enumerable::Where(Ints{1}, missing), std::bad_function_call);
}

TEST(Enumerable, FailuresOfPassedFunctionsPassThroughUnchanged) {
    auto throwing = [](int) -> bool { throw CallerFault{}; };
    EXPECT_THROW(Enumerable::Where(Ints{1}, throwing), CallerFault);
    EXPECT_THROW(Enumerable::FirstOrDefault(Ints{1}, throwing), CallerFault);
    // Two elements are needed here, because sorting a single one requires no comparison and so
    // might not call the key selector.
    EXPECT_THROW(Enumerable::OrderBy(Ints{1, 2}, [](int) -> int { throw CallerFault{}; }), CallerFault);
}

// These calls all compile, so the refusal happens at run time and callers get no warning from the
// compiler.
TEST(Enumerable, ListOnlyOperatorsRefuseOtherSequences) {
    const std::list<int> linked{1, 2};
    const std::set<int> ordered{1, 2};
    const Ints list{1, 2};
    const std::string notList = "IList == null!";
    // Refused even though std::list knows its own size: what counts is being list-like, not being
    // countable.
    ExpectFailure([&] { Enumerable::Count(linked); }, notList);
    ExpectFailure([&] { Enumerable::Count(ordered); }, notList);
    ExpectFailure([&] { Enumerable::First(linked); }, notList);
    ExpectFailure([&] { Enumerable::Last(linked); }, notList);
    ExpectFailure([&] { Enumerable::FirstOrDefault(linked); }, notList);
    ExpectFailure([&] { Enumerable::SingleOrDefault(linked); }, notList);
    // For the two-input operators it is the second input that is refused here; the first is an
    // ordinary list.
    ExpectFailure([&] { Enumerable::Concat(list, linked); }, notList);
    ExpectFailure([&] { Enumerable::Except(list, linked); }, notList);
    ExpectFailure([&] { Enumerable::Intersect(list, linked); }, notList);
    ExpectFailure([&] { Enumerable::Union(list, linked); }, notList);

    // The predicate forms and the walking operators take any sequence.
    EXPECT_EQ(Enumerable::Count(linked, [](int v) { return v > 1; }), 1);
    EXPECT_EQ(Enumerable::First(ordered, [](int v) { return v > 1; }), 2);
    // A linked list is accepted as the first input of Concat, since that one is only walked.
    EXPECT_EQ(Enumerable::Concat(linked, list), (Ints{1, 2, 1, 2}));
    // A fixed-size array counts as list-like, so the form without a predicate accepts it.
    EXPECT_EQ(Enumerable::Count(std::array<int, 3>{}), 3);
}

TEST(Enumerable, ConcatChecksItsSecondInputBeforeReadingTheFirst) {
    int reads = 0;
    Ints backing{1, 2, 3};
    // The view is lazy and bumps the counter whenever an element is read, which makes any early
    // access to the first input visible.
    auto first = backing | std::views::transform([&](int v) { ++reads; return v; });
    ExpectFailure([&] { Enumerable::Concat(first, std::list<int>{4}); }, "IList == null!");
    // Zero reads show that the second input was rejected before the first was touched. Code that
    // relies on a failed Concat having no side effects depends on this order.
    EXPECT_EQ(reads, 0);
    ExpectFailure([&] { Enumerable::Concat(Ints{}, std::list<int>{4}); }, "IList == null!");
}

TEST(Enumerable, MissingInputs) {
    // Sequences may be passed by pointer. On null, the list-only operators report the same message
    // as for a wrong kind of sequence, while the walking operators throw NullReferenceError.
    const Ints* none = nullptr;
    Ints values{1, 2};
    const Ints* some = &values;
    ExpectFailure([&] { Enumerable::Count(none); }, "IList == null!");
    ExpectFailure([&] { Enumerable::First(none); }, "IList == null!");
    // Only the second input is null, and the list-only message is used for it as well.
    ExpectFailure([&] { Enumerable::Concat(values, none); }, "IList == null!");
    EXPECT_THROW(Enumerable::Where(none, [](int) { return true; }), NullReferenceError);
    EXPECT_THROW(Enumerable::ToList(none), NullReferenceError);
    EXPECT_THROW(Enumerable::Any(none), NullReferenceError);
    EXPECT_EQ(Enumerable::Count(some), 2);
    // A shared_ptr to a list is accepted just like a raw pointer.
    EXPECT_EQ(Enumerable::Last(std::make_shared<Ints>(values)), 2);
}

TEST(Enumerable, SingleElementAccess) {
    const Ints empty, one{7}, two{7, 8};
    const std::string noElements = "No elements satisfying the predicate!";
    ExpectFailure([&] { Enumerable::First(empty); }, noElements);
    ExpectFailure([&] { Enumerable::Last(empty); }, noElements);
    ExpectFailure([&] { Enumerable::First(two, [](int v) { return v > 8; }); }, noElements);
    ExpectFailure([&] { Enumerable::Last(two, [](int v) { return v > 8; }); }, noElements);
    // The OrDefault forms return a value-initialised element instead of failing: 0 for int and
    // null for a pointer. A caller cannot tell this 0 from a stored 0.
    EXPECT_EQ(Enumerable::FirstOrDefault(empty), 0);
    EXPECT_EQ(Enumerable::FirstOrDefault(std::vector<std::string>{}), "");
    EXPECT_EQ(Enumerable::FirstOrDefault(std::vector<int*>{}), nullptr);
    EXPECT_EQ(Enumerable::FirstOrDefault(two, [](int v) { return v > 7; }), 8);
    EXPECT_EQ(Enumerable::First(two), 7);
    EXPECT_EQ(Enumerable::Last(two), 8);
    EXPECT_EQ(Enumerable::Last(Ints{1, 2, 3, 2}, [](int v) { return v < 3; }), 2);

    EXPECT_EQ(Enumerable::SingleOrDefault(one), 7);
    EXPECT_EQ(Enumerable::SingleOrDefault(empty), 0);
    // The default covers only the empty case; a second element is still a failure.
    ExpectFailure([&] { Enumerable::SingleOrDefault(two); }, "IList count > 1");
    // With a predicate it is the matches that are counted. Both elements match here, so it fails,
    // whereas the next line has one match and returns it.
    ExpectFailure([&] { Enumerable::SingleOrDefault(two, [](int) { return true; }); }, "IList count > 1");
    EXPECT_EQ(Enumerable::SingleOrDefault(two, [](int v) { return v == 8; }), 8);

    // For cases that are not found, the value field is unused. Index 1 into one element and index
    // -1 must both be refused.
    struct Case {
        Ints input;
        int index;
        bool found;
        int value;
    } cases[] = {{{5}, 0, true, 5}, {{5}, 1, false, 0}, {{5}, -1, false, 0}, {{5, 6, 7}, 2, true, 7}, {{}, 0, false, 0}};
    for (const Case& c : cases) {
        // Found cases run on a linked list, which shows that ElementAt walks any sequence and does
        // not need indexing.
        if (c.found)
            EXPECT_EQ(Enumerable::ElementAt(std::list<int>(c.input.begin(), c.input.end()), c.index), c.value);
        else
            ExpectFailure([&] { Enumerable::ElementAt(c.input, c.index); }, "No such element!");
    }
}

TEST(Enumerable, SearchesUseTheStoredElementsEquality) {
    int a = 1, b = 2;
    std::vector<int*> pointers{&a, nullptr, &b};
    // The match sits at index 0, so the search ends before it reaches the null at index 1.
    EXPECT_TRUE(Enumerable::Contains(pointers, &a));
    EXPECT_EQ(Enumerable::IndexOf(pointers, &a), 0);
    // A missing stored element met before a match fails.
    EXPECT_THROW(Enumerable::Contains(pointers, &b), NullReferenceError);
    // Searching for null does not find the stored null. The first element does not match, and the
    // null stored next makes the search fail.
    EXPECT_THROW(Enumerable::IndexOf(pointers, static_cast<int*>(nullptr)), NullReferenceError);

    EXPECT_EQ(Enumerable::IndexOf(Ints{4, 5, 5}, 5), 1);
    EXPECT_EQ(Enumerable::IndexOf(Ints{4, 5}, 6), -1);
    EXPECT_FALSE(Enumerable::Contains(Ints{}, 1));
    EXPECT_TRUE(Enumerable::Contains(std::vector<std::string>{"x", "y"}, std::string("y")));
}

TEST(Enumerable, SetOperatorsKeepTheDuplicatesOfTheFirstInput) {
    // In the first Union case the first input is kept whole, 1, 1, 2; then 2 is skipped as
    // present, 3 is added, and the second 3 is skipped because the result now holds it. Duplicates
    // survive from the first input only.
    struct Case {
        const char* name;
        Ints first, second, expected;
        // A plain function pointer suffices because the lambdas below capture nothing.
        std::vector<int> (*op)(const Ints&, const Ints&);
    } cases[] = {
        {"Union", {1, 1, 2}, {2, 3, 3}, {1, 1, 2, 3}, [](const Ints& f, const Ints& s) { return Enumerable::Union(f, s); }},
        {"Union, empty first", {}, {2, 3, 3, 2}, {2, 3}, [](const Ints& f, const Ints& s) { return Enumerable::Union(f, s); }},
        {"Union, empty second", {1, 1}, {}, {1, 1}, [](const Ints& f, const Ints& s) { return Enumerable::Union(f, s); }},
        {"Except", {1, 1, 2}, {2}, {1, 1}, [](const Ints& f, const Ints& s) { return Enumerable::Except(f, s); }},
        {"Except, empty second", {1, 2, 1}, {}, {1, 2, 1}, [](const Ints& f, const Ints& s) { return Enumerable::Except(f, s); }},
        {"Intersect", {1, 1, 2}, {1}, {1, 1}, [](const Ints& f, const Ints& s) { return Enumerable::Intersect(f, s); }},
        {"Intersect, empty first", {}, {1}, {}, [](const Ints& f, const Ints& s) { return Enumerable::Intersect(f, s); }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.op(c.first, c.second), c.expected) << c.name;

    // Two missing values are equal in the position search.
    int a = 1;
    std::vector<int*> first{nullptr, &a}, second{nullptr};
    // Null is found in the second list and dropped, leaving &a. Unlike Contains, the set operators
    // do not throw on a stored null.
    EXPECT_EQ(Enumerable::Except(first, second), (std::vector<int*>{&a}));
    EXPECT_EQ(Enumerable::Intersect(first, second), (std::vector<int*>{nullptr}));
}

TEST(Enumerable, Folds) {
    auto add = [](int acc, int v) { return acc + v; };
    EXPECT_EQ(Enumerable::Aggregate(Ints{1, 2, 3}, add), 6);
    // An empty fold returns its starting value and does not fail: the default 0 here, the seed 10
    // below.
    EXPECT_EQ(Enumerable::Aggregate(Ints{}, add), 0);
    EXPECT_EQ(Enumerable::Aggregate(Ints{1, 2, 3}, 10, add), 16);
    EXPECT_EQ(Enumerable::Aggregate(Ints{}, 10, add), 10);
    // Without a seed the accumulator starts at its default, not at the first element.
    EXPECT_EQ(Enumerable::Aggregate(Ints{5, 7}, [](int acc, int v) { return acc * 10 + v; }), 57);
    // The explicit template argument makes the accumulator a string although the elements are
    // ints; the text grows to "1" and then "12".
    EXPECT_EQ(Enumerable::Aggregate<std::string>(Ints{1, 2}, [](std::string acc, int v) { return acc + std::to_string(v); }),
              "12");

    auto self = [](int v) { return v; };
    EXPECT_EQ(Enumerable::Sum(Ints{}, self), 0);
    EXPECT_EQ(Enumerable::Sum(Ints{1, 2, 3}, self), 6);
    // Integer sums wrap around: the maximum plus 1 gives the minimum, and the next line wraps the
    // other way. Plain signed overflow is undefined in C++, so any change to the summing has to
    // keep the wrap well defined.
    EXPECT_EQ(Enumerable::Sum(Ints{std::numeric_limits<int>::max(), 1}, self), std::numeric_limits<int>::min());
    EXPECT_EQ(Enumerable::Sum(Ints{std::numeric_limits<int>::min(), -1}, self), std::numeric_limits<int>::max());
    // Single-precision running sum: 1e8 + 1 + 1 stays 1e8 in float.
    EXPECT_EQ(Enumerable::Sum(std::vector<float>{1e8f, 1.0f, 1.0f}, [](float v) { return v; }), 1e8f);

    auto asFloat = [](float v) { return v; };
    // Averaging nothing yields not-a-number instead of an exception, so callers have to test for
    // it with isnan.
    EXPECT_TRUE(std::isnan(Enumerable::Average(std::vector<float>{}, asFloat)));
    EXPECT_FLOAT_EQ(Enumerable::Average(std::vector<float>{1, 2, 6}, asFloat), 3.0f);
    // The average is taken over the selected floats, 0.5 and 1.0: their sum of 1.5 divided by 2 is
    // 0.75.
    EXPECT_FLOAT_EQ(Enumerable::Average(std::list<int>{1, 2}, [](int v) { return v * 0.5f; }), 0.75f);
}

TEST(Enumerable, MinAndMaxStartFromTheirSentinels) {
    // Max on floats starts from the lowest finite value, not from negative infinity. An input
    // holding only negative infinity therefore returns this number, which is not in the input. Min
    // starts from positive infinity and has no such gap.
    constexpr float lowest = -3.4028235e38f;
    struct Case {
        std::vector<float> input;
        float max, min;
    } cases[] = {
        {{}, lowest, kInf},
        {{-kInf}, lowest, -kInf},
        {{kInf}, kInf, kInf},
        {{kNaN}, lowest, kInf},
        {{2, kNaN, -1}, 2, -1},
        {{kNaN, 3}, 3, 3},
    };
    // Not-a-number elements never win a comparison and are ignored: 2, NaN, -1 gives 2 and -1,
    // while NaN alone leaves both starting values. No expected value is NaN, so exact equality
    // works here.
    for (const Case& c : cases) {
        EXPECT_EQ(Enumerable::Max(c.input), c.max) << ::testing::PrintToString(c.input);
        EXPECT_EQ(Enumerable::Min(c.input), c.min) << ::testing::PrintToString(c.input);
    }
    // For int the starting values are the type's own limits, so an empty input returns them and
    // does not fail.
    EXPECT_EQ(Enumerable::Max(Ints{}), std::numeric_limits<int>::min());
    EXPECT_EQ(Enumerable::Min(Ints{}), std::numeric_limits<int>::max());
    EXPECT_EQ(Enumerable::Max(Ints{-5, 3, -9}), 3);
    EXPECT_EQ(Enumerable::Min(Ints{-5, 3, -9}), -9);
    EXPECT_EQ(Enumerable::Max(std::vector<std::string>{"ab", "c"}, [](const std::string& s) { return static_cast<int>(s.size()); }),
              2);
}

TEST(Enumerable, OrderingSortsACopy) {
    const Ints input{3, 1, 2};
    EXPECT_EQ(Enumerable::OrderBy(input, [](int v) { return v; }), (Ints{1, 2, 3}));
    EXPECT_EQ(Enumerable::OrderByDescending(input, [](int v) { return v; }), (Ints{3, 2, 1}));
    // The input must keep its order, because the operators sort a copy.
    EXPECT_EQ(input, (Ints{3, 1, 2}));
    EXPECT_EQ(Enumerable::OrderBy(std::vector<std::string>{"b", "a", "c"}, [](const std::string& s) { return s; }),
              (std::vector<std::string>{"a", "b", "c"}));

    // The key selector runs twice per comparison, so an even number of times.
    int calls = 0;
    Enumerable::OrderBy(Ints{5, 4, 3, 2, 1}, [&](int v) { ++calls; return v; });
    EXPECT_GT(calls, 0);
    // Only the parity is checked, since the number of comparisons depends on the standard
    // library's sort. Selectors should be cheap and free of side effects, as they run repeatedly
    // for the same element.
    EXPECT_EQ(calls % 2, 0);
}

TEST(Enumerable, OrderingWithNotANumberKeysIsTotal) {
    // Many not-a-number keys among others: the sort stays within the list and puts them first.
    std::vector<float> input;
    // Every third index from 0 to 198 is not-a-number, 67 in all, and the rest are scattered by
    // the multiplication. Comparing such keys with plain less-than breaks the ordering std::sort
    // requires, which is undefined behaviour, so the operator needs a comparison that gives NaN a
    // fixed place.
    for (int i = 0; i < 200; ++i) input.push_back(i % 3 == 0 ? kNaN : static_cast<float>((i * 37) % 101));
    auto ascending = Enumerable::OrderBy(input, [](float v) { return v; });
    ASSERT_EQ(ascending.size(), input.size());
    std::size_t nans = 0;
    while (nans < ascending.size() && std::isnan(ascending[nans])) ++nans;
    EXPECT_EQ(nans, 67u);
    // The check starts after the NaN block because is_sorted uses plain less-than, which means
    // nothing for NaN.
    EXPECT_TRUE(std::is_sorted(ascending.begin() + static_cast<long>(nans), ascending.end()));
    auto descending = Enumerable::OrderByDescending(input, [](float v) { return v; });
    // Descending order mirrors ascending, so the NaN block moves to the end.
    EXPECT_TRUE(std::isnan(descending.back()));
    EXPECT_FALSE(std::isnan(descending.front()));
}

TEST(Enumerable, OrderingByANonComparableKeyFailsEvenWhenEmpty) {
    // Has no comparison operators, which makes it unusable as a sort key.
    struct Plain {
        int v;
    };
    auto key = [](int v) { return Plain{v}; };
    // The key's type alone decides this, so an empty input fails too. The mistake shows up on the
    // first call and does not wait for data to arrive.
    ExpectFailure([&] { Enumerable::OrderBy(Ints{}, key); }, "OrderBy - order by non-comparable type");
    ExpectFailure([&] { Enumerable::OrderBy(Ints{1}, key); }, "OrderBy - order by non-comparable type");
    ExpectFailure([&] { Enumerable::OrderByDescending(Ints{}, key); },
                  "OrderByDescending - order by non-comparable type");
}

TEST(Enumerable, Repeat) {
    EXPECT_EQ(Enumerable::Repeat(std::string("a"), 3), (std::vector<std::string>{"a", "a", "a"}));
    // Zero is a valid count and gives an empty list; only a negative count is refused.
    EXPECT_TRUE(Enumerable::Repeat(4, 0).empty());
    ExpectFailure([] { Enumerable::Repeat(4, -1); }, "Count < 0");
}

TEST(Enumerable, UntypedSequences) {
    int target = 3;
    // Mixes plain values with two kinds of nothing: an any that holds no value, and an any that
    // holds a null int pointer.
    std::vector<std::any> mixed{std::any(1), std::any(), std::any(std::string("s")), std::any(2),
                                std::any(static_cast<int*>(nullptr)), std::any(&target)};
    EXPECT_EQ(Enumerable::OfType<int>(mixed), (Ints{1, 2}));
    // The null pointer has the requested type but is still left out, so the result holds only
    // usable pointers.
    EXPECT_EQ(Enumerable::OfType<int*>(mixed), (std::vector<int*>{&target}));
    EXPECT_EQ(Enumerable::OfType<std::string>(mixed), (std::vector<std::string>{"s"}));
    EXPECT_TRUE(Enumerable::OfType<double>(std::vector<std::any>{}).empty());

    EXPECT_EQ(Enumerable::Cast<int>(std::vector<std::any>{std::any(4), std::any(5)}), (Ints{4, 5}));
    // Where OfType skips an element of another type, Cast fails on it, even after earlier elements
    // have converted.
    EXPECT_THROW(Enumerable::Cast<int>(std::vector<std::any>{std::any(1), std::any(std::string("s"))}), std::bad_any_cast);
    // The stored type must match exactly: a long holding 1 is not converted to int.
    EXPECT_THROW(Enumerable::Cast<int>(std::vector<std::any>{std::any(1L)}), std::bad_any_cast);
    // A missing element casts to a missing pointer, but not to a number.
    EXPECT_EQ(Enumerable::Cast<int*>(std::vector<std::any>{std::any()}), (std::vector<int*>{nullptr}));
    // An int has no null form, so the empty element raises NullReferenceError, not the
    // bad_any_cast that a wrong type gives.
    EXPECT_THROW(Enumerable::Cast<int>(std::vector<std::any>{std::any()}), NullReferenceError);
}
