/*
 * Checks that table text is cut down to what can be shown: names lose control bytes, broken
 * sequences and excess length, while a country code is either accepted or answered with no value.
 */
#include <gtest/gtest.h>

#include "menu/common/ShownText.h"

using vq::ShownText;

TEST(ShownTextTest, NamesFromTablesLoseLineBreaksAndControlsAndAreBounded) {
    struct Case {
        std::string entry, name;
    } cases[] = {
        {"Alba\r\n", "Alba"},
        {"Ace\tElla", "AceElla"},
        {"\x1b[31mRed", "[31mRed"},
        {"Zo\xC3\xAB", "Zo\xC3\xAB"},  // a two-byte letter stays whole
        {"Bad\xC3", "Bad"},            // a cut sequence goes
        {"\xFF\xFEName", "Name"},
        {std::string(40, 'x'), std::string(25, 'x')},
        {"\r\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownText::CleanName(c.entry), c.name) << c.entry;
}

// The trailing control in "de\r" goes before the length is judged, so the entry passes as "de";
// the case of the letters is kept.
TEST(ShownTextTest, OnlyTwoLettersMakeACountryCode) {
    struct Case {
        std::string entry;
        std::optional<std::string> code;
    } cases[] = {{"US", "US"},          {"de\r", "de"},     {"G B", std::nullopt}, {"../x", std::nullopt},
                 {"USA", std::nullopt}, {"", std::nullopt}, {"1A", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(ShownText::CountryCode(c.entry), c.code) << c.entry;
}
