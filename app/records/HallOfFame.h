#pragma once

#include <vector>

#include "app/records/Text.h"

namespace vq {

/// One player of a hall-of-fame season (a value record).
struct HallPlayers {
    Text Id;    ///< backend player id
    Text Flag;  ///< country code
    Text Name;
    int AvatarId = 0;  ///< character id
    int Pos = 0;
    int Score = 0;
};

/// One finished world-tour season (a value record).
struct SeasonData {
    Text SeasonName;
    std::vector<vq::HallPlayers> HallPlayers;
};

/// The past world-tour seasons from the backend's title data.
struct HallOfFame {
    std::vector<SeasonData> Hall;
};

}  // namespace vq
