/*
 * Checks the JSON text form of a full profile and of the smaller public profile, in both
 * directions. A profile read from a binary fixture goes to text, back to a record and to text
 * again, so equal texts stand for equal stored fields. Key order and member counts are pinned too,
 * and malformed text must surface as JsonError.
 */
#include "ProfileTestSupport.h"
#include "app/profile/PlayerFile.h"
#include "app/profile/PublicProfile.h"
#include "platform/json/JsonError.h"

using namespace vq;
using platform::DateTime;
using platform::DateTimeKind;
using platform::json::JsonError;

namespace {

class PlayerJsonTest : public FixedTimeTest {};

TEST_F(PlayerJsonTest, TheCloudCopyRoundTripsEveryStoredField) {
    auto full = PlayerFile::Read(ReadBytes(FixtureDir() / "full.bin"));
    std::string text = PlayerJson::ToJson(*full);
    auto back = PlayerJson::PlayerFromJson(text);
    EXPECT_EQ(PlayerJson::ToJson(*back), text);
    // The three times carry three different kinds, so a conversion that turned them all into one
    // kind would fail at least two of these checks.
    EXPECT_EQ(back->DailyChallengeTime.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(back->ClaimFreeCoinsTime.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(back->LuckyWheelTime.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back->Version, 4294967295u);
    // Members come in stored order; the memory-only ones are left out.
    nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    // Only ordered_json can show the order: the plain json type sorts its keys, so its first and
    // last would be alphabetical.
    ASSERT_EQ(ordered.size(), 89u);
    EXPECT_EQ(ordered.begin().key(), "Name");
    EXPECT_EQ(std::prev(ordered.end()).key(), "CoinDropPopupTime");
    EXPECT_FALSE(ordered.contains("AvatarImg"));
    EXPECT_FALSE(ordered.contains("TournamentData"));
    // The int keys of the map become strings, as JSON object keys must, hence "5" and not 5.
    EXPECT_EQ(ordered["AvailableCharacters"].begin().key(), "5");
}

TEST_F(PlayerJsonTest, MissingMembersKeepDefaultsAndTypeNamesAreNotActedOn) {
    auto p = PlayerJson::PlayerFromJson(
        R"({"$type":"System.Diagnostics.Process, System","Name":"A","LeaguesData":{"$type":"Gadget","Players":null},)"
        R"("OwnedBalls":[3,4],"AvailableCharacters":{"0":2,"13":0},"Unknown":[1,2]})");
    EXPECT_EQ(p->Name, "A");
    EXPECT_EQ(*p->OwnedBalls, (std::vector<int>{3, 4}));
    ASSERT_TRUE(p->LeaguesData);
    EXPECT_FALSE(p->LeaguesData->Players);
    EXPECT_EQ(p->AvailableCharacters->at(13), 0);
    // An absent collection stays null and does not become an empty list, so users of a parsed
    // profile must test it before dereferencing.
    EXPECT_FALSE(p->OwnedEmotes);
    EXPECT_FALSE(p->IsVIP);
    EXPECT_EQ(p->CoinDropPopupTime, DateTime::MinValue());
}

TEST_F(PlayerJsonTest, MalformedCloudCopiesAreErrors) {
    // Most entries are valid JSON with one value of the wrong type or range; the last is cut off
    // in mid-object. The key "01x" begins with digits, so a number parser that stops at the first
    // other character would wrongly take it as 1.
    const char* bad[] = {
        R"({"Coins":"300"})",
        R"({"Version":-1})",
        R"({"OwnedBalls":{}})",
        R"({"AvailableCharacters":{"x":1}})",
        R"({"AvailableCharacters":{"01x":1}})",
        R"({"DailyRewardData":{"RewardTaken":[1]}})",
        R"({"LuckyWheelTime":"soon"})",
        R"({"TrophyRoomData":[{"Count":true}]})",
        R"({"DailyMissionsData":{"Missions":[7]}})",
        R"([])",
        R"({"Name":)",
    };
    for (const char* text : bad) EXPECT_THROW(PlayerJson::PlayerFromJson(text), JsonError) << text;
}

TEST_F(PlayerJsonTest, PublicProfilesKeepTheirOrderAndArePeerChecked) {
    Player p("Star", SampleCharacter(7));
    p.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem(TrophyType::RareTrophy, 12, 1, false, 1)});
    p.EventsWonTotal = 4;
    std::string text = PlayerJson::ToJson(PublicProfile(p));
    nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(ordered.size(), 18u);
    EXPECT_EQ(ordered.begin().key(), "Name");
    EXPECT_EQ(std::prev(ordered.end()).key(), "TrophyRoomData");
    PublicProfile back = PlayerJson::PublicProfileFromJson(text);
    EXPECT_EQ(back.Name, "Star");
    EXPECT_EQ(back.CharacterId, 7);
    EXPECT_EQ(back.EventsWonTotal, 4);
    ASSERT_EQ(back.TrophyRoomData->size(), 1u);
    EXPECT_EQ((*back.TrophyRoomData)[0].Id, 12);

    // The first pass adds no comma, which gives 101 empty trophies in a well-formed array: the
    // refusal can only come from the content, not from the syntax.
    std::string manyTrophies = R"({"TrophyRoomData":[)";
    for (int i = 0; i < 101; ++i) manyTrophies += std::string(i ? "," : "") + "{}";
    manyTrophies += "]}";
    // 1e3 equals the whole number 1000, but the exponent makes the JSON parser treat it as
    // floating point, which an integer member refuses.
    const std::string bad[] = {R"({"CharacterId":14})", R"({"CharacterId":-3})", manyTrophies,
                               R"({"Name":")" + std::string(300, 'n') + "\"}", R"({"Wins":1e3})"};
    for (const std::string& t : bad) EXPECT_THROW(PlayerJson::PublicProfileFromJson(t), JsonError) << t.substr(0, 40);
}

}  // namespace
