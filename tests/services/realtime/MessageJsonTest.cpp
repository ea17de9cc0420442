/*
 * Checks how realtime messages are written to JSON and read back. One table with a row per kind
 * feeds both the writing test and the round trip, and further tables list input that is accepted
 * with defaults and input that is refused. ReadAsItsKind chooses the reader from the name member
 * and returns the message as JSON again; a refusal gives an empty result and an error text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/realtime/support/MessageKinds.h"

namespace {

using nlohmann::json;
using testsupport::ReadAsItsKind;

// Takes the message by value so that it can set the match id, which the constructors leave empty.
template <typename T>
json Stamped(T message) {
    message.matchId = "M1";
    return message.ToJson();
}

// The builder is a function, so a test can make the message anew each time. The expected text is
// parsed before comparing, so member order and spacing do not matter, and 1 equals 1.0.
struct WireCase {
    std::string kind;
    std::function<json()> build;
    std::string expected;
};

// Built on first use and shared by the tests. A new kind needs a row here to be covered by both
// directions.
const std::vector<WireCase>& WireCases() {
    static const std::vector<WireCase> cases = {
            {"ready", [] { return Stamped(vq::ReadyMessage(7)); }, R"({"matchId":"M1","name":"ready","id":7})"},
            {"shoot",
             [] {
                 return Stamped(vq::ShootMessage(1, true, {0.12f, 0.0f, 1.0f}));
             },
             R"({"matchId":"M1","name":"shoot","id":1,"x":0.12,"y":0.0,"z":1.0,"showTrail":true})"},
            {"emote", [] { return Stamped(vq::EmoteMessage(2, 1)); },
             R"({"matchId":"M1","name":"emote","emoteId":2,"playerId":1})"},
            {"magic",
             [] {
                 // Points are split into one array per axis: (0.1, 1, 3) and (0.2, 1, 3.5) become
                 // x [0.1, 0.2], y [1, 1] and z [3, 3.5].
                 return Stamped(vq::MagicMessage({{0.1f, 1.0f, 3.0f}, {0.2f, 1.0f, 3.5f}}));
             },
             R"({"matchId":"M1","name":"magic","x":[0.1,0.2],"y":[1.0,1.0],"z":[3.0,3.5]})"},
            {"holesColor",
             [] {
                 return Stamped(vq::SetHolesColorMessage({true, false, true, false, true, false, true}));
             },
             R"({"matchId":"M1","name":"holesColor","colors":[true,false,true,false,true,false,true]})"},
            {"spawnDrop",
             [] {
                 // The drop type comes before the hole. Type 10 is accepted only with 3 or 5 as
                 // its hole value, so 3 keeps this row readable in the round trip.
                 return Stamped(vq::SpawnDropMessage(10, 3, {0.5f, 0.2f, 4.0f}));
             },
             R"({"matchId":"M1","name":"spawnDrop","x":0.5,"y":0.2,"z":4.0,"holeId":3,"dropType":10})"},
            {"surrender", [] { return Stamped(vq::SurrenderMessage()); }, R"({"matchId":"M1","name":"surrender"})"},
            {"rematch", [] { return Stamped(vq::RematchMessage(false)); },
             R"({"matchId":"M1","name":"rematch","rematch":false})"},
            {"changeTurn", [] { return Stamped(vq::ChangeTurnMessage(0)); },
             R"({"matchId":"M1","name":"changeTurn","id":0})"},
            {"score", [] { return Stamped(vq::ScoreMessage(340, 6, 4)); },
             R"({"matchId":"M1","name":"score","score":340,"specialScore":6,"attackScore":4})"},
    };
    return cases;
}

TEST(MessageJson, EachKindWritesItsWireForm) {
    for (const auto& c : WireCases()) {
        SCOPED_TRACE(c.kind);
        const json written = c.build();
        EXPECT_EQ(written, json::parse(c.expected));
        // Repeats the name check against the table's own label, which catches a row whose label
        // and expected text disagree.
        EXPECT_EQ(written.at("name"), c.kind);
    }
}

// Widening 0.12f to double directly would print 0.11999999731779099. The test searches the dumped
// text, since the digits themselves are what matters.
TEST(MessageJson, FloatsGoOutInTheirShortestForm) {
    const std::string text = vq::ShootMessage(1, false, {0.12f, -3.3f, 1e-7f}).ToJson().dump();
    // The comma is part of the pattern, so that a longer number starting with 0.12 does not match.
    // In the last pattern z is the final member and has no comma after it.
    EXPECT_NE(text.find("\"x\":0.12,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"y\":-3.3,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"z\":1e-07"), std::string::npos) << text;
}

TEST(MessageJson, EachKindReadsBackWhatItWrote) {
    for (const auto& c : WireCases()) {
        SCOPED_TRACE(c.kind);
        std::string error;
        const auto read = ReadAsItsKind(c.build(), error);
        ASSERT_TRUE(read) << error;
        // Compared with a freshly built message, so a field lost or changed while reading shows up
        // as a difference.
        EXPECT_EQ(*read, c.build());
    }
}

TEST(MessageJson, ReadValuesLandInTheFields) {
    std::string error;
    // Here y is a JSON integer, which a float field must accept as well.
    const auto shoot = vq::Message::Read<vq::ShootMessage>(
            json::parse(R"({"matchId":"M9","name":"shoot","id":1,"x":0.12,"y":-2,"z":1.5,"showTrail":true})"), error);
    ASSERT_TRUE(shoot) << error;
    EXPECT_EQ(shoot->matchId, "M9");
    EXPECT_EQ(shoot->id, 1);
    EXPECT_FLOAT_EQ(shoot->x, 0.12f);
    EXPECT_FLOAT_EQ(shoot->y, -2.0f);
    EXPECT_TRUE(shoot->showTrail);

    // There is no match id in this input; it is optional when reading.
    const auto magic = vq::Message::Read<vq::MagicMessage>(
            json::parse(R"({"name":"magic","x":[1,2],"y":[3,4],"z":[5,6.5]})"), error);
    ASSERT_TRUE(magic) << error;
    EXPECT_EQ(magic->z, (std::vector<float>{5.0f, 6.5f}));
}

TEST(MessageJson, AbsentMembersTakeDefaultsAndWholeFloatsCountAsIntegers) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Each row gives the input and what the message writes after reading it. Absent numbers become
    // 0, flags false, texts and arrays empty; 7.0 is taken as the integer 7, and the unknown
    // member "extra" disappears. The two spawnDrop rows show that 5 is valid for type 10, while
    // type 0 goes up to hole 4.
    const Case cases[] = {
            {R"({"name":"ready"})", R"({"matchId":"","name":"ready","id":0})"},
            {R"({"name":"ready","id":7.0})", R"({"matchId":"","name":"ready","id":7})"},
            {R"({"name":"score","score":340.0,"extra":[1]})",
             R"({"matchId":"","name":"score","score":340,"specialScore":0,"attackScore":0})"},
            {R"({"name":"shoot","x":1})",
             R"({"matchId":"","name":"shoot","id":0,"x":1.0,"y":0.0,"z":0.0,"showTrail":false})"},
            {R"({"name":"magic"})", R"({"matchId":"","name":"magic","x":[],"y":[],"z":[]})"},
            {R"({"name":"score","score":-120})",
             R"({"matchId":"","name":"score","score":-120,"specialScore":0,"attackScore":0})"},
            {R"({"name":"spawnDrop","dropType":10,"holeId":5})",
             R"({"matchId":"","name":"spawnDrop","x":0.0,"y":0.0,"z":0.0,"holeId":5,"dropType":10})"},
            {R"({"name":"spawnDrop","dropType":0,"holeId":4})",
             R"({"matchId":"","name":"spawnDrop","x":0.0,"y":0.0,"z":0.0,"holeId":4,"dropType":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        std::string error;
        const auto read = ReadAsItsKind(json::parse(c.in), error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, json::parse(c.out));
    }
}

TEST(MessageJson, MalformedMessagesAreDropped) {
    // One id that is too long, and one array with a single value more than the ten points allowed.
    const std::string longId(129, 'm');
    const std::string elevenFloats = "[0,1,2,3,4,5,6,7,8,9,10]";
    // Absent members count as their defaults here too: type 10 without a hole means hole 0, which
    // is neither 3 nor 5, and magic with only x has lengths 1, 0 and 0. 1e39 is a legal double but
    // beyond the largest float, about 3.4e38. 2147483648 and -2147483649 lie one step outside a
    // 32-bit int, and 18446744073709551615 is the largest unsigned 64-bit value, which a careless
    // cast would turn into -1.
    const std::string cases[] = {
            // not a message
            "[]",
            "\"ready\"",
            "5",
            "null",
            R"({"id":7})",
            R"({"name":5})",
            R"({"name":null})",
            R"({"name":"dance"})",
            R"({"name":"ready","matchId":5})",
            R"({"name":"ready","matchId":")" + longId + "\"}",
            // ready: character ids 0 to 13
            R"({"name":"ready","id":14})",
            R"({"name":"ready","id":-1})",
            R"({"name":"ready","id":"7"})",
            R"({"name":"ready","id":1.5})",
            R"({"name":"ready","id":1e10})",
            R"({"name":"ready","id":true})",
            // shoot: sides 0 and 1, finite direction
            R"({"name":"shoot","id":2})",
            R"({"name":"shoot","x":"0.1"})",
            R"({"name":"shoot","y":1e39})",
            R"({"name":"shoot","z":-1e39})",
            R"({"name":"shoot","showTrail":1})",
            // emote
            R"({"name":"emote","emoteId":-1})",
            R"({"name":"emote","playerId":2})",
            R"({"name":"emote","emoteId":[1]})",
            // magic: three arrays of one length, at most ten points
            R"({"name":"magic","x":[1,2],"y":[1],"z":[1,2]})",
            R"({"name":"magic","x":[1],"y":[1],"z":[]})",
            R"({"name":"magic","x":[1]})",
            R"({"name":"magic","x":)" + elevenFloats + R"(,"y":)" + elevenFloats + R"(,"z":)" + elevenFloats + "}",
            R"({"name":"magic","x":[1,"a"],"y":[1,2],"z":[1,2]})",
            R"({"name":"magic","x":1,"y":1,"z":1})",
            R"({"name":"magic","x":[[1]],"y":[1],"z":[1]})",
            // holesColor: one flag per hole
            R"({"name":"holesColor"})",
            R"({"name":"holesColor","colors":[true,false,true,false,true,false]})",
            R"({"name":"holesColor","colors":[true,false,true,false,true,false,true,false]})",
            R"({"name":"holesColor","colors":[1,0,1,0,1,0,1]})",
            R"({"name":"holesColor","colors":"red"})",
            // spawnDrop: types 0 to 10, holes 0 to 4, multiplier sets 3 or 5
            R"({"name":"spawnDrop","dropType":11,"holeId":0})",
            R"({"name":"spawnDrop","dropType":-1,"holeId":0})",
            R"({"name":"spawnDrop","dropType":2,"holeId":5})",
            R"({"name":"spawnDrop","dropType":2,"holeId":-1})",
            R"({"name":"spawnDrop","dropType":10,"holeId":4})",
            R"({"name":"spawnDrop","dropType":10,"holeId":0})",
            R"({"name":"spawnDrop","dropType":10})",
            R"({"name":"spawnDrop","dropType":3,"holeId":1,"x":null})",
            // rematch, changeTurn, score
            R"({"name":"rematch","rematch":"yes"})",
            R"({"name":"changeTurn","id":2})",
            R"({"name":"changeTurn","id":-1})",
            R"({"name":"score","score":"340"})",
            R"({"name":"score","attackScore":2147483648})",
            R"({"name":"score","specialScore":-2147483649})",
            R"({"name":"score","score":18446744073709551615})",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        std::string error;
        // All the inputs are well-formed JSON, as parse would throw otherwise, so the refusal
        // comes from the message rules and not from the parser.
        EXPECT_FALSE(ReadAsItsKind(json::parse(text), error));
        // A refusal must also say why.
        EXPECT_FALSE(error.empty());
    }
}

TEST(MessageJson, AKindReadsOnlyItsOwnName) {
    std::string error;
    // The id is valid for this kind, so the name alone causes the refusal.
    EXPECT_FALSE(vq::Message::Read<vq::ReadyMessage>(json::parse(R"({"name":"score","id":1})"), error));
    EXPECT_FALSE(vq::Message::Read<vq::SurrenderMessage>(json::parse(R"({"name":"rematch"})"), error));
    // The base reader takes any text as a name and does not judge the kind, so "dance" passes here
    // although ReadAsItsKind refuses it.
    const auto base = vq::Message::FromJson(json::parse(R"({"name":"dance","matchId":"M2"})"), error);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->name, "dance");
    EXPECT_EQ(base->matchId, "M2");
}

TEST(MessageJson, BuildingRules) {
    std::vector<bool> flags = {true, false, true, false, true, false, true};
    vq::SetHolesColorMessage colours(flags);
    // Changes the source after the message was built; a message that merely referred to the vector
    // would change with it.
    flags[0] = false;
    EXPECT_TRUE(colours.colors[0]) << "the message keeps its own copy";

    // No points is a valid path: the three arrays are still written, each empty, and their lengths
    // agree.
    const vq::MagicMessage empty(std::vector<engine::Vector3>{});
    EXPECT_EQ(empty.ToJson(), json::parse(R"({"matchId":"","name":"magic","x":[],"y":[],"z":[]})"));

    // Only matchId and name, because this kind carries no data of its own.
    EXPECT_EQ(vq::SurrenderMessage().ToJson().size(), 2u);
    EXPECT_EQ(vq::ReadyMessage().name, "") << "the empty constructor serves reading";
    EXPECT_EQ(vq::Message("ready").name, "ready");

    const vq::ShootMessage shoot(1, true, {1, 2, 3});
    EXPECT_EQ(shoot.name, "shoot");
    EXPECT_EQ(shoot.z, 3.0f);
    // Type and hole are both plain integers, so swapped arguments would compile. Different values,
    // 4 and 2, make such a swap visible.
    const vq::SpawnDropMessage drop(4, 2, {1, 2, 3});
    EXPECT_EQ(drop.dropType, 4);
    EXPECT_EQ(drop.holeId, 2);
}

}  // namespace
