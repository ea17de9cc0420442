/*
 * Wraps a SocketIoClient whose handlers write down what happens, so that a test can act and then
 * check the records. The client is given the poster of a MainQueue, and the test has to drain that
 * queue to see joins and messages arrive. The handlers are set in the constructor, before Connect
 * can be called, so the first opening is recorded too.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/realtime/SocketIoClient.h"
#include "platform/realtime/support/MainQueue.h"

namespace testsupport {

/// One player's connection as the game makes it: joins its room whenever the connection opens, and
/// records what arrives.
class TestPeer {
public:
    static platform::SocketIoOptions Options(std::uint16_t port, const std::string& token) {
        platform::SocketIoOptions o;
        o.host = "127.0.0.1";
        o.port = port;
        o.query = {{"token", token}};
        o.connectTimeout = std::chrono::milliseconds(3000);
        o.reconnectionDelay = std::chrono::milliseconds(50);
        o.reconnectionDelayMax = std::chrono::milliseconds(200);
        o.seed = 7;
        return o;
    }

    // The poster keeps a bare pointer to `main`, so the queue has to outlive this peer.
    TestPeer(MainQueue& main, std::string room, platform::SocketIoOptions options)
        : room_(std::move(room)), client_(std::move(options), main.Poster()) {
        // Runs on every opening, so a client that has reconnected asks for its room again.
        client_.OnOpen([this] {
            ++opens;
            client_.Emit("join", room_);
        });
        client_.OnClose([this](const std::string& reason) {
            std::lock_guard lock(mutex_);
            closes_.push_back(reason);
        });
        client_.OnConnectError([this](const std::string& reason, bool retrying) {
            std::lock_guard lock(mutex_);
            connectErrors_.emplace_back(reason, retrying);
        });
        client_.On("join", [this](const nlohmann::json& args) { joins.push_back(args); });
        // Only the first argument is kept, whereas joins gets the whole list: a message event with
        // the arguments [{"a":1}] is stored as {"a":1}.
        client_.On("message", [this](const nlohmann::json& args) { messages.push_back(args.at(0)); });
    }

    TestPeer(MainQueue& main, std::string room, std::uint16_t port, const std::string& token)
        : TestPeer(main, std::move(room), Options(port, token)) {}

    platform::SocketIoClient& Client() { return client_; }
    void Connect() { client_.Connect(); }
    void Send(const nlohmann::json& message) { client_.Emit("message", message); }

    // Returns a copy made under the lock, so the caller can go through it while handlers add more.
    std::vector<std::string> Closes() {
        std::lock_guard lock(mutex_);
        return closes_;
    }
    std::vector<std::pair<std::string, bool>> ConnectErrors() {
        std::lock_guard lock(mutex_);
        return connectErrors_;
    }

    std::atomic<int> opens{0};
    /// Main thread only: the arguments of every "join" answer, and every relayed message.
    std::vector<nlohmann::json> joins;
    std::vector<nlohmann::json> messages;

private:
    std::string room_;
    std::mutex mutex_;
    std::vector<std::string> closes_;
    std::vector<std::pair<std::string, bool>> connectErrors_;
    platform::SocketIoClient client_;  // last: its thread stops before the records above go
};

}  // namespace testsupport
