#pragma once
// The source of "now". Game code reads it through DateTime::Now/UtcNow/Today; tests install
// a ManualClock (and a TimeZone) to fix both the UTC and the local now.

#include <cstdint>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    /// Current UTC time in ticks since 0001-01-01.
    virtual int64_t UtcNowTicks() const = 0;

    static std::shared_ptr<const Clock> Current();
    /// Installs a clock; null puts the system clock back.
    static void SetCurrent(std::shared_ptr<const Clock> clock);
};

/// The machine's real-time clock.
class SystemClock final : public Clock {
public:
    int64_t UtcNowTicks() const override;
};

}  // namespace platform
