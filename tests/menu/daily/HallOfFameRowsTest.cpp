// The hall of fame's rows from the backend's title data: bounded, checked, damaged entries left out.

#include <gtest/gtest.h>

#include "app/records/RecordsJson.h"
#include "menu/daily/HallOfFameRows.h"

namespace vq::testing {
namespace {

// The code becomes part of a resource path in lower case. Length alone doesn't decide: "u/" and
// "1a" have two characters but are not two letters, so they give no path.
TEST(HallOfFameRows, FlagsOnlyFromTwoLetterCodes) {
    struct Case {
        const char* country;
        std::optional<std::string> path;
    };
    const Case cases[] = {{"US", "Flags/us"}, {"fr", "Flags/fr"}, {"De", "Flags/de"}, {"", std::nullopt},
                          {"USA", std::nullopt}, {"../", std::nullopt}, {"u/", std::nullopt}, {"1a", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(Daily::FlagResource(c.country), c.path) << c.country;
}

// Two player slots and 14 characters are passed in. Bob's avatar 20 is out of range and he is left
// out before the slots are counted, so Cid, whose avatar 0 is valid, takes the second slot and Dan
// no longer fits. A season without a name is dropped, but one without players keeps its row.
TEST(HallOfFameRows, RowsAreBoundedToTheLayoutAndTheCharacterTable) {
    HallOfFame hall;
    hall.Hall.push_back({"Jan-26",
                         {{"a", "US", "Ann", 3, 1, 900},
                          {"b", "XX1", "Bob", 20, 2, 850},  // avatar outside the table
                          {"c", "fr", "Cid", 0, 3, 700},
                          {"d", "de", "Dan", 1, 4, 600}}});
    hall.Hall.push_back({std::nullopt, {{"e", "us", "Eve", 1, 1, 10}}});  // no season name
    hall.Hall.push_back({"Feb-26", {}});
    auto rows = Daily::HallRows(hall, 2, 14);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Season, "Jan-26");
    ASSERT_EQ(rows[0].Players.size(), 2u) << "as many players as the row has slots";
    EXPECT_EQ(rows[0].Players[0].Name, "Ann");
    EXPECT_EQ(rows[0].Players[0].FlagPath, "Flags/us");
    EXPECT_EQ(rows[0].Players[1].Name, "Cid");
    EXPECT_EQ(rows[0].Players[1].Score, 700);
    EXPECT_EQ(rows[1].Season, "Feb-26");
    EXPECT_TRUE(rows[1].Players.empty());
}

// Here one bad player entry costs its whole season, whereas HallRows leaves out just the player.
// Reading goes on after each bad season, so of the five only Jan-26 and Apr-26 remain, in their
// order; an empty player list is not damage.
TEST(HallOfFameRows, ADamagedSeasonFromTheBackendIsSkipped) {
    const char* text = R"({"Hall":[
        {"SeasonName":"Jan-26","HallPlayers":[{"Id":"a","Flag":"US","Name":"Ann","AvatarId":2,"Pos":1,"Score":9}]},
        {"SeasonName":"Feb-26","HallPlayers":[{"Name":"Bad","AvatarId":99}]},
        {"SeasonName":7},
        {"SeasonName":"Mar-26","HallPlayers":[{"Name":"Cid","AvatarId":1,"Score":"lots"}]},
        {"SeasonName":"Apr-26","HallPlayers":[]}]})";
    HallOfFame hall = RecordsJson::HallOfFameFromJson(text);
    ASSERT_EQ(hall.Hall.size(), 2u);
    EXPECT_EQ(hall.Hall[0].SeasonName, "Jan-26");
    EXPECT_EQ(hall.Hall[0].HallPlayers.at(0).Name, "Ann");
    EXPECT_EQ(hall.Hall[1].SeasonName, "Apr-26");
}

}  // namespace
}  // namespace vq::testing
