/*
 * Lets one field list per record serve different visitors, by handing over each field's name
 * together with a reference to the field. Record and EnumName are looked up by type at compile
 * time, and the two concepts tell a visitor which types have an entry. A nested record reaches the
 * visitor as a single field, so going deeper means calling that record's own Visit. MembersOf, for
 * instance, visits a default-constructed sample just to collect names and declared types. The
 * strings and their order are stored data, so changing them changes the stored form.
 */
#pragma once
// The stored shape of the profile's records: for each record its stored name, whether it is a
// value record (stored inline) or a reference record, and its fields in stored order. The file
// and JSON forms walk the same lists, so both keep one order. A visitor offers Field(name, field)
// for every field type and Array(name, flags) for the reward flags (a plain array, not a list).

#include "app/profile/Player.h"
#include "app/profile/PublicProfile.h"
#include "app/records/Enums.h"

namespace vq {

// Declared but not defined, so a type without a specialisation fails to compile when its Name or
// Visit is used directly. A new record needs its specialisation before the first use that depends
// on it, and an entry in IsAccepted if profile files are to hold it.
template <class T>
struct Record;

// Left undefined for the same reason as Record: an enumeration that is not listed below has no
// stored name.
template <class T>
struct EnumName;
// The text is the stored class name and is independent of the C++ identifier. Element appends the
// library name to it, and IsAccepted compares against it, so a file holding a former name would no
// longer be accepted after a change here.
template <> struct EnumName<TrophyType> { static constexpr const char* Name = "TrophyType"; };
template <> struct EnumName<LeaguePosition> { static constexpr const char* Name = "LeaguePosition"; };
template <> struct EnumName<LeagueDivisions> { static constexpr const char* Name = "LeagueDivisions"; };
template <> struct EnumName<DailyMissionsType> { static constexpr const char* Name = "DailyMissionsType"; };
template <> struct EnumName<DailyEventsType> { static constexpr const char* Name = "DailyEventsType"; };
template <> struct EnumName<MonthlyEventGameResult> { static constexpr const char* Name = "MonthlyEventGameResult"; };

// For a type without a specialisation, naming the member of an incomplete type makes the
// requirement false instead of stopping the build. Overloads can therefore use the concept to
// choose.
template <class E>
concept StoredEnum = requires { EnumName<E>::Name; };
// Plain types such as int and bool satisfy neither concept, so MemberTypeList takes them through
// its own overloads, while records and enumerations share the constrained one.
template <class R>
concept StoredRecord = requires { Record<R>::Name; };

// MembersOf turns this list into four pairs in the order below; the last is declared as a
// primitive array of Boolean, because it comes in through Array.
template <>
struct Record<DailyRewardData> {
    static constexpr const char* Name = "DailyRewardData";
    static constexpr bool IsValue = true;
    // Both parameters are deduced. R may be const, as when MembersOf passes a const sample, or
    // mutable for a visitor that fills the record, so one list can serve reading and writing.
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("Time", r.Time);
        v.Field("TimeRewardTaken", r.TimeRewardTaken);
        v.Field("Day", r.Day);
        // Array keeps the flags apart from the lists. Through Field they would be taken for a
        // generic list, and Element has no form for bool, so MemberTypeList would not compile. New
        // profiles hold seven flags; a null pointer makes CompleteOlderProfile reset the whole
        // daily reward.
        v.Array("RewardTaken", r.RewardTaken);
    }
};

// As a value record it is part of its owner and has no null state; the same goes for the other
// records with IsValue set to true.
template <>
struct Record<BonusData> {
    static constexpr const char* Name = "BonusData";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("BonusCoinsTime", r.BonusCoinsTime);
        v.Field("BonusCupsTime", r.BonusCupsTime);
    }
};

template <>
struct Record<MonthlyEventData> {
    static constexpr const char* Name = "MonthlyEventData";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("Date", r.Date);
        // A list of enumeration values. Its stored type name is built from the EnumName entry, so
        // the element name there and the list name accepted by IsAccepted change together.
        v.Field("MonthlyEventGameResults", r.MonthlyEventGameResults);
        v.Field("TotalScoreGot", r.TotalScoreGot);
        v.Field("TotalScoreAIGot", r.TotalScoreAIGot);
        v.Field("GamesWon", r.GamesWon);
        v.Field("EventsWon", r.EventsWon);
        v.Field("CurrentTableId", r.CurrentTableId);
        v.Field("CurrentScore", r.CurrentScore);
        v.Field("GamesToChangeAI", r.GamesToChangeAI);
        v.Field("SeasonName", r.SeasonName);
    }
};

template <>
struct Record<DailyGamesData> {
    static constexpr const char* Name = "DailyGamesData";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("Date", r.Date);
        v.Field("GamesPlayed", r.GamesPlayed);
        v.Field("GamesWon", r.GamesWon);
        v.Field("DaysPlayed", r.DaysPlayed);
    }
};

template <>
struct Record<TrakingEventsData> {
    // This exact spelling is the stored class name, and IsAccepted looks for it letter by letter.
    static constexpr const char* Name = "TrakingEventsData";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("UniqueEventsSendIDs", r.UniqueEventsSendIDs);
    }
};

template <>
struct Record<WeekendPiggyData> {
    static constexpr const char* Name = "WeekendPiggyData";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("Date", r.Date);
        v.Field("GamesPlayed", r.GamesPlayed);
    }
};

// Used by the trophy lists of both Player and PublicProfile, so a change to these fields alters
// the private and the public form at once.
template <>
struct Record<TrophyRoomItem> {
    static constexpr const char* Name = "TrophyRoomItem";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        // The same word serves twice: here it is the member name, while EnumName supplies the
        // class name under which MemberTypeList declares the value.
        v.Field("TrophyType", r.TrophyType);
        v.Field("Id", r.Id);
        v.Field("Count", r.Count);
        v.Field("CountToReceive", r.CountToReceive);
        v.Field("IsAccumulative", r.IsAccumulative);
    }
};

template <>
struct Record<LeaguePlayer> {
    static constexpr const char* Name = "LeaguePlayer";
    static constexpr bool IsValue = true;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        // This is the league player's own name field, unrelated to the static Name above, which
        // names the record.
        v.Field("Name", r.Name);
        v.Field("Country", r.Country);
        v.Field("Cups", r.Cups);
        v.Field("Id", r.Id);
        v.Field("AvatarId", r.AvatarId);
        v.Field("LeaguePosition", r.LeaguePosition);
        v.Field("TargetCups", r.TargetCups);
        v.Field("UpdatePoint", r.UpdatePoint);
    }
};

template <>
struct Record<LeaguesData> {
    static constexpr const char* Name = "LeaguesData";
    // A reference record is stored as an object of its own instead of inline in its owner.
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("IsLeagueActive", r.IsLeagueActive);
        v.Field("LeagueStartTime", r.LeagueStartTime);
        v.Field("LeagueDivision", r.LeagueDivision);
        // The elements are value records, unlike the missions and events below, whose lists hold
        // shared pointers.
        v.Field("Players", r.Players);
    }
};

template <>
struct Record<DailyMissionsData> {
    static constexpr const char* Name = "DailyMissionsData";
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("MissionsEndTime", r.MissionsEndTime);
        // The list holds shared pointers, but Element for a pointer inherits from Element for the
        // record, so the stored list name mentions DailyMission just as a list of plain values
        // would.
        v.Field("Missions", r.Missions);
    }
};

template <>
struct Record<DailyMission> {
    static constexpr const char* Name = "DailyMission";
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("MissionType", r.MissionType);
        v.Field("IsFinished", r.IsFinished);
        v.Field("IsPrizeTaken", r.IsPrizeTaken);
        v.Field("IsActive", r.IsActive);
        v.Field("Prize", r.Prize);
        v.Field("Limit", r.Limit);
        v.Field("Progress", r.Progress);
        v.Field("Name", r.Name);
        // The member name is stored exactly as spelt here, so it has to stay the same for stored
        // profiles to match.
        v.Field("Discription", r.Discription);
        v.Field("CharactersPlayed", r.CharactersPlayed);
    }
};

template <>
struct Record<DailyEventsData> {
    static constexpr const char* Name = "DailyEventsData";
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        v.Field("EventsEndTime", r.EventsEndTime);
        // Works like Missions: shared pointers in memory, DailyEvent as the element name in the
        // stored list type.
        v.Field("Events", r.Events);
    }
};

template <>
struct Record<DailyEvent> {
    static constexpr const char* Name = "DailyEvent";
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& r) {
        // The member is called EventType, but its declared class is DailyEventsType, taken from
        // the type of the field and not from this string.
        v.Field("EventType", r.EventType);
        v.Field("PrizeCups", r.PrizeCups);
        v.Field("PrizeCoins", r.PrizeCoins);
        v.Field("CupsNeeded", r.CupsNeeded);
        v.Field("Name", r.Name);
    }
};

// The root record, from which the other records of the profile file are reached. A field added to
// Player is neither stored nor read until it is listed here, and its place in the list is its
// place in the stored form.
template <>
struct Record<Player> {
    static constexpr const char* Name = "Player";
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& p) {
        v.Field("Name", p.Name);
        v.Field("Country", p.Country);
        v.Field("CharacterId", p.CharacterId);
        v.Field("AttackMagicLimit", p.AttackMagicLimit);
        v.Field("SpecialMagicLimit", p.SpecialMagicLimit);
        v.Field("BlitzSpecialMagicLimit", p.BlitzSpecialMagicLimit);
        v.Field("CommonSpecialMagicLimit", p.CommonSpecialMagicLimit);
        v.Field("AttackMagicId", p.AttackMagicId);
        v.Field("SpecialMagicId", p.SpecialMagicId);
        v.Field("Coins", p.Coins);
        v.Field("OwnedBalls", p.OwnedBalls);
        v.Field("SelectedBallId", p.SelectedBallId);
        v.Field("OwnedEmotes", p.OwnedEmotes);
        // SaveProfileData raises this before writing, so each save, even a failed one, uses up a
        // number.
        v.Field("Version", p.Version);
        v.Field("DailyChallengeTime", p.DailyChallengeTime);
        v.Field("ClaimFreeCoinsTime", p.ClaimFreeCoinsTime);
        v.Field("StoreBonus24HTime", p.StoreBonus24HTime);
        v.Field("StoreBonus3HTime", p.StoreBonus3HTime);
        v.Field("LuckyWheelTime", p.LuckyWheelTime);
        v.Field("FreeCharactersEvery36hTime", p.FreeCharactersEvery36hTime);
        v.Field("TryEventPopupTime", p.TryEventPopupTime);
        v.Field("ThreeAdsPopupTime", p.ThreeAdsPopupTime);
        v.Field("TicketsCount", p.TicketsCount);
        v.Field("IsBlitzTutorialShowed", p.IsBlitzTutorialShowed);
        v.Field("IsWinRateCorrectionActive", p.IsWinRateCorrectionActive);
        // The visitor receives the whole nested record. MemberTypeList only notes its class and
        // does not descend; the four inner fields are listed when MembersOf is asked for
        // DailyRewardData itself.
        v.Field("DailyRewardData", p.DailyRewardData);
        // Maps a character id to its plays. CompleteOlderProfile adds absent ids with 0 and leaves
        // the entries already there alone.
        v.Field("AvailableCharacters", p.AvailableCharacters);
        v.Field("UnlockedCharacters", p.UnlockedCharacters);
        // Null and empty differ here: null makes CompleteOlderProfile credit the free plays earned
        // by cups, while an empty list means that was done and nothing was due. A visitor that
        // merged the two would cause plays to be credited again or not at all.
        v.Field("FreeUnlockedCharactersReceived", p.FreeUnlockedCharactersReceived);
        v.Field("BonusData", p.BonusData);
        v.Field("GameVersion", p.GameVersion);
        v.Field("GamesPlayedToAd", p.GamesPlayedToAd);
        v.Field("GamesPlayedToAdCasual", p.GamesPlayedToAdCasual);
        v.Field("GamesPlayedToStrongAICasual", p.GamesPlayedToStrongAICasual);
        v.Field("MonthlyEventData", p.MonthlyEventData);
        v.Field("Wins", p.Wins);
        v.Field("Cups", p.Cups);
        v.Field("TournamentsWon", p.TournamentsWon);
        v.Field("CurrentWinStreak", p.CurrentWinStreak);
        v.Field("LongestWinStreak", p.LongestWinStreak);
        v.Field("WinStreak1vs1Blitz", p.WinStreak1vs1Blitz);
        v.Field("AverageGameScore", p.AverageGameScore);
        v.Field("AllGamesScore", p.AllGamesScore);
        v.Field("HighestGameScore", p.HighestGameScore);
        v.Field("BestMoveScore", p.BestMoveScore);
        v.Field("GamesPlayed", p.GamesPlayed);
        v.Field("Casual1VS1GamesPlayed", p.Casual1VS1GamesPlayed);
        v.Field("Casual1VS1Wins", p.Casual1VS1Wins);
        v.Field("WorldRanking", p.WorldRanking);
        v.Field("WeeklyRanking", p.WeeklyRanking);
        v.Field("MonthlyEventRanking", p.MonthlyEventRanking);
        v.Field("Level", p.Level);
        v.Field("BattleRoyale10MatchPlayed", p.BattleRoyale10MatchPlayed);
        v.Field("BattleRoyale10MatchWon", p.BattleRoyale10MatchWon);
        v.Field("BattleRoyale10Round1TopScore", p.BattleRoyale10Round1TopScore);
        v.Field("BattleRoyale10Round2TopScore", p.BattleRoyale10Round2TopScore);
        v.Field("BattleRoyale10Round3TopScore", p.BattleRoyale10Round3TopScore);
        v.Field("BattleRoyale10Round4TopScore", p.BattleRoyale10Round4TopScore);
        v.Field("BattleRoyale20MatchPlayed", p.BattleRoyale20MatchPlayed);
        v.Field("BattleRoyale20MatchWon", p.BattleRoyale20MatchWon);
        v.Field("BattleRoyale20Round1TopScore", p.BattleRoyale20Round1TopScore);
        v.Field("BattleRoyale20Round2TopScore", p.BattleRoyale20Round2TopScore);
        v.Field("BattleRoyale20Round3TopScore", p.BattleRoyale20Round3TopScore);
        v.Field("BattleRoyale20Round4TopScore", p.BattleRoyale20Round4TopScore);
        v.Field("BattleRoyale40MatchPlayed", p.BattleRoyale40MatchPlayed);
        v.Field("BattleRoyale40MatchWon", p.BattleRoyale40MatchWon);
        v.Field("BattleRoyale40Round1TopScore", p.BattleRoyale40Round1TopScore);
        v.Field("BattleRoyale40Round2TopScore", p.BattleRoyale40Round2TopScore);
        v.Field("BattleRoyale40Round3TopScore", p.BattleRoyale40Round3TopScore);
        v.Field("BattleRoyale40Round4TopScore", p.BattleRoyale40Round4TopScore);
        v.Field("BattleRoyale10WinInRow", p.BattleRoyale10WinInRow);
        v.Field("BattleRoyale20WinInRow", p.BattleRoyale20WinInRow);
        v.Field("BattleRoyale40WinInRow", p.BattleRoyale40WinInRow);
        v.Field("EventsWonTotal", p.EventsWonTotal);
        v.Field("Tournament16Played", p.Tournament16Played);
        v.Field("Tournament16Wins", p.Tournament16Wins);
        v.Field("Tournament16TopScore", p.Tournament16TopScore);
        v.Field("Tournament32Played", p.Tournament32Played);
        v.Field("Tournament32Wins", p.Tournament32Wins);
        v.Field("Tournament32TopScore", p.Tournament32TopScore);
        // A null list is refilled from the trophy table by CompleteOlderProfile; an empty one is
        // left as it is.
        v.Field("TrophyRoomData", p.TrophyRoomData);
        v.Field("DailyGamesData", p.DailyGamesData);
        v.Field("TrakingEventsData", p.TrakingEventsData);
        v.Field("WeekendPiggyData", p.WeekendPiggyData);
        // From here three reference records follow the value records above, so the visitor meets
        // both kinds within one list.
        v.Field("LeaguesData", p.LeaguesData);
        v.Field("DailyMissionsData", p.DailyMissionsData);
        v.Field("DailyEventsData", p.DailyEventsData);
        v.Field("IsVIP", p.IsVIP);
        // Order follows the stored form and not the subject, which is why this time stands apart
        // from the other popup times.
        v.Field("CoinDropPopupTime", p.CoinDropPopupTime);
    }
};

// Its class name is not among those IsAccepted knows, so a profile file cannot hold this record;
// PlayerJson gives it its JSON form. Each name listed here also occurs in the Player list, but the
// two lists are separate: a new public statistic needs an entry here as well as a member and an
// initialiser in PublicProfile.
template <>
struct Record<PublicProfile> {
    static constexpr const char* Name = "PublicProfile";
    static constexpr bool IsValue = false;
    template <class V, class R>
    static void Visit(V& v, R& p) {
        v.Field("Name", p.Name);
        v.Field("Country", p.Country);
        v.Field("CharacterId", p.CharacterId);
        v.Field("Wins", p.Wins);
        v.Field("Cups", p.Cups);
        v.Field("TournamentsWon", p.TournamentsWon);
        v.Field("CurrentWinStreak", p.CurrentWinStreak);
        v.Field("LongestWinStreak", p.LongestWinStreak);
        v.Field("AllGamesScore", p.AllGamesScore);
        v.Field("HighestGameScore", p.HighestGameScore);
        v.Field("BestMoveScore", p.BestMoveScore);
        v.Field("GamesPlayed", p.GamesPlayed);
        v.Field("Level", p.Level);
        v.Field("BattleRoyale10MatchWon", p.BattleRoyale10MatchWon);
        v.Field("BattleRoyale20MatchWon", p.BattleRoyale20MatchWon);
        v.Field("BattleRoyale40MatchWon", p.BattleRoyale40MatchWon);
        v.Field("EventsWonTotal", p.EventsWonTotal);
        // The field is the list shared with the Player it was built from, so a visitor that
        // changed items through it would change the player's trophies too.
        v.Field("TrophyRoomData", p.TrophyRoomData);
    }
};

}  // namespace vq
