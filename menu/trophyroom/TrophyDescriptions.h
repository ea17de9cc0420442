#pragma once
// What each trophy of the trophy room was won for, by type and number within the type.

#include <optional>
#include <string>

#include "app/records/Enums.h"

namespace vq {

class TrophyDescriptions {
public:
    /// The description; none for a type or number outside the table.
    static std::optional<std::string> Of(TrophyType type, int id);
    /// How many trophies a type has (0 for a type outside the table).
    static int CountOf(TrophyType type);
};

}  // namespace vq
