// The relay (tools/realtime-server) seen from raw WebSocket peers that send what the game never sends.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/realtime/support/RawPeer.h"
#include "platform/realtime/support/RealtimeServerProcess.h"

namespace {

using std::chrono::milliseconds;
using testsupport::RawPeer;
using testsupport::RealtimeServerProcess;

const std::string kToken = "relay-token";

RealtimeServerProcess::Settings Settings() {
    RealtimeServerProcess::Settings s;
    s.token = kToken;
    return s;
}

bool IsMessage(const RawPeer::Frame& f) { return !f.binary && f.data.rfind(R"(42["message")", 0) == 0; }

TEST(RelayServer, BinaryAttachmentsAreNotForwarded) {
    RealtimeServerProcess server(Settings());
    RawPeer attacker(server.Port(), kToken);
    RawPeer victim(server.Port(), kToken);
    attacker.Join("M1");
    victim.Join("M1");

    // A "message" event with one attachment whose bytes are a namespace disconnect, then a plain message.
    attacker.SendText(R"(451-["message",{"matchId":"M1","name":"ready","blob":{"_placeholder":true,"num":0}}])");
    attacker.SendBinary("41");
    attacker.SendText(R"(42["message",{"matchId":"M1","name":"surrender"}])");

    const auto frames = victim.ReadUntil(IsMessage);
    for (const auto& f : frames) {
        EXPECT_FALSE(f.binary) << "an attachment was forwarded";
        EXPECT_NE(f.data.rfind("45", 0), 0u) << "a binary event was forwarded: " << f.data;
    }
    EXPECT_EQ(frames.back().data, R"(42["message",{"matchId":"M1","name":"surrender"}])");
}

TEST(RelayServer, ARoomNamedAfterAnotherSocketDoesNotReachThatSocket) {
    RealtimeServerProcess server(Settings());
    RawPeer victim(server.Port(), kToken);
    RawPeer partner(server.Port(), kToken);
    victim.Join("M1");
    partner.Join("M1");

    // The intruder names its room after the victim's socket id, the name of the victim's own room.
    RawPeer intruder(server.Port(), kToken);
    intruder.Join(victim.Sid());
    intruder.SendText(R"(42["message",{"matchId":"M1","name":"surrender"}])");
    const auto seen = victim.ReadFor(milliseconds(500));
    for (const auto& f : seen) EXPECT_FALSE(IsMessage(f)) << "the intruder reached the victim: " << f.data;

    // The room M1 itself still works.
    partner.SendText(R"(42["message",{"matchId":"M1","name":"ready","id":4}])");
    EXPECT_EQ(victim.ReadUntil(IsMessage).back().data, R"(42["message",{"matchId":"M1","name":"ready","id":4}])");
}

}  // namespace
