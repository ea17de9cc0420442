/*
 * Derives period ends from the hour of the given time and formats time spans and months as text.
 */
#include "menu/daily/DailyClock.h"

#include <cstdio>

namespace vq::Daily {

using platform::DateTime;
using platform::TimeSpan;

DateTime MissionsEndAfter(DateTime now) {
    // A period's end already belongs to the next one: 11:59 gives noon today, and 12:00 gives
    // midnight.
    return now.Hour() > 11 ? now.Date().AddDays(1) : now.Date().AddHours(12);
}

DateTime EventsEndAfter(DateTime now) {
    const int h = now.Hour();
    // The tests run upwards, so the first that holds is the nearest end: 06:00 sharp falls through
    // to 12:00, and 18:30 to midnight.
    if (h < 6) return now.Date().AddHours(6);
    if (h < 12) return now.Date().AddHours(12);
    if (h < 18) return now.Date().AddHours(18);
    return now.Date().AddDays(1);
}

namespace {

std::string TwoDigits(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%d", value <= 9 ? "0" : "", value);
    return buf;
}

}  // namespace

std::string HoursMinutesText(TimeSpan left) {
    return TwoDigits(left.Hours()) + "H " + TwoDigits(left.Minutes()) + "M";
}

std::string ClockText(TimeSpan left) {
    return TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

std::string SeasonName(DateTime time) { return time.ToString("MMM") + "-" + time.ToString("yy"); }

}  // namespace vq::Daily
