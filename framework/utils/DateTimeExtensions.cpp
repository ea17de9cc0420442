/*
 * Moves a date to a week boundary by whole days counted from its weekday number, and turns a
 * millisecond Unix timestamp into a local date-time.
 */
#include "framework/utils/DateTimeExtensions.h"

#include <stdexcept>

#include "platform/time/TimeSpan.h"

namespace vq {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

DateTime DateTimeExtensions::StartOfWeek(DateTime dt, DayOfWeek startOfWeek) {
    int diff = static_cast<int>(dt.DayOfWeek()) - static_cast<int>(startOfWeek);
    // A start day later in the numbering belongs to the week before: Sunday (0) with a Monday
    // start (1) gives -1, wrapped to 6 days back.
    if (diff < 0) diff += 7;
    return dt.AddDays(-diff).Date();
}

DateTime DateTimeExtensions::EndOfWeek(DateTime dt, DayOfWeek startOfWeek) { return StartOfWeek(dt, startOfWeek).AddDays(7); }

DateTime DateTimeExtensions::UnixTimeStampToDateTime(std::int64_t unixTimeStamp) {
    std::int64_t seconds = unixTimeStamp / 1000;
    constexpr std::int64_t maxSeconds = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
    // Checked before the multiplication below, which could otherwise overflow 64 bits.
    if (seconds > maxSeconds || seconds < -maxSeconds) throw std::out_of_range("timestamp outside the date range");
    DateTime epoch(DateTime::UnixEpochTicks, DateTimeKind::Utc);
    return epoch.AddTicks(seconds * TimeSpan::TicksPerSecond).ToLocalTime();
}

}  // namespace vq
