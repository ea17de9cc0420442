/*
 * The values run from Sunday as 0 through Saturday as 6.
 */
#pragma once

namespace platform {

enum class DayOfWeek { Sunday = 0, Monday = 1, Tuesday = 2, Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

}  // namespace platform
