#pragma once
// The profile record: the whole stored state of the local player, and the record of every other
// player the game shows (opponents, bots, tournament entrants). Fields are public and in their
// stored order; AvatarImg and TournamentData are memory only.

#include <cstdint>
#include <string>

#include "app/profile/BonusData.h"
#include "app/profile/DailyEventsData.h"
#include "app/profile/DailyGamesData.h"
#include "app/profile/DailyMissionsData.h"
#include "app/profile/DailyRewardData.h"
#include "app/profile/LeaguesData.h"
#include "app/profile/MonthlyEventData.h"
#include "app/profile/TournamentData.h"
#include "app/profile/TrakingEventsData.h"
#include "app/profile/WeekendPiggyData.h"
#include "app/records/Character.h"
#include "app/records/Collections.h"
#include "app/records/Text.h"
#include "app/records/TrophyRoomItem.h"
#include "platform/time/DateTime.h"

namespace vq {

class Player {
public:
    /// Every field at its default: texts and collections absent, numbers 0, times at the minimum date.
    Player() = default;
    /// A new profile: the name, the character applied, 300 coins, empty lists and the offer timers
    /// set from the local clock.
    Player(std::string name, const Character& character);
    /// A copy for another record: shares the collections and reference records with `player`, copies
    /// the value records, and leaves GameVersion absent and TournamentData at its default.
    explicit Player(const Player& player);
    Player(Player&&) = default;
    Player& operator=(Player&&) = default;
    Player& operator=(const Player&) = delete;

    /// Takes the character's id, magic ids and limits and avatar; SpecialMagicLimit is left as it is.
    void ApplyCharacter(const Character& character);
    void SetAvatarImg(std::string image) { AvatarImg = std::move(image); }

    Text Name;
    Text Country;  ///< country code
    int CharacterId = 0;
    int AttackMagicLimit = 0;
    int SpecialMagicLimit = 0;  ///< limit of the current match, set from one of the next two
    int BlitzSpecialMagicLimit = 0;
    int CommonSpecialMagicLimit = 0;
    int AttackMagicId = 0;
    int SpecialMagicId = 0;
    int Coins = 0;
    List<int> OwnedBalls;
    int SelectedBallId = 0;
    List<int> OwnedEmotes;
    uint32_t Version = 0;  ///< save counter
    platform::DateTime DailyChallengeTime;
    platform::DateTime ClaimFreeCoinsTime;
    platform::DateTime StoreBonus24HTime;
    platform::DateTime StoreBonus3HTime;
    platform::DateTime LuckyWheelTime;
    platform::DateTime FreeCharactersEvery36hTime;  ///< next showing of the free-characters popup
    platform::DateTime TryEventPopupTime;           ///< next showing of the try-an-event popup
    platform::DateTime ThreeAdsPopupTime;           ///< next showing of the three-ads popup
    int TicketsCount = 0;                           ///< tournament tickets held
    bool IsBlitzTutorialShowed = false;
    bool IsWinRateCorrectionActive = false;
    vq::DailyRewardData DailyRewardData;
    Dictionary<int, int> AvailableCharacters;  ///< plays left per character id
    List<int> UnlockedCharacters;              ///< characters open without their cups limit
    List<int> FreeUnlockedCharactersReceived;  ///< characters whose free play was granted
    vq::BonusData BonusData;
    Text GameVersion;  ///< version of the app that last started with this profile
    int GamesPlayedToAd = 0;
    int GamesPlayedToAdCasual = 0;
    int GamesPlayedToStrongAICasual = 0;
    vq::MonthlyEventData MonthlyEventData;
    int Wins = 0;
    int Cups = 0;
    int TournamentsWon = 0;
    int CurrentWinStreak = 0;
    int LongestWinStreak = 0;
    int WinStreak1vs1Blitz = 0;
    int AverageGameScore = 0;
    int AllGamesScore = 0;
    int HighestGameScore = 0;
    int BestMoveScore = 0;
    int GamesPlayed = 0;
    int Casual1VS1GamesPlayed = 0;
    int Casual1VS1Wins = 0;
    int WorldRanking = 0;
    int WeeklyRanking = 0;
    int MonthlyEventRanking = 0;
    int Level = 0;
    int BattleRoyale10MatchPlayed = 0;
    int BattleRoyale10MatchWon = 0;
    int BattleRoyale10Round1TopScore = 0;
    int BattleRoyale10Round2TopScore = 0;
    int BattleRoyale10Round3TopScore = 0;
    int BattleRoyale10Round4TopScore = 0;
    int BattleRoyale20MatchPlayed = 0;
    int BattleRoyale20MatchWon = 0;
    int BattleRoyale20Round1TopScore = 0;
    int BattleRoyale20Round2TopScore = 0;
    int BattleRoyale20Round3TopScore = 0;
    int BattleRoyale20Round4TopScore = 0;
    int BattleRoyale40MatchPlayed = 0;
    int BattleRoyale40MatchWon = 0;
    int BattleRoyale40Round1TopScore = 0;
    int BattleRoyale40Round2TopScore = 0;
    int BattleRoyale40Round3TopScore = 0;
    int BattleRoyale40Round4TopScore = 0;
    int BattleRoyale10WinInRow = 0;
    int BattleRoyale20WinInRow = 0;
    int BattleRoyale40WinInRow = 0;
    int EventsWonTotal = 0;
    int Tournament16Played = 0;
    int Tournament16Wins = 0;
    int Tournament16TopScore = 0;
    int Tournament32Played = 0;
    int Tournament32Wins = 0;
    int Tournament32TopScore = 0;
    List<TrophyRoomItem> TrophyRoomData;
    vq::DailyGamesData DailyGamesData;
    vq::TrakingEventsData TrakingEventsData;
    vq::WeekendPiggyData WeekendPiggyData;
    std::string AvatarImg;  ///< avatar resource of the selected character; memory only
    vq::TournamentData TournamentData;  ///< memory only
    std::shared_ptr<vq::LeaguesData> LeaguesData;
    std::shared_ptr<vq::DailyMissionsData> DailyMissionsData;
    std::shared_ptr<vq::DailyEventsData> DailyEventsData;
    // Stored after the fields above, so that files and cloud copies without them still read.
    bool IsVIP = false;                      ///< on bot records: shows the VIP frame of the player card
    platform::DateTime CoinDropPopupTime;    ///< next showing of the coin-drop popup

    /// Coins of a new profile.
    static constexpr int StartCoins = 300;
};

}  // namespace vq
