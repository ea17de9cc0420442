#pragma once

#include <string>

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace OrvaneGames::UI::Formatters {

class TimeSpanFormatter {
public:
    /// "05:06:07"; with days "1 DAY 02:03:04" or "3 DAYS 00:00:00"; negative parts keep their sign.
    static std::string Format(const platform::TimeSpan& span);
    /// |years × 12 + months| between the two dates; days are ignored.
    static int MonthDifference(const platform::DateTime& left, const platform::DateTime& right);
};

}  // namespace OrvaneGames::UI::Formatters
