#pragma once

#include <memory>

#include "app/profile/Player.h"
#include "app/records/Collections.h"

namespace vq {

/// A running tournament; memory only (a value record held by the hub; its list is shared on copy).
struct Tournament {
    bool IsActive = false;
    List<std::shared_ptr<Player>> Players;  ///< the local player and the computer entrants
    int Round = 0;                          ///< the tournament stage
    int PlayersCount = 0;                   ///< 8, 16 or 32
    int TournamentScore = 0;
    std::shared_ptr<Player> Opponent;  ///< the entrant of the current match
    bool IsVIP = false;

    Tournament() = default;
    /// Inactive, round 0, an empty entrant list and a new empty opponent record.
    Tournament(int playersCount, bool isVIP)
        : Players(NewList<std::shared_ptr<Player>>()), PlayersCount(playersCount),
          Opponent(std::make_shared<Player>()), IsVIP(isVIP) {}
};

}  // namespace vq
