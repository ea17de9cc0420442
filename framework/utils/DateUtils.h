#pragma once
// Date formatting, week boundaries and durations carried in date-times.

#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/DayOfWeek.h"

namespace vq {

class DateUtils {
public:
    using DateTime = platform::DateTime;
    using DayOfWeek = platform::DayOfWeek;

    /// "HH:mm:ss.FFF": up to three digits of the fraction, cut, trailing zeros (and a bare
    /// point) dropped: 09:05:03.120 gives "09:05:03.12".
    static std::string ToHHmmssFFF(DateTime time);
    static std::string ToHHmmss(DateTime time);
    static std::string Tommss(DateTime time);
    /// A duration carried in a date-time: whole hours (at least two digits), then "mm:ss".
    static std::string ToAHAHmmss(DateTime time);
    /// The earlier (Min) or later (Max) by ticks; date1 on a tie.
    static DateTime Min(DateTime date1, DateTime date2);
    static DateTime Max(DateTime date1, DateTime date2);
    /// A duration of date1 - date2 ticks when date1 is later, else 0 ticks; kind unspecified.
    static DateTime SubstractPositive(DateTime date1, DateTime date2);
    /// Midnight of the last firstDay at or before dayInWeek. A day number outside 0-6, or a
    /// step before the earliest date-time, throws std::out_of_range.
    static DateTime FirstDateOfWeek(DateTime dayInWeek, DayOfWeek firstDay);
    /// FirstDateOfWeek + 6 days at 23:59:59.999, kind unspecified.
    static DateTime LastDateOfWeek(DateTime dayInWeek, DayOfWeek firstDay);
    /// Midnight of the coming Saturday (of the week running Sunday to Saturday); on a Saturday,
    /// the Saturday a week later.
    static DateTime GetTimeForEndWeek(DateTime date);
};

}  // namespace vq
