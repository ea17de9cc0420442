// The profile's record classes as the game stores them: same names, same field order, the same
// split between value types (structs) and reference types (classes).
using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

[assembly: System.Reflection.AssemblyVersion("1.0.0.0")]

[Serializable] public enum TrophyType { Emblem = 0, Medal = 1, LegendaryTrophy = 2, EpicTrophy = 3, RareTrophy = 4 }
[Serializable] public enum LeaguePosition { Top = 0, Mid = 1, Bottom = 2 }
[Serializable] public enum LeagueDivisions { ChallengerI = 0, ChallengerII, ChallengerIII, MasterI, MasterII, MasterIII,
    GrandMasterI, GrandMasterII, GrandMasterIII, Champion, GrandChampion, UltimateChampion }
[Serializable] public enum DailyMissionsType { Wins = 0, Points, Characters, ScoreMoreOpponent, FriendMatch, TestTube, Tournament, BlitzMatch }
[Serializable] public enum DailyEventsType { Tournament16 = 0, Tournament32, BattleRoyale20, BattleRoyale40, TournamentVIP, BattleRoyaleVIP }
[Serializable] public enum MonthlyEventGameResult { None = 0, Loose = 1, Win = 2, Miss = 3 }

[Serializable] public struct DailyRewardData { public DateTime Time; public DateTime TimeRewardTaken; public int Day; public bool[] RewardTaken; }
[Serializable] public struct BonusData { public DateTime BonusCoinsTime; public DateTime BonusCupsTime; }
[Serializable] public struct MonthlyEventData {
    public DateTime Date; public List<MonthlyEventGameResult> MonthlyEventGameResults;
    public int TotalScoreGot, TotalScoreAIGot, GamesWon, EventsWon, CurrentTableId, CurrentScore, GamesToChangeAI;
    public string SeasonName;
}
[Serializable] public struct DailyGamesData { public DateTime Date; public int GamesPlayed, GamesWon, DaysPlayed; }
[Serializable] public struct TrakingEventsData { public List<int> UniqueEventsSendIDs; }
[Serializable] public struct WeekendPiggyData { public DateTime Date; public int GamesPlayed; }
[Serializable] public struct TournamentData {
    public int Group32HolderId, Group32HolderInsideId, Group16HolderId, Group16HolderInsideId, QuarterFinalsHolderId,
        QuarterFinalsHolderInsideId, SemiFinalsHolderId, SemiFinalsHolderInsideId;
    public bool IsWinTournamentRound, IsWinGroup32, IsWinGroup16, IsWinQuartetFinal, IsWinSemiFinal, IsBot, IsFirstMove;
    public int TournamentScore;
}
[Serializable] public struct TrophyRoomItem {
    public TrophyType TrophyType; public int Id, Count, CountToReceive; public bool IsAccumulative;
    public TrophyRoomItem(TrophyType type, int id, int count, bool accumulative, int countToReceive) {
        TrophyType = type; Id = id; Count = count; CountToReceive = countToReceive; IsAccumulative = accumulative;
    }
}
[Serializable] public struct LeaguePlayer {
    public string Name, Country; public int Cups, Id, AvatarId; public LeaguePosition LeaguePosition; public int TargetCups, UpdatePoint;
}
[Serializable] public class LeaguesData {
    public bool IsLeagueActive; public DateTime LeagueStartTime; public LeagueDivisions LeagueDivision; public List<LeaguePlayer> Players;
}
[Serializable] public class DailyMissionsData { public DateTime MissionsEndTime; public List<DailyMission> Missions; }
[Serializable] public class DailyMission {
    public DailyMissionsType MissionType; public bool IsFinished, IsPrizeTaken, IsActive; public int Prize, Limit, Progress;
    public string Name, Discription; public List<int> CharactersPlayed;
}
[Serializable] public class DailyEventsData { public DateTime EventsEndTime; public List<DailyEvent> Events; }
[Serializable] public class DailyEvent { public DailyEventsType EventType; public int PrizeCups, PrizeCoins, CupsNeeded; public string Name; }

[Serializable] public class Player {
    public string Name, Country;
    public int CharacterId, AttackMagicLimit, SpecialMagicLimit, BlitzSpecialMagicLimit, CommonSpecialMagicLimit,
        AttackMagicId, SpecialMagicId, Coins;
    public List<int> OwnedBalls; public int SelectedBallId; public List<int> OwnedEmotes; public uint Version;
    public DateTime DailyChallengeTime, ClaimFreeCoinsTime, StoreBonus24HTime, StoreBonus3HTime, LuckyWheelTime,
        FreeCharactersEvery36hTime, TryEventPopupTime, ThreeAdsPopupTime;
    public int TicketsCount; public bool IsBlitzTutorialShowed, IsWinRateCorrectionActive;
    public DailyRewardData DailyRewardData; public Dictionary<int, int> AvailableCharacters;
    public List<int> UnlockedCharacters, FreeUnlockedCharactersReceived; public BonusData BonusData; public string GameVersion;
    public int GamesPlayedToAd, GamesPlayedToAdCasual, GamesPlayedToStrongAICasual; public MonthlyEventData MonthlyEventData;
    public int Wins, Cups, TournamentsWon, CurrentWinStreak, LongestWinStreak, WinStreak1vs1Blitz, AverageGameScore,
        AllGamesScore, HighestGameScore, BestMoveScore, GamesPlayed, Casual1VS1GamesPlayed, Casual1VS1Wins, WorldRanking,
        WeeklyRanking, MonthlyEventRanking, Level;
    public int BattleRoyale10MatchPlayed, BattleRoyale10MatchWon, BattleRoyale10Round1TopScore, BattleRoyale10Round2TopScore,
        BattleRoyale10Round3TopScore, BattleRoyale10Round4TopScore;
    public int BattleRoyale20MatchPlayed, BattleRoyale20MatchWon, BattleRoyale20Round1TopScore, BattleRoyale20Round2TopScore,
        BattleRoyale20Round3TopScore, BattleRoyale20Round4TopScore;
    public int BattleRoyale40MatchPlayed, BattleRoyale40MatchWon, BattleRoyale40Round1TopScore, BattleRoyale40Round2TopScore,
        BattleRoyale40Round3TopScore, BattleRoyale40Round4TopScore;
    public int BattleRoyale10WinInRow, BattleRoyale20WinInRow, BattleRoyale40WinInRow, EventsWonTotal;
    public int Tournament16Played, Tournament16Wins, Tournament16TopScore, Tournament32Played, Tournament32Wins, Tournament32TopScore;
    public List<TrophyRoomItem> TrophyRoomData;
    public DailyGamesData DailyGamesData; public TrakingEventsData TrakingEventsData; public WeekendPiggyData WeekendPiggyData;
    [NonSerialized] public object AvatarImg;
    [NonSerialized] public TournamentData TournamentData;
    public LeaguesData LeaguesData; public DailyMissionsData DailyMissionsData; public DailyEventsData DailyEventsData;
    [OptionalField] public bool IsVIP;
    [OptionalField] public DateTime CoinDropPopupTime;
}
