/*
 * Measures how much of a wait is left from the time since the last take.
 */
#include "menu/store/BonusClock.h"

#include "menu/dailyreward/DailyCalendar.h"

namespace vq::store {

using platform::DateTime;
using platform::TimeSpan;

bool BonusClock::BringBack(DateTime& last, DateTime now) {
    if (daily::Between(last, now).Ticks() >= 0) return false;
    last = now;
    return true;
}

TimeSpan BonusClock::Left(DateTime last, int hours, DateTime now) {
    const TimeSpan wait = TimeSpan::FromHours(hours);
    const TimeSpan since = daily::Between(last, now);
    // A last take after now gives the full wait, as subtracting the negative span would lengthen
    // it.
    return since.Ticks() < 0 ? wait : wait - since;
}

std::string BonusClock::Text(TimeSpan left) { return daily::Countdown(left); }

}  // namespace vq::store
