#pragma once

#include "platform/time/DateTime.h"

namespace vq {

/// The weekend piggy bank (a value record).
struct WeekendPiggyData {
    platform::DateTime Date;  ///< date of the last reset
    int GamesPlayed = 0;      ///< games counted since the last reset
};

}  // namespace vq
