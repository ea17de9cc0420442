/*
 * Checks the JSON forms of the opponent, hall of fame and trophy records in both directions. Where
 * written text is compared with a literal, key names and their order are fixed too, which a round
 * trip alone would not notice, as writer and reader could change together. Input that breaks a
 * rule must end in a JsonError, apart from the few forms the tests show as tolerated.
 */
#include <gtest/gtest.h>

#include "app/records/RecordsJson.h"
#include "platform/json/JsonError.h"

using namespace vq;
using platform::json::JsonError;

namespace {

TEST(RecordsJsonTest, TicketAttributesKeepTheirOrderAndRoundTrip) {
    Opponent o("RGBBGR", "Zoë", 120, 1, 13, "DE", 7);
    std::string text = RecordsJson::OpponentToJson(o);
    EXPECT_EQ(text, R"({"password":"RGBBGR","displayName":"Zoë","cups":120,"id":1,"characterId":13,"country":"DE","ballId":7})");
    Opponent back = RecordsJson::OpponentFromJson(text);
    EXPECT_EQ(back.password, "RGBBGR");
    EXPECT_EQ(back.displayName, "Zoë");
    EXPECT_EQ(back.cups, 120);
    EXPECT_EQ(back.id, 1);
    EXPECT_EQ(back.characterId, 13);
    EXPECT_EQ(back.country, "DE");
    EXPECT_EQ(back.ballId, 7);
}

TEST(RecordsJsonTest, TicketAttributesFromAPeerAreChecked) {
    // An unknown key is ignored, a null name reads as no name, and absent fields are accepted.
    Opponent partial = RecordsJson::OpponentFromJson(R"({"$type":"Evil.Gadget, Evil","displayName":null,"cups":3})");
    EXPECT_FALSE(partial.displayName);
    EXPECT_EQ(partial.cups, 3);
    // The number cases rule out silent conversion: 4294967296 is 2^32 and would become 0 if cut to
    // 32 bits, 1.5 must not be truncated, and "7" must not be read as a number. Character ids end
    // at 13. The last text is a JSON string whose bytes are not valid UTF-8.
    const char* bad[] = {
        R"({"characterId":14})",       R"({"characterId":-1})",   R"({"id":2})",
        R"({"cups":-5})",              R"({"ballId":-1})",        R"({"cups":4294967296})",
        R"({"cups":1.5})",             R"({"cups":"7"})",         R"({"displayName":5})",
        R"([1,2])",                    R"({"cups":)",             "\"\xC3\x28\"",
    };
    for (const char* text : bad) EXPECT_THROW(RecordsJson::OpponentFromJson(text), JsonError) << text;
    std::string longName = R"({"displayName":")" + std::string(300, 'x') + "\"}";
    EXPECT_THROW(RecordsJson::OpponentFromJson(longName), JsonError);
    std::string deep = std::string(50, '[') + std::string(50, ']');
    EXPECT_THROW(RecordsJson::OpponentFromJson(deep), JsonError);
}

// Bad input is graded: a null Hall reads as an empty one, a season with an impossible avatar is
// dropped without an error, and a Hall of the wrong JSON type throws. A season without players is
// valid and must survive the round trip.
TEST(RecordsJsonTest, HallOfFameRoundTripAndAvatarCheck) {
    HallOfFame h;
    h.Hall.push_back({"SEASON 1", {{"A1", "US", "Ann", 3, 1, 900}, {"B2", "FR", "Bob", 0, 2, 850}}});
    h.Hall.push_back({"SEASON 2", {}});
    HallOfFame back = RecordsJson::HallOfFameFromJson(RecordsJson::HallOfFameToJson(h));
    ASSERT_EQ(back.Hall.size(), 2u);
    EXPECT_EQ(back.Hall[0].SeasonName, "SEASON 1");
    ASSERT_EQ(back.Hall[0].HallPlayers.size(), 2u);
    EXPECT_EQ(back.Hall[0].HallPlayers[1].Name, "Bob");
    EXPECT_EQ(back.Hall[0].HallPlayers[1].Score, 850);
    EXPECT_EQ(back.Hall[0].HallPlayers[0].AvatarId, 3);
    EXPECT_TRUE(back.Hall[1].HallPlayers.empty());
    EXPECT_TRUE(RecordsJson::HallOfFameFromJson(R"({"Hall":null})").Hall.empty());
    // A season with an avatar outside the character table is left out.
    EXPECT_TRUE(RecordsJson::HallOfFameFromJson(R"({"Hall":[{"HallPlayers":[{"AvatarId":99}]}]})").Hall.empty());
    EXPECT_THROW(RecordsJson::HallOfFameFromJson(R"({"Hall":{}})"), JsonError);
}

TEST(RecordsJsonTest, TrophyItemRoundTrip) {
    TrophyRoomItem item(TrophyType::EpicTrophy, 4, 12, true, 40);
    // Goes through text and back, so the reader gets what a stored item would give it.
    auto j = nlohmann::ordered_json::parse(RecordsJson::ToJson(item).dump());
    EXPECT_EQ(RecordsJson::TrophyRoomItemFromJson(j, "t"), item);
    EXPECT_EQ(RecordsJson::ToJson(item).dump(), R"({"TrophyType":3,"Id":4,"Count":12,"CountToReceive":40,"IsAccumulative":true})");
}

}  // namespace
