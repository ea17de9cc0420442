#pragma once

#include <string>

#include "platform/realtime/SocketIoOptions.h"

namespace vq {

/// Where the real-time client finds the friend-match server and how it connects.
struct NetworkClientSettings {
    /// Address, connect time-out (20 s) and reconnection (1 s growing to 5 s, varied by half); the token is added
    /// to its query.
    platform::SocketIoOptions Connection = DefaultConnection();
    /// The access token the server checks, sent as the query parameter "token"; never logged.
    std::string Token = "7c1b0e94-6d3f-4e82-b1c7-30fa9d42c5e8";

    static platform::SocketIoOptions DefaultConnection() {
        platform::SocketIoOptions o;
        o.path = "/socket.io/";
        // Friend-match messages are small; a larger frame ends the connection.
        o.maxFrameBytes = 64 * 1024;
        return o;
    }
};

}  // namespace vq
