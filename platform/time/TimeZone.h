#pragma once
// A time zone as a function from UTC instants to offsets, and the process-wide local zone.
// Local wall times are mapped back with the base library's rules: a time in a spring-forward
// gap takes the offset before the gap; an ambiguous time takes the smaller (standard) offset
// unless it is flagged as the daylight instance.

#include <cstdint>
#include <memory>

namespace platform {

class TimeZone {
public:
    virtual ~TimeZone() = default;

    /// Offset from UTC, in ticks, in force at the UTC instant `utcTicks`.
    virtual int64_t UtcOffsetAt(int64_t utcTicks) const = 0;

    /// The UTC instant of a local wall time; `daylightInstance` picks the earlier of two ambiguous instants.
    int64_t LocalToUtcTicks(int64_t localTicks, bool daylightInstance = false) const;
    /// The offset that LocalToUtcTicks applies to a local wall time.
    int64_t UtcOffsetForLocal(int64_t localTicks, bool daylightInstance = false) const;
    /// True when the wall time occurs twice (a clock set back).
    bool IsAmbiguous(int64_t localTicks) const;
    /// True when the wall time never occurs (a clock set forward).
    bool IsInvalid(int64_t localTicks) const;
    /// True when the UTC instant maps to an ambiguous wall time and is the earlier of its two instants.
    bool IsDaylightInstanceOfAmbiguous(int64_t utcTicks) const;

    /// The zone used for local times: the system's unless a test has set another.
    static std::shared_ptr<const TimeZone> Local();
    static void SetLocal(std::shared_ptr<const TimeZone> zone);
    /// Back to the system's zone.
    static void ResetLocal();

private:
    struct Candidates {
        int64_t before = 0, after = 0;
        bool beforeValid = false, afterValid = false;
    };
    Candidates CandidatesFor(int64_t localTicks) const;
};

}  // namespace platform
