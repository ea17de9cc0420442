#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The backend's rules for display names: 3 to 25 characters after trimming, printable, unique.
class DisplayNameRule {
public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 25;

    /// The name with leading and trailing white space removed.
    static std::string Trim(std::string_view name);
    /// Why a trimmed name is refused, as a message for the player; none when it is acceptable.
    static std::optional<std::string> Check(std::string_view trimmed);
    /// The form two names are compared in for uniqueness (ASCII letters folded to lower case).
    static std::string UniquenessKey(std::string_view trimmed);
};

}  // namespace platform
