#pragma once
// Enumerations shared across the game; the values are stored in the profile and sent to peers.

#include <cstdint>

namespace vq {

enum class GameType : int32_t {
    OneVsOne = 0,
    Tournament = 1,
    DailyChallenge = 2,
    LocalGame = 3,
    Blitz = 4,
    FriendGame = 5,
    Tutorial = 6,
    PracticeMode = 7,
    OneVsOneCasual = 8,
    BattleRoyale = 9,
};

enum class DropType : int32_t {
    RedBomb = 0,
    BlackBomb = 1,
    PrizeX2 = 2,
    PrizeExtraBall = 3,
    RedLightning = 4,
    BlueLightning = 5,
    GreenTube = 6,
    PurpleTube = 7,
    YellowTube = 8,
    OrangeTube = 9,
    Multiplier = 10,
};

enum class DailyRewardChestState : int32_t { Inactive = 0, Active = 1, Collected = 2 };

enum class LeagueDivisions : int32_t {
    ChallengerI = 0,
    ChallengerII = 1,
    ChallengerIII = 2,
    MasterI = 3,
    MasterII = 4,
    MasterIII = 5,
    GrandMasterI = 6,
    GrandMasterII = 7,
    GrandMasterIII = 8,
    Champion = 9,
    GrandChampion = 10,
    UltimateChampion = 11,
};

enum class LeaguePosition : int32_t { Top = 0, Mid = 1, Bottom = 2 };

enum class DailyMissionsType : int32_t {
    Wins = 0,
    Points = 1,
    Characters = 2,
    ScoreMoreOpponent = 3,
    FriendMatch = 4,
    TestTube = 5,
    Tournament = 6,
    BlitzMatch = 7,
};

enum class DailyEventsType : int32_t {
    Tournament16 = 0,
    Tournament32 = 1,
    BattleRoyale20 = 2,
    BattleRoyale40 = 3,
    TournamentVIP = 4,
    BattleRoyaleVIP = 5,
};

enum class TrophyType : int32_t { Emblem = 0, Medal = 1, LegendaryTrophy = 2, EpicTrophy = 3, RareTrophy = 4 };

enum class MonthlyEventGameResult : int32_t { None = 0, Loose = 1, Win = 2, Miss = 3 };

/// Names of the first attack magic ids; the game passes magic ids 0-13 as plain integers.
enum class AttackMagic : int32_t { Earthquake = 0, HungryPiggy = 1, MakeItRain = 2, Block = 3 };

/// Names of the first special magic ids.
enum class SpecialMagic : int32_t { FallingBalls = 0, TwoExtra = 1, FiveWay = 2, OnePlusOne = 3 };

/// Names of the first lane themes; theme ids 0-6 are passed as plain integers.
enum class Themes : int32_t { Jungle = 0, Arcade = 1, Iseland = 2 };

enum class StickerType : int32_t { None = -1, Masterful = 0, Insane = 1, Super = 2, Awesome = 3, OnFire = 4, Amazing = 5 };

}  // namespace vq
