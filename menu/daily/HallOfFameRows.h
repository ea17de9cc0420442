#pragma once
// The hall of fame's rows from the backend's title data, bounded for the popup's layout: one row per past
// season, as many players as a row has slots, avatars within the character table, flags by a checked code.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/records/HallOfFame.h"

namespace vq::Daily {

struct HallSlot {
    std::string Name;
    int Score = 0;
    int AvatarId = 0;                     ///< a valid index into the character table
    std::optional<std::string> FlagPath;  ///< "Flags/us"; none hides the flag
};

struct HallRow {
    std::string Season;
    std::vector<HallSlot> Players;
};

/// The image resource of a country's flag: "Flags/" and the two-letter code in lower case; none for anything
/// that is not two letters.
std::optional<std::string> FlagResource(std::string_view country);

/// The rows of the hall: a player whose avatar is outside the character table is left out, a row keeps at most
/// `slots` players, a season without a name is left out.
std::vector<HallRow> HallRows(const HallOfFame& hall, int slots, int characterCount);

}  // namespace vq::Daily
