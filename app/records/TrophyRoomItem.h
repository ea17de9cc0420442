#pragma once

#include "app/records/Enums.h"

namespace vq {

/// One trophy of the trophy room (a value record).
struct TrophyRoomItem {
    vq::TrophyType TrophyType = vq::TrophyType::Emblem;
    int Id = 0;              ///< number within its type
    int Count = 0;           ///< times earned
    int CountToReceive = 0;  ///< count at which an accumulative trophy is complete
    bool IsAccumulative = false;

    TrophyRoomItem() = default;
    TrophyRoomItem(vq::TrophyType trophyType, int id, int count, bool isAccumulative, int countToReceive)
        : TrophyType(trophyType), Id(id), Count(count), CountToReceive(countToReceive), IsAccumulative(isAccumulative) {}
    bool operator==(const TrophyRoomItem&) const = default;
};

}  // namespace vq
