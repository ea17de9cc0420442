#pragma once

namespace platform {

/// Whether a date-time is local, UTC or neither; the values are the base library's.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

}  // namespace platform
