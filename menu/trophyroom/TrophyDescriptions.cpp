/*
 * Looks up trophy texts in a fixed table, with one row per trophy type and the trophy's number as
 * the position in the row. Both lookups check their indexes before touching the table, so unknown
 * types and numbers give an empty result instead of a read past the end.
 */
#include "menu/trophyroom/TrophyDescriptions.h"

#include <array>
#include <vector>

namespace vq {
namespace {

const std::array<std::vector<const char*>, 5>& Table() {
    // Built on the first call and kept until the program ends. Rows follow the numeric values of
    // TrophyType, and a text's position is its id, counted from 0. Inserting a text in the middle
    // of a row shifts the ids after it: in the last row 13 and 14 are the VIP trophies, the
    // numbers TrophyItem::ShowsCount tests.
    static const std::array<std::vector<const char*>, 5> table = {{
        {"Won Ultimate Champion League", "Won 1VS20", "Won 1VS40", "Won Masters Tournament", "Won Mega Tournament",
         "Participated In World Tour"},
        {"Reached 5,000 points on Classic 1VS1", "Reached 7,000 points on Classic 1VS1",
         "Reached 30,000 points on Blitz Mode", "Finished Top-3 In Battle Royale", "Won 10 Matches In A Row",
         "Opened 10 Characters", "Have Not Missed In A Round (20+ Holes)", "Reached 2000 Trophies",
         "Reached Master-1 League"},
        {"Opened All Characters", "Reached 3000 Trophies", "Won 30 Matches In A Row", "Reached Grand Master-1 League",
         "Owns All The Common Balls", "Won 20 Times With Layzor"},
        {"Have Not Missed A Full Match (20+ Holes)", "Reached 4000 Trophies", "Reached Top-5 Weekly Table",
         "Won 50 Matches In A Row", "Won 40 Times With Layzor", "Have Played Every Day For A Month",
         "Have Played 50 Matches A Day", "Reached The Top League", "Reached Champion League"},
        {"Owns All The Premium Balls", "Won 50 Battle Royale (Events & Mode)", "Reached 6000 Trophies",
         "Won 100 Daily Events", "Won 100 Matches In A Row", "Won 100 Times With Layzor",
         "Have Played Every Day For A Year", "Have Played 100 Matches A Day", "Have Won 40 Matches A Day",
         "Finished Top-1 In Ultimate Champion League", "Reached 100,000 Coins", "Reached Top-100 World Leaderboard",
         "Hall Of Fame World Tour", "Participated in VIP Tournament", "Participated in VIP Battle Royale"},
    }};
    return table;
}

}  // namespace

std::optional<std::string> TrophyDescriptions::Of(TrophyType type, int id) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= static_cast<int>(Table().size())) return std::nullopt;
    const auto& list = Table()[static_cast<std::size_t>(t)];
    // The rows differ in length, so the id is checked against its own row: id 6 is valid in the
    // second row, which has nine texts, but not in the first, which has six.
    if (id < 0 || id >= static_cast<int>(list.size())) return std::nullopt;
    return std::string(list[static_cast<std::size_t>(id)]);
}

int TrophyDescriptions::CountOf(TrophyType type) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= static_cast<int>(Table().size())) return 0;
    return static_cast<int>(Table()[static_cast<std::size_t>(t)].size());
}

}  // namespace vq
