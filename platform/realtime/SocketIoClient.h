#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/realtime/SocketIoOptions.h"

namespace platform {

/// Client of an event server speaking Socket.IO 5 over Engine.IO 4 on a WebSocket.
///
/// The connection runs on the client's own network thread. `OnOpen`, `OnClose` and `OnConnectError`
/// handlers run on that thread; event handlers registered with `On` are handed to the poster given at
/// construction (for example a main-thread queue) and run wherever it runs them. Handlers are registered
/// before the first `Connect`. Lost connections are retried with back-off until `Disconnect`; a refusal by
/// the server (for example a bad token) is final.
class SocketIoClient {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using EventHandler = std::function<void(const nlohmann::json& args)>;

    SocketIoClient(SocketIoOptions options, Poster poster);
    ~SocketIoClient();
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    /// Runs on the network thread once the server has accepted the connection (after every reconnection).
    void OnOpen(std::function<void()> handler);
    /// Runs on the network thread when an open connection ends; the reason is one of "io client disconnect",
    /// "io server disconnect", "ping timeout", "transport close", "transport error".
    void OnClose(std::function<void(const std::string& reason)> handler);
    /// Runs on the network thread when an attempt fails before the connection opened; `retrying` tells
    /// whether another attempt follows.
    void OnConnectError(std::function<void(const std::string& reason, bool retrying)> handler);
    /// `handler` gets the event's arguments (a JSON array) through the poster.
    void On(const std::string& event, EventHandler handler);

    /// Starts connecting; does nothing while connecting or connected.
    void Connect();
    /// Sends the event with one argument when the connection is open; otherwise the event is dropped.
    /// Callable from any thread, the handlers included.
    void Emit(const std::string& event, const nlohmann::json& arg);
    /// Leaves the namespace, closes the connection and stops reconnecting.
    void Disconnect();

    /// The server has accepted the connection and it has not ended since.
    bool IsOpen() const;

private:
    class Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
