#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// Where and how a `SocketIoClient` connects.
struct SocketIoOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 3000;
    std::string path = "/socket.io/";
    /// Extra query parameters of the connection address, sent percent-encoded.
    std::vector<std::pair<std::string, std::string>> query;
    /// From the dial until the server accepts the namespace.
    std::chrono::milliseconds connectTimeout{20000};
    bool reconnection = true;
    std::chrono::milliseconds reconnectionDelay{1000};
    std::chrono::milliseconds reconnectionDelayMax{5000};
    double randomizationFactor = 0.5;
    /// Seed of the reconnection jitter; 0 takes one from the system.
    std::uint64_t seed = 0;
    /// Largest frame accepted from the server; a larger one closes the connection.
    std::size_t maxFrameBytes = 1'000'000;
};

}  // namespace platform
