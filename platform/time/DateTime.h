#pragma once
// A date and time of day with the base library's semantics: 100-nanosecond ticks since
// 0001-01-01 00:00 (up to 9999-12-31 23:59:59.9999999) and a kind. Comparisons and
// differences look at the ticks only. Out-of-range results throw std::out_of_range.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTimeKind.h"
#include "platform/time/DayOfWeek.h"
#include "platform/time/TimeSpan.h"

namespace platform {

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    /// 0001-01-01 00:00, unspecified.
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    /// The stored 64-bit form: ticks in the low 62 bits, the kind in the top two (3 = local,
    /// the daylight instance of an ambiguous hour). Throws std::out_of_range on bad ticks.
    static DateTime FromRaw(uint64_t raw);
    constexpr uint64_t ToRaw() const { return data_; }

    /// Now in the local zone, UTC now and today's local date, from Clock::Current().
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

    constexpr int64_t Ticks() const { return static_cast<int64_t>(data_ & TicksMask); }
    DateTimeKind Kind() const;
    /// True for a local time that is the first (daylight) instance of a repeated wall-clock hour.
    constexpr bool IsAmbiguousDaylight() const { return (data_ >> 62) == 3; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(Ticks() / TimeSpan::TicksPerMillisecond % 1000); }
    platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    /// Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    // The fractional forms round to the nearest millisecond, as the base library does.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Same day of month, clipped to the month's last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return TimeSpan(Ticks() - other.Ticks()); }
    DateTime Subtract(TimeSpan value) const;

    /// Local from UTC or unspecified (taken as UTC); a local value is returned as it is.
    /// Results beyond the range clip to MinValue/MaxValue.
    DateTime ToLocalTime() const;
    /// UTC from local or unspecified (taken as local); a UTC value is returned as it is.
    DateTime ToUniversalTime() const;

    /// Custom format ("yyyy-MM-dd HH:mm:ss.fff", "dd MMM", "tt", "K", "zzz", quoted text, '\\'),
    /// with invariant English names; "o" gives the round-trip form.
    std::string ToString(std::string_view format) const;
    /// The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffK" ("Z" for UTC, the offset for local).
    std::string ToRoundtripString() const;
    /// Reads "yyyy-MM-ddTHH:mm:ss[.f{1,7}][Z|+hh:mm|-hh:mm]": no zone gives unspecified, "Z" UTC,
    /// an offset the local time of that instant. Anything else gives nullopt.
    static std::optional<DateTime> ParseRoundtrip(std::string_view text);

    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const { return Subtract(value); }
    TimeSpan operator-(DateTime other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = Add(value); }
    DateTime& operator-=(TimeSpan value) { return *this = Subtract(value); }
    bool operator==(const DateTime& other) const { return Ticks() == other.Ticks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return Ticks() <=> other.Ticks(); }

private:
    static constexpr uint64_t TicksMask = (uint64_t{1} << 62) - 1;
    static constexpr uint64_t LocalAmbiguousBits = uint64_t{3} << 62;
    static DateTime Make(int64_t ticks, uint64_t kindBits);
    DateTime WithTicks(int64_t ticks) const;
    DateTime AddScaled(double value, int64_t millisPerUnit) const;
    void GetDate(int& year, int& month, int& day) const;

    uint64_t data_ = 0;
};

}  // namespace platform
