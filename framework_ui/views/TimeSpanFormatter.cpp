/*
 * Writes a time span as a clock with an optional day count, and counts calendar months between
 * dates. Digits pads first and adds the sign last, so -5 at two digits becomes "-05".
 */
#include "framework_ui/views/TimeSpanFormatter.h"

#include <cstdlib>

namespace OrvaneGames::UI::Formatters {
namespace {
/// At least `digits` digits, the sign in front of them.
std::string Digits(int value, int digits) {
    std::string number = std::to_string(std::abs(value));
    while (static_cast<int>(number.size()) < digits) number.insert(number.begin(), '0');
    return value < 0 ? "-" + number : number;
}
}  // namespace

std::string TimeSpanFormatter::Format(const platform::TimeSpan& span) {
    std::string clock = Digits(span.Hours(), 2) + ":" + Digits(span.Minutes(), 2) + ":" + Digits(span.Seconds(), 2);
    if (span.Days() <= 0) return clock;
    return Digits(span.Days(), 1) + " DAY" + (span.Days() >= 2 ? "S" : "") + " " + clock;
}

// January 2024 against November 2023 gives |12 + 1 - 11| = 2, in either order.
int TimeSpanFormatter::MonthDifference(const platform::DateTime& left, const platform::DateTime& right) {
    return std::abs((left.Year() - right.Year()) * 12 + left.Month() - right.Month());
}

}  // namespace OrvaneGames::UI::Formatters
