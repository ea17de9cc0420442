#pragma once

#include <vector>

#include "app/records/TrophyRoomItem.h"

namespace vq {

/// The 45 trophies every profile holds, in table order, all with count 0.
class TrophyTable {
public:
    static std::vector<TrophyRoomItem> Create();
};

}  // namespace vq
