/*
 * Sends one message of each kind from one peer to another through a running realtime server and
 * checks that they arrive unchanged and in order. Callbacks are handled on the test's own thread
 * by draining the main queue until a condition holds.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/realtime/support/MainQueue.h"
#include "platform/realtime/support/RealtimeServerProcess.h"
#include "platform/realtime/support/TestPeer.h"
#include "services/realtime/support/MessageKinds.h"

namespace {

using nlohmann::json;
using testsupport::MainQueue;
using testsupport::RealtimeServerProcess;
using testsupport::TestPeer;

// An upper limit only; a wait ends as soon as its condition holds.
constexpr std::chrono::milliseconds kWait{10000};

json Sent(vq::Message&& message) { return message.ToJson(); }

TEST(MessageRelay, EveryKindCrossesTheServerIntactAndOnlyToThePeer) {
    RealtimeServerProcess::Settings settings;
    settings.token = "relay-token";
    RealtimeServerProcess server(settings);
    MainQueue main;
    TestPeer a(main, "M1", server.Port(), settings.token);
    TestPeer b(main, "M1", server.Port(), settings.token);
    a.Connect();
    b.Connect();
    // Both peers must have joined first, or a message could be sent before there is anyone to
    // receive it.
    ASSERT_TRUE(main.DrainUntil([&] { return !a.joins.empty() && !b.joins.empty(); }, kWait));

    const std::vector<json> sent = {
            Sent(vq::ShootMessage(1, true, {0.12f, 0.3f, 1.0f})),
            Sent(vq::ReadyMessage(13)),
            Sent(vq::SetHolesColorMessage({true, true, false, false, true, false, false})),
            Sent(vq::EmoteMessage(5, 1)),
            Sent(vq::SpawnDropMessage(2, 4, {0.25f, 1.5f, -0.75f})),
            Sent(vq::SurrenderMessage()),
            Sent(vq::MagicMessage({{0.5f, 2.0f, 3.25f}, {-0.5f, 2.0f, 3.5f}, {0.0f, 2.5f, 3.0f}})),
            Sent(vq::RematchMessage(true)),
            Sent(vq::ChangeTurnMessage(1)),
            Sent(vq::ScoreMessage(1250, 12, 3)),
    };
    // Works on a copy, so the originals keep their empty match id and the expected value sets it
    // again below.
    for (json m : sent) {
        m["matchId"] = "M1";
        a.Send(m);
    }
    ASSERT_TRUE(main.DrainUntil([&] { return b.messages.size() >= sent.size(); }, kWait));
    // Sent only after everything has reached the other side. This reply ends the sender's wait,
    // and an echo delivered before it would make the count below exceed one.
    b.Send(vq::ReadyMessage(2).ToJson());
    ASSERT_TRUE(main.DrainUntil([&] { return !a.messages.empty(); }, kWait));

    ASSERT_EQ(b.messages.size(), sent.size());
    // Matching by index also requires the order of sending to be kept.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(sent[i].dump());
        std::string error;
        const auto read = testsupport::ReadAsItsKind(b.messages[i], error);
        ASSERT_TRUE(read) << error;
        json expected = sent[i];
        expected["matchId"] = "M1";
        EXPECT_EQ(*read, expected);
    }
    ASSERT_EQ(a.messages.size(), 1u) << "the sender gets none of its own messages";
    EXPECT_EQ(a.messages[0].at("name"), "ready");
}

}  // namespace
