#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/BackendOperations.h"

namespace backend_server {

struct ServerOptions {
    std::string Host = "127.0.0.1";
    /// 0 takes a free port (see BackendServer::Port).
    std::uint16_t Port = 0;
    /// TLS when both are set: the certificate chain and the private key, PEM files.
    std::filesystem::path CertFile;
    std::filesystem::path KeyFile;
    /// Threads that serve connections; the operations themselves run one at a time.
    int Threads = 4;
    /// From a connection's opening or its last answer until the whole next request has arrived: an idle or slow
    /// connection is closed when it has passed.
    std::chrono::milliseconds RequestTimeout{10000};
    std::size_t MaxConnections = 1024;
    /// Connections from one address at once; more are closed at once, so one client cannot take every slot.
    std::size_t MaxConnectionsPerAddress = 64;
};

/// The backend served over HTTP/1.1 (and TLS): one POST address per operation, JSON in and out, the operations
/// of one store behind it.
class BackendServer {
public:
    /// `log` gets one line per failure (never a ticket, a token or a value); it is called from the serving threads.
    using Log = std::function<void(const std::string&)>;

    BackendServer(std::shared_ptr<platform::BackendOperations> operations, ServerOptions options, Log log);
    /// Stops serving.
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    /// Binds the address and starts the serving threads; throws std::runtime_error when the address cannot be
    /// bound or the TLS files cannot be used.
    void Start();
    /// Closes the listening socket and every connection, and waits for the serving threads.
    void Stop();
    /// The port listened on (the free one taken when the options asked for 0).
    std::uint16_t Port() const;
    bool Tls() const;

    /// The serving state (defined with the connections in the source).
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace backend_server
