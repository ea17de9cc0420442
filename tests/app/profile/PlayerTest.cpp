/*
 * Checks the profile records in memory: building one from a name and a character, copying it,
 * applying another character, and deriving tournament and public records from it. Collections sit
 * behind shared pointers, so the tests keep null apart from empty and a shared list apart from an
 * equal one. Canonical turns whole records into JSON where they are compared field by field. Local
 * time is fixed at 9 March 2024, 14:30:15.123, so timers can be compared exactly.
 */
#include "ProfileTestSupport.h"
#include "app/profile/PublicProfile.h"
#include "app/profile/Tournament.h"

using namespace vq;
using platform::DateTime;
using platform::DateTimeKind;

namespace {

class PlayerTest : public FixedTimeTest {};

TEST_F(PlayerTest, ANewProfileStartsWithTheCharacterCoinsAndTimers) {
    Player p("Player12345", SampleCharacter(2));
    const DateTime now(2024, 3, 9, 14, 30, 15, 123, DateTimeKind::Local);
    EXPECT_EQ(p.Name, "Player12345");
    EXPECT_EQ(p.CharacterId, 2);
    // The sample character's limits follow from its id: 2 gives 102 here, and 9 gives 109 in the
    // ApplyCharacter test.
    EXPECT_EQ(p.AttackMagicLimit, 102);
    EXPECT_EQ(p.CommonSpecialMagicLimit, 82);
    EXPECT_EQ(p.BlitzSpecialMagicLimit, 52);
    EXPECT_EQ(p.AttackMagicId, 2);
    EXPECT_EQ(p.SpecialMagicId, 3);
    EXPECT_EQ(p.SpecialMagicLimit, 0);
    EXPECT_EQ(p.AvatarImg, "Avatars/2");
    EXPECT_EQ(p.Coins, 300);
    EXPECT_EQ(p.Level, 0);
    // These four lists are allocated but empty, so they can be appended to at once. The
    // collections checked after the loop start as null and need allocating first.
    for (const List<int>* l : {&p.OwnedBalls, &p.OwnedEmotes, &p.UnlockedCharacters, &p.FreeUnlockedCharactersReceived}) {
        ASSERT_TRUE(*l);
        EXPECT_TRUE((*l)->empty());
    }
    EXPECT_FALSE(p.TrophyRoomData);
    EXPECT_FALSE(p.DailyRewardData.RewardTaken);
    EXPECT_FALSE(p.AvailableCharacters);
    EXPECT_FALSE(p.LeaguesData || p.DailyMissionsData || p.DailyEventsData);
    EXPECT_FALSE(p.MonthlyEventData.MonthlyEventGameResults);
    EXPECT_FALSE(p.TrakingEventsData.UniqueEventsSendIDs);
    // Timers are stored as offsets from now, some behind it and some ahead: AddDays(-2) gives 7
    // March 14:30:15.123 and AddHours(120) gives 14 March at the same time of day.
    const std::pair<DateTime, DateTime> timers[] = {
        {p.DailyChallengeTime, now.AddDays(-2)},        {p.ClaimFreeCoinsTime, now.AddHours(-5)},
        {p.StoreBonus24HTime, now.AddDays(-2)},         {p.StoreBonus3HTime, now.AddHours(-5)},
        {p.LuckyWheelTime, now.AddHours(-5)},           {p.FreeCharactersEvery36hTime, now.AddHours(120)},
        {p.TryEventPopupTime, now.AddHours(48)},        {p.ThreeAdsPopupTime, now.AddHours(96)},
        {p.CoinDropPopupTime, now.AddHours(96)},
    };
    for (const auto& [actual, expected] : timers) {
        EXPECT_EQ(actual, expected);
        EXPECT_EQ(actual.Kind(), DateTimeKind::Local);
    }
    // Unlike the timers this holds the date alone, at midnight.
    EXPECT_EQ(p.WeekendPiggyData.Date, DateTime(2024, 3, 9));
    EXPECT_EQ(p.WeekendPiggyData.GamesPlayed, 0);
    EXPECT_FALSE(p.IsVIP);
    EXPECT_EQ(p.Version, 0u);
}

TEST_F(PlayerTest, ACopySharesCollectionsAndReferenceRecordsButNotValues) {
    Player original("Me", SampleCharacter(1));
    // The collections and records that start as null are allocated before copying. Two null
    // pointers compare equal, so without this the sharing checks below would pass and prove
    // nothing.
    original.DailyRewardData.RewardTaken = NewList<bool>({false, false});
    original.AvailableCharacters = NewDictionary<int, int>();
    original.TrophyRoomData = NewList<TrophyRoomItem>();
    original.LeaguesData = std::make_shared<LeaguesData>();
    original.DailyMissionsData = std::make_shared<DailyMissionsData>();
    original.DailyEventsData = std::make_shared<DailyEventsData>();
    original.MonthlyEventData.MonthlyEventGameResults = NewList<MonthlyEventGameResult>();
    original.TrakingEventsData.UniqueEventsSendIDs = NewList<int>();
    // The version text and tournament data get values other than their defaults, so that their
    // reset in the copy can be seen.
    original.GameVersion = "v1";
    original.TournamentData.IsBot = true;
    original.TournamentData.TournamentScore = 40;
    original.DailyRewardData.Day = 3;
    original.Cups = 77;

    Player copy(original);
    copy.Name = "Player2";
    EXPECT_EQ(original.Name, "Me");
    // A change made through the copy reaches the original. Code that needs an independent profile
    // must allocate new collections after copying.
    copy.OwnedBalls->push_back(5);
    EXPECT_EQ(*original.OwnedBalls, std::vector<int>{5});  // the same list
    copy.DailyRewardData.Day = 6;
    EXPECT_EQ(original.DailyRewardData.Day, 3);  // value record copied ...
    (*copy.DailyRewardData.RewardTaken)[1] = true;
    EXPECT_TRUE((*original.DailyRewardData.RewardTaken)[1]);  // ... but its array shared
    EXPECT_EQ(copy.OwnedEmotes, original.OwnedEmotes);
    EXPECT_EQ(copy.AvailableCharacters, original.AvailableCharacters);
    EXPECT_EQ(copy.UnlockedCharacters, original.UnlockedCharacters);
    EXPECT_EQ(copy.FreeUnlockedCharactersReceived, original.FreeUnlockedCharactersReceived);
    EXPECT_EQ(copy.TrophyRoomData, original.TrophyRoomData);
    EXPECT_EQ(copy.MonthlyEventData.MonthlyEventGameResults, original.MonthlyEventData.MonthlyEventGameResults);
    EXPECT_EQ(copy.TrakingEventsData.UniqueEventsSendIDs, original.TrakingEventsData.UniqueEventsSendIDs);
    EXPECT_EQ(copy.LeaguesData, original.LeaguesData);
    EXPECT_EQ(copy.DailyMissionsData, original.DailyMissionsData);
    EXPECT_EQ(copy.DailyEventsData, original.DailyEventsData);
    EXPECT_FALSE(copy.GameVersion);
    EXPECT_EQ(copy.TournamentData, TournamentData{});
    EXPECT_EQ(copy.AvatarImg, original.AvatarImg);

    // Every stored field but the version text is copied.
    Player again(original);
    // A fresh copy is compared because the earlier one has had its Name and Day changed.
    // TournamentData differs here too, yet the results are equal once GameVersion is erased, so
    // Canonical leaves it out.
    nlohmann::json a = Canonical(again), b = Canonical(original);
    b.erase("GameVersion");
    a.erase("GameVersion");
    EXPECT_EQ(a, b);
}

TEST_F(PlayerTest, ApplyCharacterLeavesTheMatchLimitAlone) {
    Player p;
    // The limit is set to a value the character does not supply, so an overwrite by ApplyCharacter
    // would show.
    p.SpecialMagicLimit = 12;
    p.ApplyCharacter(SampleCharacter(9));
    EXPECT_EQ(p.SpecialMagicLimit, 12);
    EXPECT_EQ(p.CharacterId, 9);
    EXPECT_EQ(p.AttackMagicLimit, 109);
    EXPECT_EQ(p.AvatarImg, "Avatars/9");
    p.SetAvatarImg("other");
    EXPECT_EQ(p.AvatarImg, "other");
}

TEST_F(PlayerTest, TournamentAndPublicProfileRecords) {
    Tournament t(16, true);
    EXPECT_FALSE(t.IsActive);
    EXPECT_EQ(t.Round, 0);
    EXPECT_EQ(t.PlayersCount, 16);
    EXPECT_TRUE(t.IsVIP);
    ASSERT_TRUE(t.Players && t.Opponent);
    EXPECT_TRUE(t.Players->empty());
    // The opponent is a default-built player and not null. It is a separate object, so the
    // comparison goes by content and not by pointer.
    EXPECT_EQ(Canonical(*t.Opponent), Canonical(Player()));

    Player p("Pub", SampleCharacter(4));
    p.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::Medal, 1, 2, false, 1)});
    p.Wins = 5;
    p.BattleRoyale40MatchWon = 2;
    // The public record takes the player's list pointer, so later changes to the trophies show
    // through both.
    PublicProfile pub(p);
    EXPECT_EQ(pub.Name, "Pub");
    EXPECT_EQ(pub.CharacterId, 4);
    EXPECT_EQ(pub.Wins, 5);
    EXPECT_EQ(pub.BattleRoyale40MatchWon, 2);
    EXPECT_EQ(pub.TrophyRoomData, p.TrophyRoomData);  // the same list
}

}  // namespace
