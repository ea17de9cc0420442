#pragma once

#include "app/records/Collections.h"
#include "platform/time/DateTime.h"

namespace vq {

/// The seven-day daily reward (a value record; the flag array is shared on copy).
struct DailyRewardData {
    platform::DateTime Time;             ///< the next chest opens one day after it
    platform::DateTime TimeRewardTaken;
    int Day = 0;                         ///< next chest, 0-6
    List<bool> RewardTaken;              ///< one flag per chest
};

}  // namespace vq
