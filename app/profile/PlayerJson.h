#pragma once
// JSON forms of the profile (the cloud copy) and of the public profile. Member names are the
// field names in stored order; times are round-trip texts that keep their kind, the map is an
// object with decimal keys, enumerations are numbers, absent texts and collections are null.
// Readers bound sizes, ignore unknown members (type names included) and keep defaults for
// missing ones; anything of the wrong shape is a platform::json::JsonError.

#include <memory>
#include <string>
#include <string_view>

#include "app/profile/Player.h"
#include "app/profile/PublicProfile.h"

namespace vq {

class PlayerJson {
public:
    static std::string ToJson(const Player& player);
    static std::shared_ptr<Player> PlayerFromJson(std::string_view text);

    static std::string ToJson(const PublicProfile& profile);
    /// Another player's record: `CharacterId` must be a character id and the lists short.
    static PublicProfile PublicProfileFromJson(std::string_view text);
};

}  // namespace vq
