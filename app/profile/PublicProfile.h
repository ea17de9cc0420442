#pragma once

#include "app/profile/Player.h"
#include "app/records/Collections.h"
#include "app/records/Text.h"
#include "app/records/TrophyRoomItem.h"

namespace vq {

/// The public statistics of a player, kept on the backend for other players to read.
struct PublicProfile {
    Text Name;
    Text Country;
    int CharacterId = 0;
    int Wins = 0;
    int Cups = 0;
    int TournamentsWon = 0;
    int CurrentWinStreak = 0;
    int LongestWinStreak = 0;
    int AllGamesScore = 0;
    int HighestGameScore = 0;
    int BestMoveScore = 0;
    int GamesPlayed = 0;
    int Level = 0;
    int BattleRoyale10MatchWon = 0;
    int BattleRoyale20MatchWon = 0;
    int BattleRoyale40MatchWon = 0;
    int EventsWonTotal = 0;
    List<TrophyRoomItem> TrophyRoomData;  ///< the player's own list, not a copy

    PublicProfile() = default;
    explicit PublicProfile(const Player& player);
};

}  // namespace vq
