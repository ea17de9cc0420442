#pragma once

#include "platform/time/DateTime.h"

namespace vq {

/// Games of the current day (a value record).
struct DailyGamesData {
    platform::DateTime Date;
    int GamesPlayed = 0;
    int GamesWon = 0;
    int DaysPlayed = 0;  ///< days played in a row
};

}  // namespace vq
