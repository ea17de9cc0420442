/*
 * Turns a country code into a resource path and loads the sprite found there. Load goes through
 * PathOf, so a rejected code never reaches the resources.
 */
#include "match_view/card/CountryFlag.h"

#include "engine/core/Resources.h"

namespace vq {

std::optional<std::string> CountryFlag::PathOf(const Text& country) {
    if (!country || country->empty()) return std::nullopt;
    std::string code;
    code.reserve(country->size());
    for (char c : *country) {
        // Capitals are folded before the check, so "US" gives "Flags/us"; "a/b" is refused whole,
        // not stripped.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const bool allowed = (c >= 'a' && c <= 'z') || c == ' ' || c == '_' || c == '-';
        if (!allowed) return std::nullopt;
        code.push_back(c);
    }
    return "Flags/" + code;
}

std::shared_ptr<engine::Sprite> CountryFlag::Load(const Text& country) {
    const auto path = PathOf(country);
    return path ? engine::Resources::Load<engine::Sprite>(*path) : nullptr;
}

}  // namespace vq
