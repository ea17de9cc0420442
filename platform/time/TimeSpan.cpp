/*
 * Builds, combines and prints tick intervals where a range check or text is needed. Whole-number
 * parts are summed in 128 bits, fractional amounts are rounded to milliseconds, and both end as
 * one 64-bit tick count. Results that do not fit throw instead of wrapping.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace platform {
namespace {

// The parts are simply summed, so they may exceed their usual range or differ in sign: 1 hour and
// -30 minutes give 18,000,000,000 ticks.
int64_t TimeToTicks(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // Every factor is bounded by int, so the sum in milliseconds cannot overflow int64 before the check.
    __int128 ms = ((static_cast<__int128>(days) * 24 + hours) * 60 * 60 + minutes * 60 + seconds) * 1000 + milliseconds;
    __int128 ticks = ms * TimeSpan::TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) throw std::overflow_error("TimeSpan too long");
    return static_cast<int64_t>(ticks);
}

TimeSpan Interval(double value, int64_t scale) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept NaN");
    // Half a millisecond away from zero, then the truncating cast, rounds to nearest: 1.2346
    // seconds becomes 1235.1, then 1235 ms, or 12,350,000 ticks.
    double millis = value * static_cast<double>(scale) + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // This must precede the cast, since converting an out-of-range double to int64_t is undefined.
    // Infinities end here too.
    if (millis > limit || millis < -limit) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : ticks_(TimeToTicks(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(TimeToTicks(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }

TimeSpan TimeSpan::Duration() const {
    // The lowest value has no positive counterpart in 64 bits, so negating it would overflow.
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan duration overflows");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan negation overflows");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw std::overflow_error("TimeSpan too long");
    return TimeSpan(result);
}

// Minus 1 day, 2 hours, 3 minutes and 4.5 seconds prints as -1.02:03:04.5000000; a zero day part
// or fraction is left out.
std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that MinValue prints too.
    uint64_t t = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    uint64_t days = t / TicksPerDay;
    uint64_t rest = t % TicksPerDay;
    char buf[64];
    int n = 0;
    if (ticks_ < 0) buf[n++] = '-';
    if (days) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    // This part is written even for a zero interval, and it terminates the buffer after a lone
    // minus sign.
    n += std::snprintf(buf + n, sizeof buf - n, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(rest / TicksPerHour),
                       static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                       static_cast<unsigned long long>(rest / TicksPerSecond % 60));
    if (uint64_t fraction = rest % TicksPerSecond)
        std::snprintf(buf + n, sizeof buf - n, ".%07llu", static_cast<unsigned long long>(fraction));
    return buf;
}

}  // namespace platform
