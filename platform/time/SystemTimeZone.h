#pragma once

#include "platform/time/TimeZone.h"

namespace platform {

/// The operating system's local zone (honours TZ).
class SystemTimeZone final : public TimeZone {
public:
    int64_t UtcOffsetAt(int64_t utcTicks) const override;
};

}  // namespace platform
