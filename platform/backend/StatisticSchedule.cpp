/*
 * Turns a Unix time into a whole period number by counting days since 1970 and grouping them into
 * weeks or months, so two times share a period exactly when their numbers match.
 */
#include "platform/backend/StatisticSchedule.h"

#include <chrono>

namespace platform {

namespace {
// Rounds down rather than towards zero: second -1 falls on day -1, where plain division would give
// day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

std::int64_t StatisticSchedule::PeriodIndex(StatisticReset reset, std::int64_t unixSeconds) {
    const std::int64_t days = FloorDiv(unixSeconds, 86400);
    switch (reset) {
        case StatisticReset::Never:
            return 0;
        case StatisticReset::Weekly:
            // 1970-01-01 was a Thursday; Monday 1970-01-05 starts week 1.
            return FloorDiv(days + 3, 7);
        case StatisticReset::Monthly: {
            const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
            // Counts months from zero: January 1970 gives 1970 * 12 + 1 - 1 = 23640.
            return static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 + static_cast<unsigned>(date.month()) -
                   1;
        }
    }
    return 0;
}

}  // namespace platform
