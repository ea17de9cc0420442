/*
 * Accepts TCP connections, speaks HTTP/1.1 over them with or without TLS, and passes each whole
 * request to Route. Start binds the address, queues the first accept and starts the threads;
 * Accept then queues itself again after each connection. An admitted connection becomes a Session
 * that goes from Read to OnRead, Serve and Write and back to Read while it is kept alive. A
 * Session lives only through the shared pointers in its pending handlers, and its Slot returns the
 * connection count when it dies. Two mutexes guard what the threads share: one the operations, one
 * the counts.
 */
#include "tools/backend-server/BackendServer.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "tools/backend-server/BackendRoutes.h"
#include "platform/backend/BackendWire.h"

namespace backend_server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using asio::ip::tcp;

namespace {

// Given to the parser in Read. A longer request head ends in OnRead as header_limit and is
// answered with 431.
constexpr std::size_t MaxHeaderBytes = 16 * 1024;

}  // namespace

// Sessions and slots hold plain pointers to this object, so it must outlive every handler in ioc.
// Stop ensures that by joining the threads and destroying the context while the rest is still
// whole.
struct BackendServer::Impl {
    std::shared_ptr<platform::BackendOperations> operations;
    ServerOptions options;
    Log log;
    /// The operations run one at a time: a store is one connection to its database.
    std::mutex operationsMutex;
    std::mutex countsMutex;
    std::map<std::string, std::size_t> perAddress;
    // The sum of the counts in perAddress. Both change together under countsMutex.
    std::size_t total = 0;
    std::optional<ssl::context> tls;
    // Destroyed before the counts: the connections it still holds give their slots back.
    std::unique_ptr<asio::io_context> ioc;
    std::optional<tcp::acceptor> acceptor;
    std::vector<std::thread> threads;
    std::uint16_t port = 0;

    Impl(std::shared_ptr<platform::BackendOperations> ops, ServerOptions o, Log l)
        : operations(std::move(ops)), options(std::move(o)), log(std::move(l)) {}

    // An empty log function is allowed and drops the line. No lock is held here, so a log function
    // must cope with calls from several threads at once.
    void Say(const std::string& line) {
        if (log) log(line);
    }

    /// Takes a connection slot for `address`; false when the address or the server has no slot left.
    bool Admit(const std::string& address) {
        std::lock_guard lock(countsMutex);
        // The total is tested first, so a full server adds no map entry for the address. With the
        // default limits the 65th connection at once from one address is refused, even while the
        // server has room. Test and increment share one lock, or two threads could both take the
        // last slot.
        if (total >= options.MaxConnections || perAddress[address] >= options.MaxConnectionsPerAddress) return false;
        ++total;
        ++perAddress[address];
        return true;
    }

    // Must run exactly once for each successful Admit; Slot sees to that. Dropping the entry at
    // zero keeps the map to addresses that are connected now, instead of letting it grow with
    // every address ever seen.
    void Release(const std::string& address) {
        std::lock_guard lock(countsMutex);
        --total;
        if (--perAddress[address] == 0) perAddress.erase(address);
    }

    // The views in route point into the request, which the session's parser holds until its next
    // Read, so they stay valid for the whole call. A header that is absent reads as empty.
    RouteAnswer Serve(const http::request<http::string_body>& request) {
        auto view = [](beast::string_view text) { return std::string_view(text.data(), text.size()); };
        RouteRequest route;
        route.Method = view(request.method_string());
        route.Target = view(request.target());
        route.Session = view(request[platform::wire::SessionHeader]);
        route.EntityToken = view(request[platform::wire::EntityTokenHeader]);
        route.Body = request.body();
        // Held for all of Route, JSON parsing included, and released on an exception too. A slow
        // operation therefore keeps the other threads' requests waiting here.
        std::lock_guard lock(operationsMutex);
        try {
            return Route(*operations, route);
        } catch (const std::exception& e) {
            // A fault of the server's own: the request is answered and the connection goes on.
            return {500,
                    platform::wire::Text(platform::wire::Json{{"code", platform::BackendErrorCode::ServiceUnavailable},
                                                              {"error", "InternalError"},
                                                              {"errorMessage", "The server failed."}}),
                    std::string("request 500 InternalError: ") + e.what()};
        }
    }

    void Accept();
};

namespace {

/// A connection's slot, given back when the connection ends.
class Slot {
public:
    // Takes over a slot that Admit has already granted; it does not ask for one. Making a Slot
    // without a successful Admit would lower the counts too far.
    Slot(BackendServer::Impl* server, std::string address) : server_(server), address_(std::move(address)) {}
    ~Slot() { server_->Release(address_); }
    // A copy would give the same slot back twice.
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    const std::string& Address() const { return address_; }

private:
    BackendServer::Impl* server_;
    std::string address_;
};

// The body for requests that fail before they reach Route. It has the same three fields as the 500
// answer in Serve.
std::string JsonError(const char* error, const std::string& message) {
    return platform::wire::Text(platform::wire::Json{
        {"code", platform::BackendErrorCode::InvalidRequest}, {"error", error}, {"errorMessage", message}});
}

/// One connection: requests read one after the other, each within the time-out, each answered before the next.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    /// `args` make the stream: the accepted socket, and for TLS the server's context.
    template <class... Args>
    Session(BackendServer::Impl* server, std::unique_ptr<Slot> slot, Args&&... args)
        : server_(server), stream_(std::forward<Args>(args)...), slot_(std::move(slot)) {}

    // Needs a shared pointer to own the session already, because shared_from_this is used; that is
    // why this is not done in the constructor. Each handler captures such a pointer, so the
    // session lives exactly as long as something is pending or running for it.
    void Run() {
        if constexpr (std::is_same_v<Stream, beast::tcp_stream>) {
            Read();
        } else {
            // The handshake gets the time limit as well, so a client that connects and then stays
            // silent does not keep its slot.
            beast::get_lowest_layer(stream_).expires_after(server_->options.RequestTimeout);
            stream_.async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code ec) {
                if (ec) return self->Fail("the TLS handshake failed: " + ec.message());
                self->Read();
            });
        }
    }

private:
    // Time limits and the socket belong to the TCP stream, which for TLS lies below the encrypting
    // one.
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

    void Fail(const std::string& why) {
        server_->Say("connection from " + slot_->Address() + " closed: " + why);
        Close();
    }

    void Close() {
        // The error is ignored: the peer may be gone already, and the socket is closed either way.
        // The session itself goes once the last handler lets go of it.
        beast::error_code ec;
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ec);
        Lowest().close();
    }

    void Read() {
        // A Beast parser serves one message, so each request gets a new one. The buffer is kept,
        // since it may already hold the first bytes of the next request.
        parser_.emplace();
        parser_->body_limit(platform::wire::MaxRequestBytes);
        parser_->header_limit(MaxHeaderBytes);
        // One limit covers the wait, the head and the body together, and arriving bytes do not
        // extend it. With the default of 10 seconds, a client idle for 6 has 4 left to send its
        // request.
        Lowest().expires_after(server_->options.RequestTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        // Ordinary ends of a connection, closed without a log line: the peer finished between two
        // requests, reset the connection, or the operation was cancelled.
        if (ec == http::error::end_of_stream || ec == asio::error::connection_reset ||
            ec == asio::error::operation_aborted)
            return Close();
        if (ec == beast::error::timeout) {
            // An idle kept-alive connection ends quietly; one that started a request and did not finish it is slow.
            if (parser_->got_some()) return Fail("no whole request within the time-out");
            return Close();
        }
        if (ec == http::error::body_limit)
            return Refuse(
                http::status::payload_too_large, "TooLarge",
                "The request body is larger than " + std::to_string(platform::wire::MaxRequestBytes) + " bytes.");
        if (ec == http::error::header_limit)
            return Refuse(http::status::request_header_fields_too_large, "TooLarge", "The request head is too large.");
        if (ec)
            return Refuse(http::status::bad_request, "BadRequest",
                          "The request is not HTTP/1.1: " + ec.message() + ".");

        // A reference into the parser, which stays in place until the next Read. Serve runs on
        // this thread, and no further read is started before the answer is written, so answers
        // keep the order of the requests.
        const auto& request = parser_->get();
        RouteAnswer answer = server_->Serve(request);
        if (!answer.Failure.empty()) server_->Say(slot_->Address() + " " + answer.Failure);
        Write(static_cast<http::status>(answer.Status), std::move(answer.Body), request.keep_alive());
    }

    /// Answers a request that cannot be read with an error, then closes the connection.
    void Refuse(http::status status, const char* error, const std::string& message) {
        server_->Say(slot_->Address() + " request " + std::to_string(static_cast<unsigned>(status)) + " " + error +
                     ": " + message);
        // Not kept alive: the unread rest of the bad request would otherwise be taken for the
        // start of the next one.
        Write(status, JsonError(error, message), false);
    }

    void Write(http::status status, std::string body, bool keepAlive) {
        // 11 is Beast's notation for HTTP/1.1. The response is a member because async_write needs
        // it to stay in place until its handler runs.
        response_.emplace(status, 11);
        response_->set(http::field::server, "volquarin-backend");
        response_->set(http::field::content_type, "application/json");
        response_->keep_alive(keepAlive);
        response_->body() = std::move(body);
        // Sets the Content-Length from the body, so it has to come after the body is filled in.
        response_->prepare_payload();
        Lowest().expires_after(server_->options.RequestTimeout);
        http::async_write(stream_, *response_,
                          [self = this->shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
                              if (ec) return self->Fail("the answer could not be sent: " + ec.message());
                              if (!keepAlive) return self->Close();
                              self->Read();
                          });
    }

    BackendServer::Impl* server_;
    Stream stream_;
    std::unique_ptr<Slot> slot_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    std::optional<http::response<http::string_body>> response_;
};

}  // namespace

// One accept is pending at a time. The strand given to each new socket keeps the handlers of one
// connection from running at the same time on two threads, so Session needs no lock.
void BackendServer::Impl::Accept() {
    acceptor->async_accept(asio::make_strand(*ioc), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor->is_open()) return;
        if (ec) {
            // Out of file descriptors, say: try again a little later rather than at once.
            Say("a connection could not be accepted: " + ec.message());
            // The timer's own handler holds it, or it would be destroyed, and the wait cancelled,
            // on return.
            auto pause = std::make_shared<asio::steady_timer>(*ioc, std::chrono::milliseconds(100));
            pause->async_wait([this, pause](beast::error_code) { Accept(); });
            return;
        }
        beast::error_code addressError;
        // This fails when the peer has already gone. Such connections share the count of
        // "unknown". The port is left out, so all connections from one host count together.
        const auto remote = socket.remote_endpoint(addressError);
        const std::string address = addressError ? std::string("unknown") : remote.address().to_string();
        if (!Admit(address)) {
            Say("connection from " + address + " refused: too many connections");
            socket.close(addressError);
        } else if (tls) {
            std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(this, std::make_unique<Slot>(this, address),
                                                                            std::move(socket), *tls)
                ->Run();
        } else {
            std::make_shared<Session<beast::tcp_stream>>(this, std::make_unique<Slot>(this, address), std::move(socket))
                ->Run();
        }
        Accept();
    });
}

BackendServer::BackendServer(std::shared_ptr<platform::BackendOperations> operations, ServerOptions options, Log log)
    : impl_(std::make_unique<Impl>(std::move(operations), std::move(options), std::move(log))) {}

// Does nothing more if Stop has already run.
BackendServer::~BackendServer() { Stop(); }

// The threads start last, so a throw from the TLS, address or socket steps leaves none running,
// and Stop can clear what was already made.
void BackendServer::Start() {
    auto& s = *impl_;
    if (s.options.CertFile.empty() != s.options.KeyFile.empty())
        throw std::runtime_error("TLS needs both a certificate and a key");
    if (!s.options.CertFile.empty()) {
        s.tls.emplace(ssl::context::tls_server);
        // Leaves TLS 1.2 and newer.
        s.tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                           ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        try {
            s.tls->use_certificate_chain_file(s.options.CertFile.string());
        } catch (const boost::system::system_error& e) {
            throw std::runtime_error("the certificate " + s.options.CertFile.string() + " cannot be used: " + e.what());
        }
        try {
            s.tls->use_private_key_file(s.options.KeyFile.string(), ssl::context::pem);
        } catch (const boost::system::system_error& e) {
            throw std::runtime_error("the key " + s.options.KeyFile.string() + " cannot be used: " + e.what());
        }
    }
    beast::error_code ec;
    // Only numeric addresses are taken; no name is looked up, so "localhost" is an error.
    const auto address = asio::ip::make_address(s.options.Host, ec);
    if (ec) throw std::runtime_error("the host " + s.options.Host + " is not an IP address");
    const tcp::endpoint endpoint(address, s.options.Port);
    s.ioc = std::make_unique<asio::io_context>(std::max(1, s.options.Threads));
    s.acceptor.emplace(*s.ioc);
    // Reads the shared ec, so it must follow each call directly: the next call overwrites the
    // result.
    auto check = [&](const char* what) {
        if (ec)
            throw std::runtime_error(std::string("cannot ") + what + " " + s.options.Host + ":" +
                                     std::to_string(s.options.Port) + ": " + ec.message());
    };
    s.acceptor->open(endpoint.protocol(), ec);
    check("listen on");
    // Has to be set before bind to have an effect. It lets a restarted server take its port again
    // while old connections linger.
    s.acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    check("listen on");
    s.acceptor->bind(endpoint, ec);
    check("bind");
    s.acceptor->listen(asio::socket_base::max_listen_connections, ec);
    check("listen on");
    s.port = s.acceptor->local_endpoint().port();
    // Comes before the threads, because run() returns at once when the context has no work; the
    // pending accept keeps them going.
    s.Accept();
    for (int i = 0; i < std::max(1, s.options.Threads); ++i) s.threads.emplace_back([&s] { s.ioc->run(); });
}

// Must not be called from a serving thread, for instance out of the log function, since a thread
// cannot join itself. A request being served is finished first, because its handler has to return
// before the join ends. The context may go only after that, when no thread uses it.
void BackendServer::Stop() {
    auto& s = *impl_;
    if (!s.ioc) return;
    s.ioc->stop();
    for (auto& t : s.threads) t.join();
    s.threads.clear();
    // Ending the context ends every connection it still holds.
    s.acceptor.reset();
    // Destroying the pending handlers frees the sessions, and their slots call Release on counts
    // that still exist.
    s.ioc.reset();
}

// 0 before the first Start; the last port is still reported after Stop.
std::uint16_t BackendServer::Port() const { return impl_->port; }

bool BackendServer::Tls() const { return impl_->tls.has_value(); }

}  // namespace backend_server
