#pragma once

#include "app/profile/LeaguePlayer.h"
#include "app/records/Collections.h"
#include "platform/time/DateTime.h"

namespace vq {

/// The weekly league state (a reference record: copies of the profile share it).
class LeaguesData {
public:
    /// Inactive, in ChallengerI, with an empty list.
    LeaguesData() : Players(NewList<LeaguePlayer>()) {}

    bool IsLeagueActive = false;
    platform::DateTime LeagueStartTime;
    LeagueDivisions LeagueDivision = LeagueDivisions::ChallengerI;
    List<LeaguePlayer> Players;  ///< the local player and nine rivals
};

}  // namespace vq
