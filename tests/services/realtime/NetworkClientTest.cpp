/*
 * Runs NetworkClient components against a relay server on this machine and checks what is
 * delivered, what is dropped, and how a connection ends and comes back. Nothing moves by itself:
 * Pump steps the engine, drains the queue of the test peer and then tests a condition, so waiting
 * for the network means polling with a deadline. Listen copies what a client's events deliver into
 * a Heard, which the tests compare with what was sent. Connection settings are shared by the
 * clients and must be configured before a connect, and a test waits for Connected before it
 * expects messages to arrive.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/realtime/support/MainQueue.h"
#include "platform/realtime/support/RealtimeServerProcess.h"
#include "platform/realtime/support/TestPeer.h"
#include "services/realtime/NetworkClient.h"

namespace vq {
namespace {

using nlohmann::json;
using testsupport::MainQueue;
using testsupport::RealtimeServerProcess;
using testsupport::TestPeer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kToken = "client-test-token";

/// The message as a client in room "M1" sends it.
json InRoom(Message&& m) {
    // NetworkClient::SendMessage fills in the match id itself, but a peer sends bare JSON. Without
    // the id set here the client would drop the message, as it does in the "no match id" case.
    m.matchId = "M1";
    return m.ToJson();
}

// Lists the kinds in order of arrival, each followed by a space, so that a failed count shows what
// came, for example "ready score ".
std::string Kinds(const std::vector<std::pair<std::string, json>>& messages) {
    std::string out;
    for (const auto& [kind, m] : messages) out += kind + " ";
    return out;
}

/// What one client's events delivered: the kind and the message written again, and the thread it came on.
struct Heard {
    std::vector<std::pair<std::string, json>> messages;
    int connected = 0;
    // One entry for each entry of `messages`, in the same order. Connected adds none.
    std::vector<std::thread::id> threads;
};

// Must run before the connect, or the first Connected could go uncounted. The handlers hold a
// reference to `h`, so it has to outlive every frame in which the client can still raise an event.
void Listen(NetworkClient& c, Heard& h) {
    // The inner lambda is generic, so one handler fits the events of different message types.
    // Writing the message again with ToJson compares what was parsed, not the raw text that
    // arrived.
    auto take = [&h](const char* kind) {
        return [&h, kind](const auto& m) {
            h.messages.emplace_back(kind, m.ToJson());
            h.threads.push_back(std::this_thread::get_id());
        };
    };
    c.Connected.Add([&h] { ++h.connected; });
    // This event passes no message, so a null JSON value takes its place. The list of sent
    // messages must hold the same null for a surrender.
    c.Surrender.Add([&h] {
        h.messages.emplace_back("surrender", json());
        h.threads.push_back(std::this_thread::get_id());
    });
    c.Ready.Add(take("ready"));
    c.SetHolesColor.Add(take("holesColor"));
    c.Shoot.Add(take("shoot"));
    c.Emote.Add(take("emote"));
    c.SpawnDrop.Add(take("spawnDrop"));
    c.Magic.Add(take("magic"));
    c.Rematch.Add(take("rematch"));
    c.ChangeTurn.Add(take("changeTurn"));
    c.Score.Add(take("score"));
}

/// A headless engine with the real-time clients of the test, and a relay server on 127.0.0.1.
class NetworkClientTest : public ::testing::Test {
protected:
    // With the defaults a silent connection could last 25 s + 20 s, well past the 10 s limit of
    // Pump, so pings play no part unless a test asks for shorter times.
    static RealtimeServerProcess::Settings ServerSettings(int pingIntervalMs = 25000, int pingTimeoutMs = 20000) {
        RealtimeServerProcess::Settings s;
        s.token = kToken;
        s.pingIntervalMs = pingIntervalMs;
        s.pingTimeoutMs = pingTimeoutMs;
        return s;
    }

    explicit NetworkClientTest(RealtimeServerProcess::Settings serverSettings = ServerSettings())
        : server(std::move(serverSettings)) {
        engine::Debug::SetStderrEnabled(false);
        // The settings are static and outlive a test. Setting them here for each test keeps a
        // wrong token from one test out of the next. It has to follow the start of the server,
        // whose port they carry.
        NetworkClient::Configure(Settings(kToken));
    }
    ~NetworkClientTest() override { engine::Debug::SetStderrEnabled(true); }

    NetworkClientSettings Settings(const std::string& token) const {
        NetworkClientSettings s;
        s.Connection.port = server.Port();
        s.Connection.connectTimeout = 3000ms;
        // Short delays let a lost client retry many times within one Pump: the wait starts at 50
        // ms and is capped at 200 ms.
        s.Connection.reconnectionDelay = 50ms;
        s.Connection.reconnectionDelayMax = 200ms;
        s.Token = token;
        return s;
    }

    NetworkClient* NewClient(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<NetworkClient>();
    }

    /// Runs frames (and the peer's queue) on the wall clock until `done` holds or `limit` passes.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        // The limit is wall-clock time because the server runs on it. Game time may run ahead, as
        // each frame counts 1/60 s but is followed by a sleep of only 2 ms.
        const auto deadline = Clock::now() + limit;
        while (true) {
            eng.Step(1.0f / 60.0f);
            peerQueue.Drain();
            // Tested before the deadline, so a condition met in the last frame still counts and at
            // least one frame runs even with a limit of zero.
            if (done()) return true;
            if (Clock::now() >= deadline) return false;
            std::this_thread::sleep_for(2ms);
        }
    }
    // The condition never holds, so the whole span is used up and the false result means nothing.
    // Tests use it to give unwanted messages or reconnections time to show up.
    void PumpFor(std::chrono::milliseconds span) {
        Pump([] { return false; }, span);
    }

    /// `client` (heard in `heard`) and `peer`, both joined to room "M1".
    void JoinWithPeer() {
        client = NewClient("client");
        Listen(*client, heard);
        peer = std::make_unique<TestPeer>(peerQueue, "M1", TestPeer::Options(server.Port(), kToken));
        client->ConnectToServer("M1");
        peer->Connect();
        // Both sides must be in the room before anything is sent, or the first message could miss
        // one of them. A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Pump([&] { return heard.connected == 1 && peer->joins.size() == 1; }));
    }

    // The order matters on destruction, which runs from the bottom up: the peer goes before the
    // queue it was built on, and the server goes last.
    RealtimeServerProcess server;
    engine::LogCapture log;
    MainQueue peerQueue;
    engine::Engine eng{engine::EngineOptions{}};
    NetworkClient* client = nullptr;
    Heard heard;
    std::unique_ptr<TestPeer> peer;
};

TEST_F(NetworkClientTest, EveryKindReachesTheOtherClientAsItsOwnEvent) {
    NetworkClient* a = NewClient("A");
    NetworkClient* b = NewClient("B");
    Heard heardA, heardB;
    Listen(*a, heardA);
    Listen(*b, heardB);
    EXPECT_EQ(a->matchId, "CHANGE-ON-MATCH-ID");
    EXPECT_FALSE(a->isConnected());

    a->ConnectToServer("M1");
    b->ConnectToServer("M1");
    // True as soon as the call returns, before any frame has run. Connected comes later, so this
    // flag alone does not show that the room was joined.
    EXPECT_TRUE(a->isConnected());
    ASSERT_TRUE(Pump([&] { return heardA.connected == 1 && heardB.connected == 1; }));

    // A second connect while connected, even to another room, changes nothing.
    platform::SocketIoClient* socket = a->socket();
    a->ConnectToServer("M2");
    EXPECT_EQ(a->matchId, "M1");
    EXPECT_EQ(a->socket(), socket);

    std::vector<std::pair<std::string, json>> sent;
    auto send = [&](Message&& m) {
        // SendMessage writes the room into the message it is given, so the expected JSON has to be
        // taken after the call. Taken before, it would lack the match id "M1" that the receiver
        // sees.
        a->SendMessage(m);
        EXPECT_EQ(m.matchId, "M1");
        sent.emplace_back(m.name, m.name == "surrender" ? json() : m.ToJson());
    };
    send(ShootMessage(1, true, {0.12f, 0.3f, 1.0f}));
    send(ReadyMessage(13));
    send(SetHolesColorMessage({true, true, false, false, true, false, false}));
    send(EmoteMessage(5, 1));
    send(SpawnDropMessage(10, 5, {0.25f, 1.5f, -0.75f}));
    send(SurrenderMessage());
    send(MagicMessage({{0.5f, 2.0f, 3.25f}, {-0.5f, 2.0f, 3.5f}, {0.0f, 2.5f, 3.0f}}));
    send(RematchMessage(true));
    send(ChangeTurnMessage(0));
    send(ScoreMessage(1250, 12, 3));
    // Uses >= so that a surplus message ends the wait too and then fails the exact comparison
    // below, instead of running into the time limit.
    ASSERT_TRUE(Pump([&] { return heardB.messages.size() >= sent.size(); }));
    b->SendMessage(ReadyMessage(2));
    ASSERT_TRUE(Pump([&] { return !heardA.messages.empty(); }));
    PumpFor(100ms);

    // Compares kind, content and order at once.
    EXPECT_EQ(heardB.messages, sent);
    EXPECT_TRUE(b->IsReady);
    // Handlers must run on the thread that steps the engine, since game code is not written to be
    // called from a network thread.
    for (auto id : heardB.threads) EXPECT_EQ(id, std::this_thread::get_id());
    ASSERT_EQ(heardA.messages.size(), 1u) << "the sender gets none of its own messages";
    EXPECT_EQ(heardA.messages[0].first, "ready");
    EXPECT_TRUE(log.Messages(engine::LogType::Warning).empty());
}

TEST_F(NetworkClientTest, MalformedMessagesAreDroppedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(JoinWithPeer());
    client->Ready.Clear();  // "ready" sets the flag with nobody listening

    // Each row is to cause exactly one warning, because the warnings are later counted against the
    // size of this table. A message that is passed over without a warning belongs below, not here.
    const std::vector<std::pair<const char*, json>> bad = {
        {"no name", {{"matchId", "M1"}, {"id", 3}}},
        {"name not a text", {{"matchId", "M1"}, {"name", 7}}},
        {"another match", {{"matchId", "M2"}, {"name", "ready"}, {"id", 3}}},
        {"no match id", {{"name", "surrender"}}},
        {"ready: character 14", {{"matchId", "M1"}, {"name", "ready"}, {"id", 14}}},
        {"ready: id a text", {{"matchId", "M1"}, {"name", "ready"}, {"id", "3"}}},
        {"ready: id not whole", {{"matchId", "M1"}, {"name", "ready"}, {"id", 2.5}}},
        {"shoot: side 2", {{"matchId", "M1"}, {"name", "shoot"}, {"id", 2}, {"x", 0}, {"y", 0}, {"z", 1}}},
        {"shoot: x a text", {{"matchId", "M1"}, {"name", "shoot"}, {"id", 1}, {"x", "0"}}},
        {"shoot: x beyond a float", {{"matchId", "M1"}, {"name", "shoot"}, {"id", 1}, {"x", 1e300}}},
        {"holesColor: six flags", {{"matchId", "M1"}, {"name", "holesColor"}, {"colors", json::array({true, true, true, true, true, true})}}},
        {"holesColor: not flags", {{"matchId", "M1"}, {"name", "holesColor"}, {"colors", json::array({1, 0, 1, 0, 1, 0, 1})}}},
        {"magic: lengths differ", {{"matchId", "M1"}, {"name", "magic"}, {"x", {0.1}}, {"y", {1.0, 2.0}}, {"z", {3.0}}}},
        {"magic: eleven points", {{"matchId", "M1"}, {"name", "magic"}, {"x", json(std::vector<double>(11, 0.0))},
                                  {"y", json(std::vector<double>(11, 0.0))}, {"z", json(std::vector<double>(11, 0.0))}}},
        {"spawnDrop: hole 5", {{"matchId", "M1"}, {"name", "spawnDrop"}, {"holeId", 5}, {"dropType", 2}}},
        {"spawnDrop: type 11", {{"matchId", "M1"}, {"name", "spawnDrop"}, {"holeId", 1}, {"dropType", 11}}},
        {"spawnDrop: multiplier x4", {{"matchId", "M1"}, {"name", "spawnDrop"}, {"holeId", 4}, {"dropType", 10}}},
        {"emote: side 2", {{"matchId", "M1"}, {"name", "emote"}, {"emoteId", 1}, {"playerId", 2}}},
        {"emote: negative emote", {{"matchId", "M1"}, {"name", "emote"}, {"emoteId", -1}, {"playerId", 1}}},
        {"changeTurn: side -1", {{"matchId", "M1"}, {"name", "changeTurn"}, {"id", -1}}},
        {"score: not whole", {{"matchId", "M1"}, {"name", "score"}, {"score", 1.5}}},
        {"rematch: a text", {{"matchId", "M1"}, {"name", "rematch"}, {"rematch", "yes"}}},
        {"surrender: match id a number", {{"matchId", 1}, {"name", "surrender"}}},
    };
    for (const auto& [what, message] : bad) peer->Send(message);
    peer->Send({{"matchId", "M1"}, {"name", "wave"}});  // an unknown kind is passed over quietly
    peer->Send(json::array({"ready", 3}));              // the server relays objects only
    // A valid message sent last marks the end: once it is heard, the ones sent before it on the
    // same connection have had their turn.
    peer->Send(InRoom(RematchMessage(false)));
    ASSERT_TRUE(Pump([&] { return !heard.messages.empty(); }));
    PumpFor(100ms);

    ASSERT_EQ(heard.messages.size(), 1u) << Kinds(heard.messages);
    EXPECT_EQ(heard.messages[0].first, "rematch");
    EXPECT_FALSE(client->IsReady);
    // The unknown kind and the array add no warning, so the count equals the number of rows.
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), bad.size());

    peer->Send(InRoom(ReadyMessage(0)));
    ASSERT_TRUE(Pump([&] { return client->IsReady; }));
    // The ready message set the flag but was not recorded, as its listener was removed at the
    // start. The one entry is still the rematch.
    EXPECT_EQ(heard.messages.size(), 1u);
}

TEST_F(NetworkClientTest, AWrongTokenGivesNoConnectedAndALaterConnectTriesAgain) {
    NetworkClient::Configure(Settings("wrong-token"));
    client = NewClient("client");
    Listen(*client, heard);
    client->ConnectToServer("M1");
    // The flag was true from the call on, so this waits for the refusal to arrive.
    ASSERT_TRUE(Pump([&] { return !client->isConnected(); }));
    // Longer than the 200 ms cap on the reconnection delay, so a retry that got through would be
    // counted.
    PumpFor(300ms);
    EXPECT_EQ(heard.connected, 0);
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(log.Contains("wrong-token"));

    // The same component connects with the new token, so the settings are read at the connect and
    // not when the component is made.
    NetworkClient::Configure(Settings(kToken));
    client->ConnectToServer("M1");
    ASSERT_TRUE(Pump([&] { return heard.connected == 1; }));
}

TEST_F(NetworkClientTest, AfterAServerRestartTheClientJoinsAgainAndANewConnectReplacesTheOldSocket) {
    ASSERT_NO_FATAL_FAILURE(JoinWithPeer());

    server.Stop();
    ASSERT_TRUE(Pump([&] { return !client->isConnected(); }));
    server.Start();
    // Nobody calls a connect here: client and peer both come back by themselves, and each count
    // goes from 1 to 2.
    ASSERT_TRUE(Pump([&] { return heard.connected == 2 && peer->joins.size() == 2; }));
    EXPECT_FALSE(client->isConnected()) << "the lost connection stays reported as ended";

    // The room was joined again: messages flow both ways.
    peer->Send(InRoom(ReadyMessage(4)));
    ASSERT_TRUE(Pump([&] { return client->IsReady; }));
    // Sending works although isConnected still says false, so that flag must not be used to guard
    // SendMessage.
    client->SendMessage(EmoteMessage(3, 1));
    ASSERT_TRUE(Pump([&] { return peer->messages.size() == 1; }));

    // A new connect builds a new socket and the old one leaves the room: one copy of each message arrives.
    platform::SocketIoClient* old = client->socket();
    // Not ignored like a second connect on a live connection, because isConnected is false since
    // the restart.
    client->ConnectToServer("M1");
    EXPECT_NE(client->socket(), old);
    EXPECT_FALSE(client->IsReady);
    ASSERT_TRUE(Pump([&] { return heard.connected == 3; }));
    peer->Send(InRoom(ScoreMessage(10, 1, 2)));
    // The two are the ready message from before this connect and the score. A third would mean
    // that the old socket was still in the room.
    ASSERT_TRUE(Pump([&] { return heard.messages.size() == 2; }));
    PumpFor(200ms);
    EXPECT_EQ(heard.messages.size(), 2u);
}

TEST_F(NetworkClientTest, DisconnectEndsTheConnectionAndKeepsTheRoomAndTheSubscriptions) {
    ASSERT_NO_FATAL_FAILURE(JoinWithPeer());

    client->DisconnectFromServer();
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(client->matchId, "M1");
    client->SendMessage(EmoteMessage(3, 1));  // dropped: no connection
    peer->Send(InRoom(ScoreMessage(10, 1, 2)));
    PumpFor(300ms);
    EXPECT_TRUE(peer->messages.empty());
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(heard.connected, 1) << "no reconnection after a disconnect";

    client->ConnectToServer("M1");
    ASSERT_TRUE(Pump([&] { return heard.connected == 2; }));
    peer->Send(InRoom(ScoreMessage(10, 1, 2)));
    // One message, not two: the score sent while the client was away is not delivered later. It is
    // heard without calling Listen again, so the handlers survived the disconnect.
    ASSERT_TRUE(Pump([&] { return heard.messages.size() == 1; }));
}

class NetworkClientPingTest : public NetworkClientTest {
protected:
    // 200 ms between pings plus 200 ms of timeout gives a window of 400 ms.
    NetworkClientPingTest() : NetworkClientTest(ServerSettings(200, 200)) {}
};

TEST_F(NetworkClientPingTest, ASilentServerIsDetectedWithinThePingWindow) {
    client = NewClient("client");
    Listen(*client, heard);
    client->ConnectToServer("M1");
    ASSERT_TRUE(Pump([&] { return heard.connected == 1; }));
    PumpFor(700ms);  // several ping intervals: the pongs keep it alive
    ASSERT_TRUE(client->isConnected());

    server.Pause();
    const auto paused = Clock::now();
    ASSERT_TRUE(Pump([&] { return !client->isConnected(); }, 3s));
    EXPECT_LT(Clock::now() - paused, 1500ms);  // the window is 400 ms
    server.Resume();
    // The client reconnects by itself once the server answers again; the test makes no second
    // connect.
    ASSERT_TRUE(Pump([&] { return heard.connected == 2; }));
}

}  // namespace
}  // namespace vq
