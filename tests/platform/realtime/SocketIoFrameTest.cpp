/*
 * Checks the text codec between WebSocket frames and SocketIoFrame values, with no network
 * involved. Parse sorts a frame into a Kind and fills the fields that belong to it, such as ping
 * timing, event name and arguments, or an error text. The tests separate Ignored, for well-formed
 * packets the client has no use for, from Invalid, for broken input. The Encode functions are
 * compared with literal frames, and one event is parsed back.
 */
#include "platform/realtime/SocketIoFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::SocketIoFrame;
using Kind = SocketIoFrame::Kind;
using nlohmann::json;

struct KindCase {
    std::string text;
    Kind kind;
};

TEST(SocketIoFrame, ReadsEachPacketTypeOfTheDefaultNamespace) {
    const KindCase cases[] = {
            {R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})", Kind::Open},
            {"1", Kind::Close},
            {"2", Kind::Ping},
            {"3", Kind::Pong},
            {"6", Kind::Noop},
            {"5", Kind::Ignored},
            {R"(40{"sid":"x"})", Kind::Connect},
            {"40", Kind::Connect},
            {"41", Kind::Disconnect},
            {R"(42["join","M1"])", Kind::Event},
            {R"(42/,["join","M1"])", Kind::Event},
            {R"(44{"message":"unauthorized"})", Kind::ConnectError},
            {R"(4212["message",{}])", Kind::Ignored},  // asks for an acknowledgement
            {R"(43["ok"])", Kind::Ignored},
            {R"(451-["message",{"_placeholder":true,"num":0}])", Kind::Ignored},
            {R"(42/admin,["message",{}])", Kind::Ignored},
            {R"(40/admin,{"sid":"x"})", Kind::Ignored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SocketIoFrame::Parse(c.text).kind, c.kind) << SocketIoFrame::Parse(c.text).error;
    }
}

TEST(SocketIoFrame, OpenCarriesThePingTiming) {
    const auto f = SocketIoFrame::Parse(R"(0{"sid":"a","upgrades":[],"pingInterval":300,"pingTimeout":200})");
    ASSERT_EQ(f.kind, Kind::Open);
    EXPECT_EQ(f.pingInterval.count(), 300);
    EXPECT_EQ(f.pingTimeout.count(), 200);
}

// The first array element becomes the event name and the rest become args, here an object and the
// number 3. An event without arguments gives an empty array and not null, so callers can index or
// loop without a type check.
TEST(SocketIoFrame, EventSplitsNameAndArguments) {
    const auto f = SocketIoFrame::Parse(R"(42["message",{"name":"ready","id":7},3])");
    ASSERT_EQ(f.kind, Kind::Event);
    EXPECT_EQ(f.event, "message");
    EXPECT_EQ(f.args, json::parse(R"([{"name":"ready","id":7},3])"));

    const auto bare = SocketIoFrame::Parse(R"(42["surrender"])");
    ASSERT_EQ(bare.kind, Kind::Event);
    EXPECT_TRUE(bare.args.is_array());
    EXPECT_TRUE(bare.args.empty());
}

TEST(SocketIoFrame, ConnectErrorCarriesTheServerMessage) {
    EXPECT_EQ(SocketIoFrame::Parse(R"(44{"message":"unauthorized"})").error, "unauthorized");
    // Without a payload there is no server message, so a fixed text takes its place and error is
    // not left empty.
    EXPECT_EQ(SocketIoFrame::Parse("44").error, "refused");
}

TEST(SocketIoFrame, MalformedFramesAreInvalid) {
    // Adds kMaxJsonDepth + 1 arrays inside the event array, which puts the nesting two levels
    // above the limit.
    const std::string deep = "42[\"m\"," + std::string(SocketIoFrame::kMaxJsonDepth + 1, '[') +
                             std::string(SocketIoFrame::kMaxJsonDepth + 1, ']') + "]";
    // Besides broken JSON, this covers valid JSON of the wrong shape: an event whose name is a
    // number, and ping times that are missing, negative or given as strings.
    const std::string cases[] = {
            "",
            "9",
            "4",
            "47",
            "42",
            "42{}",
            "42[]",
            "42[1,2]",
            "42[\"message\",",
            "42[\"message\"]trailing",
            deep,
            "0{}",
            "0[]",
            R"(0{"pingInterval":"25000","pingTimeout":20000})",
            R"(0{"pingInterval":-1,"pingTimeout":20000})",
            R"(0{"pingInterval":25000})",
            "0nope",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        const auto f = SocketIoFrame::Parse(text);
        EXPECT_EQ(f.kind, Kind::Invalid);
        EXPECT_FALSE(f.error.empty());
    }
}

TEST(SocketIoFrame, NestingUpToTheLimitIsAccepted) {
    // The event array itself is one level.
    const int inner = SocketIoFrame::kMaxJsonDepth - 1;
    // The inner arrays plus the event array make exactly kMaxJsonDepth levels, so this fails if
    // the limit is applied one level too early.
    const std::string text = "42[\"m\"," + std::string(inner, '[') + std::string(inner, ']') + "]";
    EXPECT_EQ(SocketIoFrame::Parse(text).kind, Kind::Event);
}

TEST(SocketIoFrame, EncodesWhatTheServerExpects) {
    EXPECT_EQ(SocketIoFrame::EncodeConnect(), "40");
    EXPECT_EQ(SocketIoFrame::EncodeDisconnect(), "41");
    EXPECT_EQ(SocketIoFrame::EncodePong(), "3");
    EXPECT_EQ(SocketIoFrame::EncodeEvent("join", "M1"), R"(42["join","M1"])");
    // The quote inside the value must be escaped on the way out and restored on the way in;
    // otherwise it would end the JSON string early.
    const auto round = SocketIoFrame::Parse(SocketIoFrame::EncodeEvent("message", json{{"name", "a\"b"}}));
    ASSERT_EQ(round.kind, Kind::Event);
    EXPECT_EQ(round.args.at(0).at("name"), "a\"b");
}

}  // namespace
