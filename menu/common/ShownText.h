#pragma once
// Bounds for texts that come from data files before the menu shows them or gives them to other players.

#include <optional>
#include <string>
#include <string_view>

namespace vq {

class ShownText {
public:
    /// Longest name shown on a card, in characters.
    static constexpr std::size_t MaxNameChars = 25;
    /// The name of a computer opponent when the names list gives none.
    static constexpr const char* FallbackBotName = "Tobri";

    /// A line of a text table as a name: line feeds, carriage returns and other control characters removed,
    /// invalid UTF-8 dropped, cut to MaxNameChars characters.
    static std::string CleanName(std::string_view entry);
    /// A country code: exactly two ASCII letters once line feeds and carriage returns are removed; none for
    /// anything else.
    static std::optional<std::string> CountryCode(std::string_view entry);
};

}  // namespace vq
