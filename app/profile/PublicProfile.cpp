/*
 * Builds the public subset of a player's statistics from the full profile.
 */
#include "app/profile/PublicProfile.h"

namespace vq {

// The numbers are a snapshot, while the trophy list is shared: an item changed in the player's
// list shows here too, until the player is given a new list.
PublicProfile::PublicProfile(const Player& p)
    : Name(p.Name), Country(p.Country), CharacterId(p.CharacterId), Wins(p.Wins), Cups(p.Cups),
      TournamentsWon(p.TournamentsWon), CurrentWinStreak(p.CurrentWinStreak), LongestWinStreak(p.LongestWinStreak),
      AllGamesScore(p.AllGamesScore), HighestGameScore(p.HighestGameScore), BestMoveScore(p.BestMoveScore),
      GamesPlayed(p.GamesPlayed), Level(p.Level), BattleRoyale10MatchWon(p.BattleRoyale10MatchWon),
      BattleRoyale20MatchWon(p.BattleRoyale20MatchWon), BattleRoyale40MatchWon(p.BattleRoyale40MatchWon),
      EventsWonTotal(p.EventsWonTotal), TrophyRoomData(p.TrophyRoomData) {}

}  // namespace vq
