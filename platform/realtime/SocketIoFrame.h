#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

/// One text frame of the event protocol (Engine.IO 4 carrying Socket.IO 5), decoded or to be sent.
/// Only the default namespace is spoken; acknowledgements and binary packets are read as `Ignored`.
struct SocketIoFrame {
    enum class Kind {
        Open,   ///< engine handshake: `pingInterval` and `pingTimeout` are set
        Close,  ///< the engine transport is being closed by the server
        Ping,
        Pong,
        Noop,
        Connect,       ///< the namespace is joined; `data` holds the server's answer
        Disconnect,    ///< the server left the namespace
        Event,         ///< `event` and `args` are set
        ConnectError,  ///< the server refused the namespace; `error` holds its message
        Ignored,       ///< well formed, but nothing this client uses
        Invalid,       ///< malformed; `error` says why
    };

    /// Deepest JSON nesting accepted in a received frame.
    static constexpr int kMaxJsonDepth = 32;

    Kind kind = Kind::Invalid;
    nlohmann::json data;
    std::string event;
    /// The event's arguments after its name (always an array).
    nlohmann::json args = nlohmann::json::array();
    std::chrono::milliseconds pingInterval{0};
    std::chrono::milliseconds pingTimeout{0};
    std::string error;

    static SocketIoFrame Parse(std::string_view text);

    static std::string EncodeConnect();
    static std::string EncodeDisconnect();
    static std::string EncodePong();
    /// `42["event",arg]`; throws nlohmann::json::type_error when `arg` holds invalid UTF-8.
    static std::string EncodeEvent(std::string_view event, const nlohmann::json& arg);
};

}  // namespace platform
