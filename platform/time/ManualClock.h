#pragma once

#include <atomic>

#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

/// A clock that stands still until told to move.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow) { Set(utcNow); }
    int64_t UtcNowTicks() const override { return ticks_.load(); }
    /// Sets the UTC now (a local or unspecified value is converted/treated as UTC like ToUniversalTime).
    void Set(DateTime now) { ticks_ = now.ToUniversalTime().Ticks(); }
    void Advance(TimeSpan by) { ticks_ += by.Ticks(); }

private:
    std::atomic<int64_t> ticks_{0};
};

}  // namespace platform
