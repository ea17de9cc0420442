#pragma once
// The hub's calendar rules: when a mission or event set ends, the countdown texts and the world tour's season
// names.

#include <string>

#include "platform/time/DateTime.h"

namespace vq::Daily {

/// The end of a mission set drawn at local time `now`: the coming noon before 12:00, else the coming midnight.
platform::DateTime MissionsEndAfter(platform::DateTime now);
/// The end of an event set drawn at local time `now`: the next of 06:00, 12:00, 18:00 and midnight.
platform::DateTime EventsEndAfter(platform::DateTime now);
/// Hours and minutes, two digits each: "05H 07M".
std::string HoursMinutesText(platform::TimeSpan left);
/// Hours, minutes and seconds, two digits each: "04:07:59".
std::string ClockText(platform::TimeSpan left);
/// The world tour's name of the month holding `time`: "Mar-25".
std::string SeasonName(platform::DateTime time);

}  // namespace vq::Daily
