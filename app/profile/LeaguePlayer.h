#pragma once

#include <string>

#include "app/records/Enums.h"
#include "app/records/Text.h"

namespace vq {

/// One row of the weekly league (a value record).
struct LeaguePlayer {
    Text Name;
    Text Country;
    int Cups = 0;
    int Id = 0;        ///< 0 is the local player
    int AvatarId = 0;  ///< character id
    vq::LeaguePosition LeaguePosition = vq::LeaguePosition::Top;  ///< the band a computer rival belongs to
    int TargetCups = 0;
    int UpdatePoint = 0;  ///< cup updates a rival has left

    LeaguePlayer() = default;
    LeaguePlayer(std::string name, std::string country, int cups, int id, int avatarId, vq::LeaguePosition leaguePosition,
                 int targetCups, int updatePoint)
        : Name(std::move(name)), Country(std::move(country)), Cups(cups), Id(id), AvatarId(avatarId),
          LeaguePosition(leaguePosition), TargetCups(targetCups), UpdatePoint(updatePoint) {}
};

}  // namespace vq
