#pragma once

namespace platform {

/// A permission's state: never asked, or the user's remembered answer.
enum class PermissionState { NotAsked, Granted, Denied };

}  // namespace platform
