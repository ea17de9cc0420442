/*
 * Converts ticks to Unix seconds and lets localtime_r supply the local offset.
 */
#include "platform/time/SystemTimeZone.h"

#include <ctime>

#include "platform/time/TimeSpan.h"

namespace platform {

int64_t SystemTimeZone::UtcOffsetAt(int64_t utcTicks) const {
    constexpr int64_t unixEpochTicks = 621'355'968'000'000'000;
    int64_t diff = utcTicks - unixEpochTicks;
    int64_t seconds = diff / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so instants before 1970 step down: -1 tick belongs to second
    // -1.
    if (diff % TimeSpan::TicksPerSecond < 0) --seconds;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

}  // namespace platform
