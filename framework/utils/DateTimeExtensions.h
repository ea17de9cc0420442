#pragma once
// Week boundaries and Unix timestamps.

#include <cstdint>

#include "platform/time/DateTime.h"
#include "platform/time/DayOfWeek.h"

namespace vq {

class DateTimeExtensions {
public:
    using DateTime = platform::DateTime;
    using DayOfWeek = platform::DayOfWeek;

    /// Midnight of the last startOfWeek at or before dt.
    static DateTime StartOfWeek(DateTime dt, DayOfWeek startOfWeek);
    /// StartOfWeek + 7 days: the midnight at which the next week starts.
    static DateTime EndOfWeek(DateTime dt, DayOfWeek startOfWeek);
    /// The epoch plus the whole seconds of a millisecond timestamp (cut towards zero), in local time.
    static DateTime UnixTimeStampToDateTime(std::int64_t unixTimeStamp);
};

}  // namespace vq
