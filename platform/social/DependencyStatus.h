#pragma once

#include <string_view>

namespace platform {

/// The mobile platform's answer to a dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

/// The status's name as written above ("Available", "UnavailableMissing", ...).
std::string_view ToString(DependencyStatus status);

}  // namespace platform
