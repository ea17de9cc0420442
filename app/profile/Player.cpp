/*
 * Makes player records in two ways: from a name and a character for a new profile, and from
 * another record. The first starts with the in-class defaults, hands the character's part to
 * ApplyCharacter and then sets coins, lists and timers over them. The second names its members one
 * by one, so a field added to the class must also be added to that list, or copies will hold its
 * default instead of the source's value. Because the copy shares its lists with the source, an
 * element appended through one record shows up in the other.
 */
#include "app/profile/Player.h"

namespace vq {

// Whatever is not set here keeps its in-class default: Country, AvailableCharacters and
// TrophyRoomData stay absent, the league, mission and event pointers stay null, and
// SpecialMagicLimit stays 0 until a match limit is chosen.
Player::Player(std::string name, const Character& character) {
    Name = std::move(name);
    ApplyCharacter(character);
    Coins = StartCoins;
    // These four lists are empty rather than absent, so code can append to them at once. The
    // difference also reaches the file, where an absent list is written as null and an empty one
    // as a list of size 0.
    OwnedBalls = NewList<int>();
    OwnedEmotes = NewList<int>();
    UnlockedCharacters = NewList<int>();
    FreeUnlockedCharactersReceived = NewList<int>();
    // The clock is read once here, so the offsets below are all measured from the same instant.
    const platform::DateTime now = platform::DateTime::Now();
    // These times lie in the past from the start: with now at Monday 10:00, the two-day ones fall
    // on Saturday 10:00 and the five-hour ones on Monday 05:00.
    DailyChallengeTime = now.AddDays(-2);
    ClaimFreeCoinsTime = now.AddHours(-5);
    StoreBonus24HTime = now.AddDays(-2);
    StoreBonus3HTime = now.AddHours(-5);
    LuckyWheelTime = now.AddHours(-5);
    // The popup times lie ahead instead, so a new player does not meet them at once: from Monday
    // 10:00, 48 hours gives Wednesday 10:00, 96 hours Friday 10:00 and 120 hours Saturday 10:00.
    FreeCharactersEvery36hTime = now.AddHours(120);
    TryEventPopupTime = now.AddHours(48);
    ThreeAdsPopupTime = now.AddHours(96);
    CoinDropPopupTime = now.AddHours(96);
    WeekendPiggyData.Date = platform::DateTime::Today();
    WeekendPiggyData.GamesPlayed = 0;
}

// Member-wise: strings and value records are copied, every shared_ptr (lists, the map and the
// reference records) is shared.
Player::Player(const Player& p)
    : Name(p.Name), Country(p.Country), CharacterId(p.CharacterId), AttackMagicLimit(p.AttackMagicLimit),
      SpecialMagicLimit(p.SpecialMagicLimit), BlitzSpecialMagicLimit(p.BlitzSpecialMagicLimit),
      CommonSpecialMagicLimit(p.CommonSpecialMagicLimit), AttackMagicId(p.AttackMagicId), SpecialMagicId(p.SpecialMagicId),
      Coins(p.Coins), OwnedBalls(p.OwnedBalls), SelectedBallId(p.SelectedBallId), OwnedEmotes(p.OwnedEmotes),
      Version(p.Version), DailyChallengeTime(p.DailyChallengeTime), ClaimFreeCoinsTime(p.ClaimFreeCoinsTime),
      StoreBonus24HTime(p.StoreBonus24HTime), StoreBonus3HTime(p.StoreBonus3HTime), LuckyWheelTime(p.LuckyWheelTime),
      FreeCharactersEvery36hTime(p.FreeCharactersEvery36hTime), TryEventPopupTime(p.TryEventPopupTime),
      ThreeAdsPopupTime(p.ThreeAdsPopupTime), TicketsCount(p.TicketsCount), IsBlitzTutorialShowed(p.IsBlitzTutorialShowed),
      IsWinRateCorrectionActive(p.IsWinRateCorrectionActive), DailyRewardData(p.DailyRewardData),
      AvailableCharacters(p.AvailableCharacters), UnlockedCharacters(p.UnlockedCharacters),
      FreeUnlockedCharactersReceived(p.FreeUnlockedCharactersReceived), BonusData(p.BonusData),
      GameVersion(std::nullopt), GamesPlayedToAd(p.GamesPlayedToAd), GamesPlayedToAdCasual(p.GamesPlayedToAdCasual),
      GamesPlayedToStrongAICasual(p.GamesPlayedToStrongAICasual), MonthlyEventData(p.MonthlyEventData), Wins(p.Wins),
      Cups(p.Cups), TournamentsWon(p.TournamentsWon), CurrentWinStreak(p.CurrentWinStreak),
      LongestWinStreak(p.LongestWinStreak), WinStreak1vs1Blitz(p.WinStreak1vs1Blitz), AverageGameScore(p.AverageGameScore),
      AllGamesScore(p.AllGamesScore), HighestGameScore(p.HighestGameScore), BestMoveScore(p.BestMoveScore),
      GamesPlayed(p.GamesPlayed), Casual1VS1GamesPlayed(p.Casual1VS1GamesPlayed), Casual1VS1Wins(p.Casual1VS1Wins),
      WorldRanking(p.WorldRanking), WeeklyRanking(p.WeeklyRanking), MonthlyEventRanking(p.MonthlyEventRanking),
      Level(p.Level), BattleRoyale10MatchPlayed(p.BattleRoyale10MatchPlayed), BattleRoyale10MatchWon(p.BattleRoyale10MatchWon),
      BattleRoyale10Round1TopScore(p.BattleRoyale10Round1TopScore), BattleRoyale10Round2TopScore(p.BattleRoyale10Round2TopScore),
      BattleRoyale10Round3TopScore(p.BattleRoyale10Round3TopScore), BattleRoyale10Round4TopScore(p.BattleRoyale10Round4TopScore),
      BattleRoyale20MatchPlayed(p.BattleRoyale20MatchPlayed), BattleRoyale20MatchWon(p.BattleRoyale20MatchWon),
      BattleRoyale20Round1TopScore(p.BattleRoyale20Round1TopScore), BattleRoyale20Round2TopScore(p.BattleRoyale20Round2TopScore),
      BattleRoyale20Round3TopScore(p.BattleRoyale20Round3TopScore), BattleRoyale20Round4TopScore(p.BattleRoyale20Round4TopScore),
      BattleRoyale40MatchPlayed(p.BattleRoyale40MatchPlayed), BattleRoyale40MatchWon(p.BattleRoyale40MatchWon),
      BattleRoyale40Round1TopScore(p.BattleRoyale40Round1TopScore), BattleRoyale40Round2TopScore(p.BattleRoyale40Round2TopScore),
      BattleRoyale40Round3TopScore(p.BattleRoyale40Round3TopScore), BattleRoyale40Round4TopScore(p.BattleRoyale40Round4TopScore),
      BattleRoyale10WinInRow(p.BattleRoyale10WinInRow), BattleRoyale20WinInRow(p.BattleRoyale20WinInRow),
      BattleRoyale40WinInRow(p.BattleRoyale40WinInRow), EventsWonTotal(p.EventsWonTotal),
      Tournament16Played(p.Tournament16Played), Tournament16Wins(p.Tournament16Wins),
      Tournament16TopScore(p.Tournament16TopScore), Tournament32Played(p.Tournament32Played),
      Tournament32Wins(p.Tournament32Wins), Tournament32TopScore(p.Tournament32TopScore), TrophyRoomData(p.TrophyRoomData),
      DailyGamesData(p.DailyGamesData), TrakingEventsData(p.TrakingEventsData), WeekendPiggyData(p.WeekendPiggyData),
      AvatarImg(p.AvatarImg), TournamentData(), LeaguesData(p.LeaguesData), DailyMissionsData(p.DailyMissionsData),
      DailyEventsData(p.DailyEventsData), IsVIP(p.IsVIP), CoinDropPopupTime(p.CoinDropPopupTime) {}

// Overwrites just the character's part of the record; name, coins, lists and timers are untouched,
// so it also suits a record already in use.
void Player::ApplyCharacter(const Character& c) {
    CharacterId = c.Id();
    AttackMagicLimit = c.AttackMagicLimit();
    // Both limits are taken because the kind of match is not known here; SpecialMagicLimit still
    // holds its earlier value after a change of character.
    BlitzSpecialMagicLimit = c.BlitzSpecialMagicLimit();
    CommonSpecialMagicLimit = c.CommonSpecialMagicLimit();
    AttackMagicId = c.AttackMagicId();
    SpecialMagicId = c.SpecialMagicId();
    AvatarImg = c.AvatarImg();
}

}  // namespace vq
