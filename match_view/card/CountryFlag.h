#pragma once
// The flag picture of a country code, from the resources under "Flags/". A code can come from another
// player's device, so only lower-case letters, spaces, '_' and '-' may reach the resource path.

#include <memory>
#include <optional>
#include <string>

#include "app/records/Text.h"
#include "engine/fx/Sprite.h"

namespace vq {

class CountryFlag {
public:
    /// The resource path of the code's flag; none when the code is absent, empty or has other characters.
    static std::optional<std::string> PathOf(const Text& country);
    /// The flag sprite; none when there is no such picture.
    static std::shared_ptr<engine::Sprite> Load(const Text& country);
};

}  // namespace vq
