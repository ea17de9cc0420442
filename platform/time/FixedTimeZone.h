#pragma once

#include "platform/time/TimeZone.h"

namespace platform {

/// A zone with one offset for all time.
class FixedTimeZone final : public TimeZone {
public:
    explicit FixedTimeZone(int64_t offsetTicks) : offset_(offsetTicks) {}
    int64_t UtcOffsetAt(int64_t) const override { return offset_; }

private:
    int64_t offset_;
};

}  // namespace platform
