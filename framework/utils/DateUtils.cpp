/*
 * Formats date-times as clock text, compares and subtracts them by ticks, and finds the first and
 * last moments of weeks. The longer formats extend the shorter ones, and the last day of a week is
 * counted from its first day. Some functions treat a date-time as a duration measured from tick 0.
 */
#include "framework/utils/DateUtils.h"

#include <cstdio>
#include <stdexcept>

#include "platform/time/TimeSpan.h"

namespace vq {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

namespace {

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

int DayNumber(DayOfWeek day) { return static_cast<int>(day); }

}  // namespace

std::string DateUtils::ToHHmmssFFF(DateTime time) {
    std::string text = ToHHmmss(time);
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%03d", time.Millisecond());
    // Milliseconds 120 arrive as "120" and leave as "12"; 0 arrives as "000" and leaves nothing,
    // so no point is written.
    std::string digits = fraction;
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (!digits.empty()) text += "." + digits;
    return text;
}

std::string DateUtils::ToHHmmss(DateTime time) {
    return TwoDigits(time.Hour()) + ":" + TwoDigits(time.Minute()) + ":" + TwoDigits(time.Second());
}

std::string DateUtils::Tommss(DateTime time) { return TwoDigits(time.Minute()) + ":" + TwoDigits(time.Second()); }

std::string DateUtils::ToAHAHmmss(DateTime time) {
    // Hours come from the total ticks, not from Hour(), which starts again at each midnight: 1 day
    // and 2 hours print as "26".
    auto hours = static_cast<long long>(time.Ticks() / TimeSpan::TicksPerHour);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", hours);
    return std::string(text) + ":" + Tommss(time);
}

DateTime DateUtils::Min(DateTime date1, DateTime date2) { return date2.Ticks() < date1.Ticks() ? date2 : date1; }

DateTime DateUtils::Max(DateTime date1, DateTime date2) { return date2.Ticks() > date1.Ticks() ? date2 : date1; }

DateTime DateUtils::SubstractPositive(DateTime date1, DateTime date2) {
    // Both kinds are ignored: only the tick counts are compared and subtracted.
    if (date1.Ticks() > date2.Ticks()) return DateTime(date1.Ticks() - date2.Ticks(), DateTimeKind::Unspecified);
    return DateTime(0, DateTimeKind::Unspecified);
}

DateTime DateUtils::FirstDateOfWeek(DateTime dayInWeek, DayOfWeek firstDay) {
    // A day number that no date has would step back to the first date-time before failing.
    if (DayNumber(firstDay) < 0 || DayNumber(firstDay) > 6) throw std::out_of_range("not a day of the week");
    // Dropping the time first makes the result midnight; the loop then needs at most six steps
    // back.
    DateTime day = dayInWeek.Date();
    while (day.DayOfWeek() != firstDay) day = day.AddDays(-1);
    return day;
}

DateTime DateUtils::LastDateOfWeek(DateTime dayInWeek, DayOfWeek firstDay) {
    DateTime last = FirstDateOfWeek(dayInWeek, firstDay).AddDays(6);
    return DateTime(last.Year(), last.Month(), last.Day(), 23, 59, 59, 999, DateTimeKind::Unspecified);
}

DateTime DateUtils::GetTimeForEndWeek(DateTime date) {
    // Saturday is day 6, so a Wednesday (3) moves 3 days ahead and a Saturday moves none.
    DateTime saturday = date.AddDays(6 - DayNumber(date.DayOfWeek())).Date();
    // True just for a date already on Saturday, midnight included, so the result is later than the
    // argument in every case.
    return date >= saturday ? saturday.AddDays(7) : saturday;
}

}  // namespace vq
