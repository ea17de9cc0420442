/*
 * Implements a date and time packed into one 64-bit word: 100 ns ticks since 0001-01-01 in the low
 * bits, the kind in the top two. Constructors turn calendar fields into ticks through DateToTicks
 * and TimeToTicks, and GetDate turns ticks back into fields for the getters, AddMonths and
 * ToString. The Add methods check the range and finish in WithTicks, which keeps the kind. Clock
 * supplies the UTC now, and TimeZone the offsets for local conversions. Bad arguments throw, while
 * ParseRoundtrip returns an empty optional for text it does not accept.
 */
#include "platform/time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/time/Clock.h"
#include "platform/time/TimeZone.h"

namespace platform {
namespace {

// Entry m counts the days before month m + 1, so month m has days[m] - days[m - 1] days and the
// last entry is the length of the year.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t DaysPer400Years = 146'097;
constexpr int64_t DaysPer100Years = 36'524;
constexpr int64_t DaysPer4Years = 1'461;
constexpr int64_t MaxMillis = 315'537'897'600'000;  // days up to year 10000 in milliseconds

constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

// Bits 62 and 63 lie above the largest tick count, so the kind can be OR-ed onto the ticks without
// touching them.
uint64_t KindBits(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Unspecified: return 0;
        case DateTimeKind::Utc: return uint64_t{1} << 62;
        case DateTimeKind::Local: return uint64_t{2} << 62;
    }
    throw std::invalid_argument("DateTime: invalid kind");
}

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) throw std::out_of_range("DateTime: year or month out of range");
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("DateTime: day out of range");
    int64_t y = year - 1;
    // Each earlier year gives 365 days, plus the leap days by the 4, 100 and 400 rule. For
    // 2000-03-01 this is 1999 * 365 + 499 - 19 + 4 + 60 + 1 - 1 = 730,179 days since 0001-01-01.
    int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

// A second of 60 is refused, so a leap second has no representation here.
int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
        throw std::out_of_range("DateTime: time of day out of range");
    return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

// `minDigits` is a minimum width: 7 with 2 gives "07", and 2024 with 2 still gives "2024".
void AppendNumber(std::string& out, int64_t value, int minDigits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", minDigits, static_cast<long long>(value));
    out += buf;
}

void AppendOffset(std::string& out, int64_t offsetTicks, int repeat) {
    out += offsetTicks < 0 ? '-' : '+';
    // The sign is already written, so hours and minutes come from the magnitude: -210 minutes
    // gives "-03:30" with repeat 3 and "-3" with repeat 1.
    int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendNumber(out, minutes / 60, repeat == 1 ? 1 : 2);
    if (repeat >= 3) {
        out += ':';
        AppendNumber(out, minutes % 60, 2);
    }
}

// Null means there is no such pattern. The Z of 'u' is a quoted literal, so a local value is not
// converted to UTC by it. The round-trip format is handled in ToString.
const char* StandardPattern(char c) {
    switch (c) {
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        default: return nullptr;
    }
}

// Needs exactly `count` ASCII digits. `pos` moves only on success, but `value` may already have
// changed on failure.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    data_ = static_cast<uint64_t>(ticks) | KindBits(kind);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, kind) {
    if (millisecond < 0 || millisecond >= 1000) throw std::out_of_range("DateTime: millisecond out of range");
    // Adding to the packed word cannot disturb the kind bits: the ticks so far end on a whole
    // second, and at most 999 ms is added.
    data_ += static_cast<uint64_t>(millisecond) * TimeSpan::TicksPerMillisecond;
}

// Does no range check: callers must pass ticks from 0 to MaxTicks, as a negative value would
// overwrite the kind bits.
DateTime DateTime::Make(int64_t ticks, uint64_t kindBits) {
    DateTime d;
    d.data_ = static_cast<uint64_t>(ticks) | kindBits;
    return d;
}

DateTime DateTime::FromRaw(uint64_t raw) {
    if ((raw & TicksMask) > static_cast<uint64_t>(MaxTicks)) throw std::out_of_range("DateTime: ticks out of range");
    DateTime d;
    d.data_ = raw;
    return d;
}

// Carries over all bits above the ticks, so the daylight mark of an ambiguous local time survives
// as well as the kind.
DateTime DateTime::WithTicks(int64_t ticks) const { return Make(ticks, data_ & ~TicksMask); }

// The range check of the public constructor applies here, so an installed clock that returns ticks
// outside the range makes this throw.
DateTime DateTime::UtcNow() { return DateTime(Clock::Current()->UtcNowTicks(), DateTimeKind::Utc); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return Make(value.Ticks(), KindBits(kind)); }

DateTimeKind DateTime::Kind() const {
    switch (data_ >> 62) {
        case 0: return DateTimeKind::Unspecified;
        case 1: return DateTimeKind::Utc;
        // Both remaining patterns, 2 and 3, are local times.
        default: return DateTimeKind::Local;
    }
}

void DateTime::GetDate(int& year, int& month, int& day) const {
    // Peels off 400-, 100-, 4- and 1-year blocks in turn. Day 730,179 gives 4, 3, 24 and 3 with 60
    // days left, so the year is 1600 + 300 + 96 + 3 + 1 = 2000.
    int64_t n = Ticks() / TimeSpan::TicksPerDay;
    int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle gives 146,096 / 36,524 = 4, though it still belongs to the
    // fourth century of the cycle.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / 365;
    // Likewise the last day of a leap year gives 1,460 / 365 = 4 but belongs to the fourth year.
    if (y1 == 4) y1 = 3;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    // The fourth year of a block is leap, except in the last block of a century (y4 is 24), where
    // only the fourth century's is.
    bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // No month is longer than 32 days, so n / 32 + 1 never overshoots and the loop only moves
    // forward. With 60 days left in a leap year it starts at 2, and 60 >= 60 moves it to March,
    // day 1.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1] + 1);
}

int DateTime::Year() const {
    int y, m, d;
    GetDate(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    GetDate(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    GetDate(y, m, d);
    return d;
}

platform::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 was a Monday and the names start at Sunday, hence the + 1: (730,179 + 1) % 7 = 3, a
    // Wednesday.
    return static_cast<platform::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return (IsLeapYear(y) ? DaysToMonth366 : DaysToMonth365)[m - 1] + d;
}

DateTime DateTime::Date() const { return WithTicks(Ticks() - Ticks() % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t ticks = Ticks();
    // Compared before adding, so the sum cannot overflow.
    if (value > MaxTicks - ticks || value < -ticks) throw std::out_of_range("DateTime: result out of range");
    return WithTicks(ticks + value);
}

DateTime DateTime::AddScaled(double value, int64_t millisPerUnit) const {
    if (std::isnan(value)) throw std::out_of_range("DateTime: NaN added");
    // Rounds to a whole millisecond, halves away from zero: 1.5 ms becomes 2 and -1.5 ms becomes
    // -2. Finer parts of the value are lost; AddTicks keeps them.
    double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
    if (millis <= -static_cast<double>(MaxMillis) || millis >= static_cast<double>(MaxMillis))
        throw std::out_of_range("DateTime: added value out of range");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120'000 || months > 120'000) throw std::out_of_range("DateTime: months out of range");
    int y, m, d;
    GetDate(y, m, d);
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates towards zero, so negative indexes need their own formula. January
        // 2024 minus one month has i = -1, giving month 12 + 0 and year 2024 - 12 / 12 = 2023.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw std::out_of_range("DateTime: result out of range");
    int days = DaysInMonth(y, m);
    // A day the target month lacks becomes its last one: 31 January 2024 plus one month is 29
    // February. Going back a month then gives 29 January, not the 31st.
    if (d > days) d = days;
    return WithTicks(DateToTicks(y, m, d) + Ticks() % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) throw std::out_of_range("DateTime: years out of range");
    return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // The smallest 64-bit value has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN) throw std::out_of_range("DateTime: result out of range");
    return AddTicks(-value.Ticks());
}

DateTime DateTime::ToLocalTime() const {
    // An unspecified kind is taken as UTC here, while ToUniversalTime takes it as local.
    if (Kind() == DateTimeKind::Local) return *this;
    auto zone = TimeZone::Local();
    int64_t local = Ticks() + zone->UtcOffsetAt(Ticks());
    // Near either end of the range the offset can push the result out, so it is clamped instead of
    // throwing.
    if (local > MaxTicks) return Make(MaxTicks, KindBits(DateTimeKind::Local));
    if (local < 0) return Make(0, KindBits(DateTimeKind::Local));
    // When clocks go back, one local time stands for two instants. The mark records the daylight
    // one, and ToUniversalTime passes it to the zone to tell them apart.
    return Make(local, zone->IsDaylightInstanceOfAmbiguous(Ticks()) ? LocalAmbiguousBits : KindBits(DateTimeKind::Local));
}

DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    int64_t utc = TimeZone::Local()->LocalToUtcTicks(Ticks(), IsAmbiguousDaylight());
    if (utc > MaxTicks) utc = MaxTicks;
    if (utc < 0) utc = 0;
    return Make(utc, KindBits(DateTimeKind::Utc));
}

std::string DateTime::ToRoundtripString() const { return ToString("o"); }

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    // A single character names a standard format. To use one as a custom specifier, put '%' before
    // it: "d" gives the whole date, "%d" only the day.
    if (format.size() == 1) {
        if (format[0] == 'o' || format[0] == 'O') format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        else if (const char* pattern = StandardPattern(format[0])) format = pattern;
        else throw std::invalid_argument("DateTime: unknown standard format");
    }
    int year, month, day;
    GetDate(year, month, day);
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // A run of one letter is a single specifier. Cases that consume a different length set
        // `repeat` themselves, since it is also the step to the next position.
        size_t repeat = 1;
        while (i + repeat < format.size() && format[i + repeat] == c) ++repeat;
        switch (c) {
            case 'd':
                if (repeat <= 2) AppendNumber(out, day, static_cast<int>(repeat));
                else out += repeat == 3 ? std::string(DayNames[static_cast<int>(DayOfWeek())], 3)
                                        : DayNames[static_cast<int>(DayOfWeek())];
                break;
            case 'f':
            case 'F': {
                if (repeat > 7) throw std::invalid_argument("DateTime: too many fraction digits");
                int64_t fraction = Ticks() % TimeSpan::TicksPerSecond;
                // Drops digits from the right without rounding: 1,234,567 ticks with "fff" is
                // divided four times and gives "123".
                for (size_t k = repeat; k < 7; ++k) fraction /= 10;
                std::string digits;
                AppendNumber(digits, fraction, static_cast<int>(repeat));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // With no digits left, the point before them goes too, so "ss.FFF" on a whole
                    // second ends after the seconds.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, repeat >= 2 ? 2 : 1); break;
            case 'H': AppendNumber(out, Hour(), repeat >= 2 ? 2 : 1); break;
            case 'm': AppendNumber(out, Minute(), repeat >= 2 ? 2 : 1); break;
            case 's': AppendNumber(out, Second(), repeat >= 2 ? 2 : 1); break;
            case 'M':
                if (repeat <= 2) AppendNumber(out, month, static_cast<int>(repeat));
                else out += repeat == 3 ? std::string(MonthNames[month - 1], 3) : MonthNames[month - 1];
                break;
            case 't':
                out += Hour() < 12 ? (repeat == 1 ? "A" : "AM") : (repeat == 1 ? "P" : "PM");
                break;
            case 'y':
                if (repeat <= 2) AppendNumber(out, year % 100, static_cast<int>(repeat));
                else AppendNumber(out, year, static_cast<int>(repeat));
                break;
            case 'g': out += "A.D."; break;
            case 'K':
                // An unspecified kind writes nothing, which ParseRoundtrip reads back as
                // unspecified.
                if (Kind() == DateTimeKind::Utc) out += 'Z';
                else if (Kind() == DateTimeKind::Local)
                    AppendOffset(out, TimeZone::Local()->UtcOffsetForLocal(Ticks(), IsAmbiguousDaylight()), 3);
                repeat = 1;
                break;
            case 'z': {
                // Unlike 'K', an unspecified kind gets the local zone's offset here.
                int64_t offset = Kind() == DateTimeKind::Utc
                                     ? 0
                                     : TimeZone::Local()->UtcOffsetForLocal(Ticks(), IsAmbiguousDaylight());
                AppendOffset(out, offset, static_cast<int>(repeat));
                break;
            }
            case '\'':
            case '"': {
                size_t j = i + 1;
                while (j < format.size() && format[j] != c) {
                    if (format[j] == '\\' && j + 1 < format.size()) ++j;
                    out += format[j++];
                }
                if (j >= format.size()) throw std::invalid_argument("DateTime: unterminated quote in format");
                // Covers both quotes and any backslashes skipped inside: for 'T' with its quotes,
                // j is i + 2 and the step is 3.
                repeat = j - i + 1;
                break;
            }
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') throw std::invalid_argument("DateTime: bad '%' in format");
                // Only the sign itself is stepped over; the next round reads the specifier after
                // it.
                repeat = 1;
                break;
            case '\\':
                if (i + 1 >= format.size()) throw std::invalid_argument("DateTime: trailing '\\' in format");
                out += format[i + 1];
                repeat = 2;
                break;
            default:
                out += c;
                repeat = 1;
                break;
        }
        i += repeat;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundtrip(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, second))
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // Stops after seven digits, the tick resolution; an eighth is left in place and fails the
        // suffix checks below.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales to ticks, so ".5" becomes 5,000,000.
        for (int k = digits; k < 7; ++k) fraction *= 10;
    }
    int64_t ticks;
    try {
        // The readers check only digits, so a date such as 30 February is caught here and turned
        // into an empty result.
        ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + fraction;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    if (pos == text.size()) return Make(ticks, 0);
    if (text[pos] == 'Z' && pos + 1 == text.size()) return Make(ticks, KindBits(DateTimeKind::Utc));
    if (text[pos] != '+' && text[pos] != '-') return std::nullopt;
    int sign = text[pos++] == '-' ? -1 : 1;
    int offHours, offMinutes;
    if (!ReadDigits(text, pos, 2, offHours) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, offMinutes) ||
        pos != text.size() || offHours > 14 || offMinutes > 59)
        return std::nullopt;
    // An offset is ahead of UTC, so it is subtracted: 12:00 at +02:00 is 10:00 UTC. The result is
    // then given in the local zone, and the offset in the text is not kept.
    int64_t utc = ticks - sign * (offHours * TimeSpan::TicksPerHour + offMinutes * TimeSpan::TicksPerMinute);
    if (utc < 0 || utc > MaxTicks) return std::nullopt;
    return Make(utc, KindBits(DateTimeKind::Utc)).ToLocalTime();
}

}  // namespace platform
