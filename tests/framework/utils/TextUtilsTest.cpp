/*
 * Checks the string helpers against small tables of inputs and expected results, then the helper
 * that calls a callback only when one is set. The string tests stream the input text into the
 * failure message, so a broken row identifies itself. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/utils/ActionExtentions.h"
#include "framework/utils/StringUtil.h"

using vq::ActionExtentions;
using vq::StringUtil;

// Empty pieces are kept, so the result has one part more than the text has separators: ",a,,b,"
// holds four commas and gives five parts, and an empty text gives one empty part.
TEST(StringUtil, Split) {
    using Parts = std::vector<std::string>;
    struct Case {
        std::string text, separator;
        Parts parts;
    } cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,b,", ",", {"", "a", "", "b", ""}},
        {"", ",", {""}},
        {"one::two:three", "::", {"one", "two:three"}},
        {"::::", "::", {"", "", ""}},
        {"no separator", ";", {"no separator"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::Split(c.text, c.separator), c.parts) << c.text;
    EXPECT_THROW(StringUtil::Split("abc", ""), std::invalid_argument);
}

// The three dots come on top of the limit: ten digits cut at 4 become "0123...", seven characters
// long. Text that fits exactly gets no dots.
TEST(StringUtil, SplitStringByMaxCharsCountsCharacters) {
    struct Case {
        std::string text;
        int maxChars;
        std::string expected;
    } cases[] = {
        {"0123456789", 10, "0123456789"},
        {"0123456789", 4, "0123..."},
        {"0123456789", 0, "..."},
        {"", 0, ""},
        // Two-byte and three-byte characters are never cut in half.
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 5, "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 3, "\xC3\xA9t\xC3\xA9..."},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::SplitStringByMaxChars(c.text, c.maxChars), c.expected) << c.text;
    EXPECT_THROW(StringUtil::SplitStringByMaxChars("abc", -1), std::out_of_range);
}

// The expected piece runs from the last start marker to the first end marker after it. A marker
// that is absent, or empty, leaves its side uncut.
TEST(StringUtil, SplitStringByStartEnd) {
    struct Case {
        std::string text, start, end, expected;
    } cases[] = {
        {"a[b[c]d", "[", "]", "c"},
        {"a[b]c]d", "[", "]", "b"},
        {"no markers", "[", "]", "no markers"},
        {"only]end", "[", "]", "only"},
        {"only[start", "[", "]", "start"},
        {"<<x>>y>>", "<<", ">>", "x"},
        {"keep", "", "", "keep"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtil::SplitStringByStartEnd(c.text, c.start, c.end), c.expected) << c.text;
}

// A run of capitals stays together except for its last letter when a lower-case one follows, hence
// "XML Parser". Digits, underscores and non-ASCII characters form pieces of their own. The last
// input is written as two literals because the B and a of "Bar" are hexadecimal digits and would
// otherwise extend the \xA9 escape.
TEST(StringUtil, SplitOnCapitals) {
    struct Case {
        std::string text, expected;
    } cases[] = {
        {"HelloWorld", "Hello World"},
        {"XMLParser", "XML Parser"},
        {"helloWorld", "hello World"},
        {"ABC", "ABC"},
        {"Level2Boss", "Level 2 Boss"},
        {"", ""},
        {"a", "a"},
        {"Ball_Red", "Ball _ Red"},
        {"caf\xC3\xA9" "Bar", "caf \xC3\xA9 Bar"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::SplitOnCapitals(c.text), c.expected) << c.text;
}

TEST(ActionExtentions, SafeInvokeCallsOnlyASetCallback) {
    // Calling an empty std::function directly throws std::bad_function_call, so the absence of an
    // exception shows that the call was skipped.
    std::function<void()> missing;
    EXPECT_NO_THROW(ActionExtentions::SafeInvoke(missing));
    std::function<void(int, std::string, double)> missingThree;
    EXPECT_NO_THROW(ActionExtentions::SafeInvoke(missingThree, 1, "x", 2.0));

    std::string seen;
    std::function<void(int, const std::string&, char)> three = [&](int a, const std::string& b, char c) {
        seen = std::to_string(a) + b + c;
    };
    ActionExtentions::SafeInvoke(three, 7, std::string("up"), '!');
    EXPECT_EQ(seen, "7up!");

    // A type local to this test cannot be thrown by anything else, so catching it proves that the
    // callback's own exception passes through unchanged.
    struct Thrown {};
    std::function<void()> throwing = [] { throw Thrown{}; };
    EXPECT_THROW(ActionExtentions::SafeInvoke(throwing), Thrown);
}
