#include "menu/dailyreward/DailyCalendar.h"

#include <algorithm>

namespace vq::daily {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

namespace {

/// The UTC instant of a stored time; local and unspecified ones are wall times of the local zone (a local one
/// keeps which of two repeated hours it was).
DateTime Instant(DateTime stored) { return stored.ToUniversalTime(); }

std::string TwoDigits(long long v) {
    const std::string digits = std::to_string(v);
    return v <= 9 ? "0" + digits : digits;
}

}  // namespace

DateTime LocalDate(DateTime stored) {
    return (stored.Kind() == DateTimeKind::Utc ? stored.ToLocalTime() : stored).Date();
}

int CalendarDays(DateTime from, DateTime to) { return (LocalDate(to) - LocalDate(from)).Days(); }

TimeSpan Between(DateTime from, DateTime to) { return Instant(to) - Instant(from); }

std::string Countdown(TimeSpan left) {
    const long long seconds = std::max<long long>(0, left.Ticks() / TimeSpan::TicksPerSecond);
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

bool ChallengeClock::BringBack(DateTime& last, DateTime now) {
    if (Between(last, now).Ticks() >= 0) return false;
    last = now;
    return true;
}

TimeSpan ChallengeClock::Left(DateTime last, DateTime now) {
    const TimeSpan wait = TimeSpan::FromHours(WaitHours);
    const TimeSpan since = Between(last, now);
    // A time ahead of now not yet brought back still waits no longer than a day.
    return since.Ticks() < 0 ? wait : wait - since;
}

}  // namespace vq::daily
