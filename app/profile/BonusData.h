#pragma once

#include "platform/time/DateTime.h"

namespace vq {

/// Doubling windows: until these times the end-of-match coins, respectively cups, of a won match are doubled.
struct BonusData {
    platform::DateTime BonusCoinsTime;
    platform::DateTime BonusCupsTime;
};

}  // namespace vq
