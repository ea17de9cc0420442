#pragma once
// JSON forms of the records exchanged with the backend: member names are the field names, in
// declaration order. Readers take outside input: they bound sizes, check ranges and ignore
// unknown members (type names included); anything else is a platform::json::JsonError.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/records/HallOfFame.h"
#include "app/records/Opponent.h"
#include "app/records/TrophyRoomItem.h"

namespace vq {

class RecordsJson {
public:
    static constexpr size_t MaxNameBytes = 256;  ///< longest accepted name, code or id text
    static constexpr size_t MaxListLength = 1000;

    static nlohmann::ordered_json ToJson(const TrophyRoomItem& item);
    static TrophyRoomItem TrophyRoomItemFromJson(const nlohmann::ordered_json& j, const std::string& where);

    /// The friend-match ticket attributes.
    static std::string OpponentToJson(const Opponent& o);
    /// `id` must be 0 or 1, `characterId` a character id, `cups` and `ballId` not negative.
    static Opponent OpponentFromJson(std::string_view text);

    static std::string HallOfFameToJson(const HallOfFame& h);
    /// Every `AvatarId` must be a character id.
    static HallOfFame HallOfFameFromJson(std::string_view text);
};

}  // namespace vq
