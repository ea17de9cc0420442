#pragma once

#include <cstdint>

#include "platform/backend/BackendConfig.h"

namespace platform {

/// Numbers the reset periods of a statistic: weeks from Monday 00:00 UTC, months from the 1st 00:00 UTC.
class StatisticSchedule {
public:
    /// The index of the period that holds `unixSeconds` (always 0 for statistics that never reset).
    static std::int64_t PeriodIndex(StatisticReset reset, std::int64_t unixSeconds);
};

}  // namespace platform
