/*
 * Runs SocketIoClient against a real relay process and checks joining, delivery, refusal,
 * reconnection and timeouts. The client hands its callbacks to a MainQueue, and they run when the
 * test drains that queue, so a test acts, drains until a condition holds or kWait runs out, and
 * then inspects what its TestPeers recorded. The fixture owns the queue and the server, while
 * peers are locals of each test and go away before both. Two tests at the end use the client
 * without the fixture.
 */
#include "platform/realtime/SocketIoClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/realtime/support/MainQueue.h"
#include "platform/realtime/support/RealtimeServerProcess.h"
#include "platform/realtime/support/TestPeer.h"

namespace {

using nlohmann::json;
using std::chrono::milliseconds;
using testsupport::MainQueue;
using testsupport::RealtimeServerProcess;
using testsupport::TestPeer;

// An upper bound for a wait, not a delay: DrainUntil returns as soon as its condition holds, so a
// generous value costs time just in failing tests.
constexpr milliseconds kWait{10000};
const std::string kToken = "right-token";

// The default ping settings are far longer than a normal test, so pings play no part unless a test
// passes short ones.
RealtimeServerProcess::Settings ServerSettings(int pingIntervalMs = 25000, int pingTimeoutMs = 20000) {
    RealtimeServerProcess::Settings s;
    s.token = kToken;
    s.pingIntervalMs = pingIntervalMs;
    s.pingTimeoutMs = pingTimeoutMs;
    return s;
}

class SocketIoClientTest : public ::testing::Test {
protected:
    // Needs a started server, because the peer takes its port here and keeps it.
    std::unique_ptr<TestPeer> Peer(const std::string& room, const std::string& token = kToken) {
        return std::make_unique<TestPeer>(main, room, server->Port(), token);
    }

    void StartServer(RealtimeServerProcess::Settings settings = ServerSettings()) {
        server = std::make_unique<RealtimeServerProcess>(std::move(settings));
    }

    /// Connects the peers and waits until each has its join answered `joins` times in all.
    void Join(std::initializer_list<TestPeer*> peers, std::size_t joins = 1) {
        for (auto* p : peers) {
            // A peer that has opened before is not connected again. With a higher `joins`, the
            // helper therefore waits for a reconnection that the client makes by itself or that
            // the test has started.
            if (p->opens == 0) p->Connect();
        }
        for (auto* p : peers) {
            ASSERT_TRUE(main.DrainUntil([&] { return p->joins.size() >= joins; }, kWait));
        }
    }

    // Declared before the server, so it is destroyed after it.
    MainQueue main;
    std::unique_ptr<RealtimeServerProcess> server;
};

TEST_F(SocketIoClientTest, JoinIsAnsweredAndMessagesReachOnlyTheOtherMember) {
    StartServer();
    auto a = Peer("M1");
    auto b = Peer("M1");
    Join({a.get(), b.get()});
    EXPECT_EQ(a->joins.at(0), json::array({"M1"}));
    EXPECT_TRUE(a->Client().IsOpen());

    const json first = {{"matchId", "M1"}, {"name", "shoot"}, {"x", 0.12}, {"showTrail", true}};
    a->Send(first);
    ASSERT_TRUE(main.DrainUntil([&] { return !b->messages.empty(); }, kWait));
    // The reply is sent after B has received `first`, which gives the echo check below its fixed
    // order.
    const json second = {{"matchId", "M1"}, {"name", "surrender"}};
    b->Send(second);
    ASSERT_TRUE(main.DrainUntil([&] { return !a->messages.empty(); }, kWait));

    // Had the server echoed `first` to its sender, it would have reached A before `second`.
    EXPECT_EQ(a->messages, std::vector<json>{second});
    EXPECT_EQ(b->messages, std::vector<json>{first});
}

TEST_F(SocketIoClientTest, ASocketStaysInTheRoomItJoinedFirst) {
    StartServer();
    auto a = Peer("M1");
    auto b = Peer("M1");
    auto c = Peer("M2");
    auto d = Peer("M2");
    Join({a.get(), b.get(), c.get(), d.get()});

    // A tries to move to M2 and to address M2 through the message; both are ignored.
    a->Client().Emit("join", "M2");
    // Sent while A is still in M1, so B must receive it although the message names M2.
    a->Send({{"matchId", "M2"}, {"name", "surrender"}});
    ASSERT_TRUE(main.DrainUntil([&] { return !b->messages.empty(); }, kWait));
    // B already has A's message, so the relay has dealt with it. Had it also gone to M2, D would
    // see "surrender" ahead of this "rematch".
    c->Send({{"matchId", "M2"}, {"name", "rematch"}, {"rematch", true}});
    ASSERT_TRUE(main.DrainUntil([&] { return !d->messages.empty(); }, kWait));
    d->Send({{"matchId", "M2"}, {"name", "rematch"}, {"rematch", false}});
    ASSERT_TRUE(main.DrainUntil([&] { return !c->messages.empty(); }, kWait));

    EXPECT_EQ(b->messages.at(0).at("name"), "surrender");
    EXPECT_EQ(d->messages.size(), 1u);
    EXPECT_EQ(d->messages.at(0).at("name"), "rematch");
    EXPECT_EQ(c->messages.size(), 1u);
    // A would have received the rematch messages if its second join had moved it to M2.
    EXPECT_TRUE(a->messages.empty());
    EXPECT_EQ(a->joins.size(), 1u);
}

TEST_F(SocketIoClientTest, AFullRoomTurnsAThirdAwayUntilAPlaceIsFree) {
    StartServer();
    auto a = Peer("M1");
    auto b = Peer("M1");
    Join({a.get(), b.get()});
    auto intruder = Peer("M1");
    intruder->Connect();
    ASSERT_TRUE(main.DrainUntil([&] { return !intruder->Closes().empty(); }, kWait));
    // Runs whatever is still queued, so a join answer that arrived along with the close would show
    // up in the next check.
    main.Drain();
    EXPECT_TRUE(intruder->joins.empty());
    EXPECT_EQ(intruder->Closes().at(0), "transport close");

    // It keeps retrying; once B leaves, it gets in and talks to A.
    b->Client().Disconnect();
    // No second Connect is needed: the retry that finds the free place also sends the join again.
    ASSERT_TRUE(main.DrainUntil([&] { return !intruder->joins.empty(); }, kWait));
    intruder->Send({{"name", "ready"}, {"id", 3}});
    ASSERT_TRUE(main.DrainUntil([&] { return !a->messages.empty(); }, kWait));
    EXPECT_EQ(a->messages.at(0).at("id"), 3);
    EXPECT_TRUE(b->messages.empty());
}

TEST_F(SocketIoClientTest, AWrongTokenIsRefusedForGood) {
    StartServer();
    // The last two are the right token with one character added and with one missing, so a
    // comparison of just the common prefix would let them in.
    const std::string tokens[] = {"wrong-token", "", kToken + "x", "right-toke"};
    for (const auto& token : tokens) {
        SCOPED_TRACE("token \"" + token + "\"");
        auto peer = Peer("M1", token);
        peer->Connect();
        ASSERT_TRUE(main.DrainUntil([&] { return !peer->ConnectErrors().empty(); }, kWait));
        // Delivers anything queued behind the first error, so a second error would break the count
        // below.
        main.Drain();
        const auto errors = peer->ConnectErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, "unauthorized");
        EXPECT_FALSE(errors[0].second) << "a refusal is not retried";
        EXPECT_EQ(peer->opens, 0);
        EXPECT_TRUE(peer->joins.empty());
        EXPECT_FALSE(peer->Client().IsOpen());
    }
}

TEST_F(SocketIoClientTest, AfterAServerRestartBothReconnectAndJoinAgain) {
    StartServer();
    auto a = Peer("M1");
    auto b = Peer("M1");
    Join({a.get(), b.get()});

    server->Stop();
    ASSERT_TRUE(main.DrainUntil([&] { return !a->Closes().empty() && !b->Closes().empty(); }, kWait));
    EXPECT_EQ(a->Closes().at(0), "transport close");
    EXPECT_FALSE(a->Client().IsOpen());
    // Both peers still hold the port they were created with, so they find the server again just
    // because it returns on that same port.
    server->Start();

    // Each peer has opened once, so this connects nothing and waits for the second join answer
    // that follows the automatic reconnection.
    Join({a.get(), b.get()}, 2);
    EXPECT_EQ(a->opens, 2);
    EXPECT_EQ(b->opens, 2);
    a->Send({{"name", "score"}, {"score", 340}});
    ASSERT_TRUE(main.DrainUntil([&] { return !b->messages.empty(); }, kWait));
    EXPECT_EQ(b->messages.at(0).at("score"), 340);
}

// A condition that is never true turns DrainUntil into a fixed wait that keeps running callbacks.
// The 1500 ms are three times the drop limit of 100 + 400 ms.
TEST_F(SocketIoClientTest, PongsKeepAnIdleConnectionAlive) {
    StartServer(ServerSettings(100, 400));
    auto a = Peer("M1");
    Join({a.get()});
    // Fifteen ping intervals: a client that did not answer would be dropped after 500 ms.
    main.DrainUntil([] { return false; }, milliseconds(1500));
    EXPECT_TRUE(a->Closes().empty());
    EXPECT_TRUE(a->Client().IsOpen());
    EXPECT_EQ(a->opens, 1);
}

TEST_F(SocketIoClientTest, ASilentServerIsDetectedWithinThePingWindow) {
    StartServer(ServerSettings(200, 400));
    auto a = Peer("M1");
    Join({a.get()});

    // A paused server does not close the connection, so the client has to notice the silence
    // itself. That is why the reason is "ping timeout" and not "transport close".
    server->Pause();
    const auto paused = std::chrono::steady_clock::now();
    ASSERT_TRUE(main.DrainUntil([&] { return !a->Closes().empty(); }, kWait));
    const auto detected = std::chrono::steady_clock::now() - paused;
    EXPECT_EQ(a->Closes().at(0), "ping timeout");
    // The last ping came at most one interval before the pause; the window is interval + timeout.
    EXPECT_GE(detected, milliseconds(350));
    EXPECT_LE(detected, milliseconds(600 + 1000));

    server->Resume();
    Join({a.get()}, 2);
    EXPECT_EQ(a->opens, 2);
}

/// A port that accepts connections and never says anything.
class MuteListener {
public:
    // Nothing calls accept. The kernel completes the TCP handshake for connections in the backlog,
    // so a client gets connected and then waits for an answer that does not come.
    MuteListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        addr.sin_port = 0;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd_, 16) != 0) {
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~MuteListener() { close(fd_); }
    std::uint16_t Port() const { return port_; }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

TEST_F(SocketIoClientTest, AnAttemptThatGetsNoAnswerTimesOutAndIsRetried) {
    MuteListener mute;
    for (bool reconnection : {true, false}) {
        SCOPED_TRACE(reconnection ? "with reconnection" : "without reconnection");
        auto options = TestPeer::Options(mute.Port(), kToken);
        options.connectTimeout = milliseconds(200);
        options.reconnection = reconnection;
        TestPeer peer(main, "M1", options);
        peer.Connect();
        // A second error proves that a retry took place. Without reconnection there is just one to
        // wait for.
        const std::size_t wanted = reconnection ? 2 : 1;
        ASSERT_TRUE(main.DrainUntil([&] { return peer.ConnectErrors().size() >= wanted; }, kWait));
        const auto errors = peer.ConnectErrors();
        EXPECT_EQ(errors[0].first, "timeout");
        // The second half of a recorded error tells whether the client will try again, so it must
        // match the option.
        EXPECT_EQ(errors[0].second, reconnection);
        EXPECT_EQ(peer.opens, 0);
    }
}

TEST_F(SocketIoClientTest, DisconnectClosesDropsLaterSendsAndConnectOpensAgain) {
    StartServer();
    auto a = Peer("M1");
    auto b = Peer("M1");
    Join({a.get(), b.get()});

    a->Client().Disconnect();
    ASSERT_TRUE(main.DrainUntil([&] { return !a->Closes().empty(); }, kWait));
    EXPECT_EQ(a->Closes().at(0), "io client disconnect");
    EXPECT_FALSE(a->Client().IsOpen());
    a->Send({{"name", "lost"}});  // not queued for later

    // Called directly because Join skips peers that have opened before, and a deliberate
    // disconnect does not reconnect by itself.
    a->Client().Connect();
    Join({a.get()}, 2);
    a->Send({{"name", "kept"}});
    ASSERT_TRUE(main.DrainUntil([&] { return !b->messages.empty(); }, kWait));
    // Gives a late copy of "lost" time to arrive before the messages are counted.
    main.DrainUntil([] { return false; }, milliseconds(100));
    ASSERT_EQ(b->messages.size(), 1u);
    EXPECT_EQ(b->messages.at(0).at("name"), "kept");
    EXPECT_EQ(a->Closes().size(), 1u) << "no reconnection was running meanwhile";
}

TEST_F(SocketIoClientTest, AFrameAboveTheLimitEndsTheConnectionAndItComesBack) {
    StartServer();
    auto options = TestPeer::Options(server->Port(), kToken);
    // The limit applies to this one client. The other peer keeps its own options, so its large
    // message passes through the server and fails on arrival here.
    options.maxFrameBytes = 1000;
    TestPeer small(main, "M1", options);
    auto big = Peer("M1");
    Join({&small, big.get()});

    big->Send({{"name", "emote"}, {"pad", std::string(2000, 'x')}});
    ASSERT_TRUE(main.DrainUntil([&] { return !small.Closes().empty(); }, kWait));
    EXPECT_EQ(small.Closes().at(0), "transport error");
    EXPECT_TRUE(small.messages.empty());
    // The oversized message is not delivered again after the reconnection; the next small one
    // shows that the new connection works.
    Join({&small}, 2);
    big->Send({{"name", "emote"}});
    ASSERT_TRUE(main.DrainUntil([&] { return !small.messages.empty(); }, kWait));
}

TEST_F(SocketIoClientTest, BinaryAttachmentsAreNeverReadAsPackets) {
    // The server sends binary events whose attachment bytes spell "41" (leave the namespace) and a join answer.
    auto settings = ServerSettings();
    settings.script = std::string(VQ_SOURCE_DIR) + "/tests/platform/realtime/support/binary-attachments-server.js";
    StartServer(settings);
    auto a = Peer("M1");
    Join({a.get()});
    ASSERT_TRUE(main.DrainUntil([&] { return !a->messages.empty(); }, kWait));
    // Leaves time for a close or a second join answer, in case attachment bytes were taken for
    // packets.
    main.DrainUntil([] { return false; }, milliseconds(200));

    // The text after << is evaluated just when the check fails, so at(0) is not reached on an
    // empty list.
    EXPECT_TRUE(a->Closes().empty()) << a->Closes().at(0);
    EXPECT_TRUE(a->Client().IsOpen());
    EXPECT_EQ(a->opens, 1);
    EXPECT_EQ(a->joins.size(), 1u);
    EXPECT_EQ(a->messages, (std::vector<json>{{{"matchId", "M1"}, {"name", "surrender"}}}));
}

TEST(SocketIoClient, HandlersAreRegisteredBeforeConnecting) {
    MainQueue main;
    // No server is needed: the checks concern calls that throw at once, whether or not the
    // connection succeeds.
    platform::SocketIoClient client(TestPeer::Options(1, kToken), main.Poster());
    client.On("message", [](const json&) {});
    client.Connect();
    EXPECT_THROW(client.On("join", [](const json&) {}), std::logic_error);
    EXPECT_THROW(client.OnOpen([] {}), std::logic_error);
    EXPECT_THROW(platform::SocketIoClient(TestPeer::Options(1, kToken), nullptr), std::invalid_argument);
}

TEST(SocketIoClient, EventsPostedBeforeTheClientWentAwayAreNotDelivered) {
    MainQueue main;
    RealtimeServerProcess server(ServerSettings());
    TestPeer a(main, "M1", server.Port(), kToken);
    // Atomic because the poster runs outside the test thread. The plain variables below are
    // changed by handlers, which run while this thread drains the queue.
    std::atomic<int> posted{0};
    int delivered = 0;
    bool joined = false;
    auto b = std::make_unique<platform::SocketIoClient>(TestPeer::Options(server.Port(), kToken),
                                                        [&](std::function<void()> fn) {
                                                            // Queues first and counts second, so a count seen by
                                                            // the test means that the callback is already in the
                                                            // queue.
                                                            main.Post(std::move(fn));
                                                            ++posted;
                                                        });
    b->OnOpen([&] { b->Emit("join", "M1"); });
    b->On("join", [&](const json&) { joined = true; });
    b->On("message", [&](const json&) { ++delivered; });
    b->Connect();
    a.Connect();
    ASSERT_TRUE(main.DrainUntil([&] { return joined && !a.joins.empty(); }, kWait));

    a.Send({{"name", "ready"}});
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (posted < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(milliseconds(5));
    ASSERT_EQ(posted, 2) << "the message was handed to the poster";
    // The client is destroyed before the queue is drained, so callbacks it posted earlier run
    // without it and must not call its handlers.
    b.reset();
    main.Drain();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
