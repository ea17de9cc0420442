#include "platform/realtime/SocketIoClient.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/realtime/ReconnectBackoff.h"
#include "platform/realtime/SocketIoFrame.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

std::string PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string Target(const SocketIoOptions& o) {
    std::string target = o.path.empty() ? "/" : o.path;
    if (target.front() != '/') target.insert(target.begin(), '/');
    target += "?EIO=4&transport=websocket";
    for (const auto& [key, value] : o.query) target += "&" + PercentEncode(key) + "=" + PercentEncode(value);
    return target;
}

std::uint64_t SeedOf(const SocketIoOptions& o) {
    if (o.seed != 0) return o.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

/// One connection attempt and, once it opened, the connection itself.
struct Connection {
    explicit Connection(asio::io_context& io) : resolver(io), ws(io), connectTimer(io), pingTimer(io) {}

    tcp::resolver resolver;
    websocket::stream<beast::tcp_stream> ws;
    asio::steady_timer connectTimer;
    /// Runs out when the server's pings stop; also bounds the closing handshake.
    asio::steady_timer pingTimer;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    bool writing = false;
    bool handshaken = false;  ///< the WebSocket is up
    bool engineOpen = false;  ///< the engine handshake arrived
    bool open = false;        ///< the namespace was accepted
    bool closeAfterWrites = false;
    bool finished = false;
    std::chrono::milliseconds pingWindow{0};
};

}  // namespace

class SocketIoClient::Impl {
    // Declared first so that it is destroyed last, after everything that refers to it.
    asio::io_context io_;

public:
    Impl(SocketIoOptions options, Poster poster)
        : options_(std::move(options)),
          poster_(std::move(poster)),
          target_(Target(options_)),
          backoff_(options_.reconnectionDelay, options_.reconnectionDelayMax, options_.randomizationFactor,
                   SeedOf(options_)),
          work_(asio::make_work_guard(io_)),
          reconnectTimer_(io_) {
        if (!poster_) throw std::invalid_argument("SocketIoClient needs a poster");
        thread_ = std::thread([this] { io_.run(); });
    }

    ~Impl() {
        *alive_ = false;
        asio::post(io_, [this] {
            state_ = State::Idle;
            reconnectTimer_.cancel();
            if (current_) Finish(current_);
            current_.reset();
            auto closing = std::move(closing_);
            for (auto& c : closing) Finish(c);
            io_.stop();
        });
        thread_.join();
    }

    void RequireNotStarted() const {
        if (started_) throw std::logic_error("SocketIoClient: register handlers before Connect");
    }

    SocketIoOptions options_;
    Poster poster_;
    std::function<void()> onOpen_;
    std::function<void(const std::string&)> onClose_;
    std::function<void(const std::string&, bool)> onConnectError_;
    std::map<std::string, std::shared_ptr<EventHandler>> events_;
    std::atomic<bool> started_{false};
    std::atomic<bool> isOpen_{false};

    void Connect() {
        started_ = true;
        asio::post(io_, [this] {
            if (state_ != State::Idle) return;
            backoff_.Reset();
            StartAttempt();
        });
    }

    void Emit(std::string frame) {
        asio::post(io_, [this, frame = std::move(frame)]() mutable {
            if (current_ && current_->open) Send(current_, std::move(frame));
        });
    }

    void Disconnect() {
        asio::post(io_, [this] {
            if (state_ == State::Idle) return;
            state_ = State::Idle;
            reconnectTimer_.cancel();
            auto c = std::move(current_);
            if (!c) return;
            if (c->open) {
                c->open = false;
                isOpen_ = false;
                Send(c, SocketIoFrame::EncodeDisconnect());
                c->closeAfterWrites = true;
                closing_.push_back(c);
                // Bounds the goodbye: a server that does not answer the close is cut off.
                c->pingTimer.expires_after(std::chrono::seconds(2));
                c->pingTimer.async_wait([this, c](error_code ec) {
                    if (!ec) Finish(c);
                });
                if (!c->writing) CloseGracefully(c);
                if (onClose_) onClose_("io client disconnect");
            } else {
                Finish(c);
            }
        });
    }

private:
    enum class State { Idle, Connecting, Open, Waiting };
    using ConnectionPtr = std::shared_ptr<Connection>;

    bool Current(const ConnectionPtr& c) const { return c == current_ && !c->finished; }

    void StartAttempt() {
        state_ = State::Connecting;
        auto c = std::make_shared<Connection>(io_);
        current_ = c;
        c->ws.read_message_max(options_.maxFrameBytes);
        websocket::stream_base::timeout timeouts{};
        // The connect timer and the ping timer bound every wait; Beast's own timers stay off.
        timeouts.handshake_timeout = websocket::stream_base::none();
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        c->ws.set_option(timeouts);

        c->connectTimer.expires_after(options_.connectTimeout);
        c->connectTimer.async_wait([this, c](error_code ec) {
            if (!ec && Current(c) && !c->open) AttemptFailed(c, "timeout");
        });
        c->resolver.async_resolve(options_.host, std::to_string(options_.port),
                                  [this, c](error_code ec, tcp::resolver::results_type results) {
                                      if (!Current(c)) return;
                                      if (ec) return AttemptFailed(c, "resolve: " + ec.message());
                                      beast::get_lowest_layer(c->ws).async_connect(
                                              results, [this, c](error_code ec2, const tcp::endpoint&) {
                                                  if (!Current(c)) return;
                                                  if (ec2) return AttemptFailed(c, "connect: " + ec2.message());
                                                  Handshake(c);
                                              });
                                  });
    }

    void Handshake(const ConnectionPtr& c) {
        const std::string host = options_.host + ":" + std::to_string(options_.port);
        c->ws.async_handshake(host, target_, [this, c](error_code ec) {
            if (!Current(c)) return;
            if (ec) return AttemptFailed(c, "handshake: " + ec.message());
            c->handshaken = true;
            c->ws.text(true);
            Read(c);
        });
    }

    void Read(const ConnectionPtr& c) {
        c->ws.async_read(c->buffer, [this, c](error_code ec, std::size_t) {
            if (!Current(c)) return;
            if (ec) {
                const bool closedByPeer = ec == websocket::error::closed || ec == asio::error::eof ||
                                          ec == asio::error::connection_reset ||
                                          ec == beast::http::error::end_of_stream;
                if (!c->open) return AttemptFailed(c, "read: " + ec.message());
                return Lost(c, closedByPeer ? "transport close" : "transport error");
            }
            // Binary frames carry the attachments of binary events, which this client never takes: they are
            // dropped unread, never taken for packets.
            if (c->ws.got_text()) {
                std::string text = beast::buffers_to_string(c->buffer.data());
                c->buffer.consume(c->buffer.size());
                Handle(c, text);
            } else {
                c->buffer.consume(c->buffer.size());
            }
            if (Current(c)) Read(c);
        });
    }

    void Handle(const ConnectionPtr& c, const std::string& text) {
        SocketIoFrame frame = SocketIoFrame::Parse(text);
        using Kind = SocketIoFrame::Kind;
        switch (frame.kind) {
            case Kind::Open:
                if (c->engineOpen) return;
                c->engineOpen = true;
                c->pingWindow = frame.pingInterval + frame.pingTimeout;
                ArmPingTimer(c);
                Send(c, SocketIoFrame::EncodeConnect());
                return;
            case Kind::Ping:
                Send(c, SocketIoFrame::EncodePong());
                if (c->engineOpen) ArmPingTimer(c);
                return;
            case Kind::Connect:
                if (!c->engineOpen || c->open) return;
                c->open = true;
                c->connectTimer.cancel();
                state_ = State::Open;
                backoff_.Reset();
                isOpen_ = true;
                if (onOpen_) onOpen_();
                return;
            case Kind::ConnectError:
                if (c->open) return;
                state_ = State::Idle;
                current_.reset();
                Finish(c);
                if (onConnectError_) onConnectError_(frame.error, false);
                return;
            case Kind::Disconnect:
                if (!c->open) return;
                state_ = State::Idle;
                current_.reset();
                c->open = false;
                isOpen_ = false;
                Finish(c);
                if (onClose_) onClose_("io server disconnect");
                return;
            case Kind::Close:
                return c->open ? Lost(c, "transport close") : AttemptFailed(c, "transport close");
            case Kind::Event:
                if (c->open) Deliver(frame.event, std::move(frame.args));
                return;
            case Kind::Pong:
            case Kind::Noop:
            case Kind::Ignored:
            case Kind::Invalid:
                // A malformed frame from the server is dropped; the connection goes on.
                return;
        }
    }

    void Deliver(const std::string& event, nlohmann::json args) {
        auto it = events_.find(event);
        if (it == events_.end()) return;
        poster_([alive = alive_, handler = it->second, args = std::move(args)] {
            if (*alive) (*handler)(args);
        });
    }

    void ArmPingTimer(const ConnectionPtr& c) {
        c->pingTimer.expires_after(c->pingWindow);
        c->pingTimer.async_wait([this, c](error_code ec) {
            if (ec || !Current(c)) return;
            c->open ? Lost(c, "ping timeout") : AttemptFailed(c, "ping timeout");
        });
    }

    void Send(const ConnectionPtr& c, std::string frame) {
        if (c->finished) return;
        c->outbox.push_back(std::move(frame));
        if (!c->writing && c->handshaken) WriteNext(c);
    }

    void WriteNext(const ConnectionPtr& c) {
        if (c->outbox.empty()) {
            if (c->closeAfterWrites) CloseGracefully(c);
            return;
        }
        c->writing = true;
        c->ws.async_write(asio::buffer(c->outbox.front()), [this, c](error_code ec, std::size_t) {
            c->writing = false;
            if (c->finished) return;
            c->outbox.pop_front();
            if (ec) {
                // The read side reports the failure of a current connection; a closing one just ends.
                if (!Current(c)) Finish(c);
                return;
            }
            WriteNext(c);
        });
    }

    void CloseGracefully(const ConnectionPtr& c) {
        if (c->finished || c->writing) return;
        c->closeAfterWrites = false;
        c->ws.async_close(websocket::close_code::normal, [this, c](error_code) { Finish(c); });
    }

    /// A connection that had opened is gone: report it and try again.
    void Lost(const ConnectionPtr& c, const std::string& reason) {
        c->open = false;
        isOpen_ = false;
        current_.reset();
        Finish(c);
        if (onClose_) onClose_(reason);
        ScheduleReconnect();
    }

    /// An attempt failed before the connection opened.
    void AttemptFailed(const ConnectionPtr& c, const std::string& reason) {
        current_.reset();
        Finish(c);
        const bool retrying = options_.reconnection;
        if (onConnectError_) onConnectError_(reason, retrying);
        ScheduleReconnect();
    }

    void ScheduleReconnect() {
        if (state_ == State::Idle) return;  // Disconnect ran inside a handler
        if (!options_.reconnection) {
            state_ = State::Idle;
            return;
        }
        state_ = State::Waiting;
        reconnectTimer_.expires_after(backoff_.Next());
        reconnectTimer_.async_wait([this](error_code ec) {
            if (!ec && state_ == State::Waiting) StartAttempt();
        });
    }

    /// Ends a connection at once: every pending operation of it completes as cancelled.
    void Finish(const ConnectionPtr& c) {
        if (c->finished) return;
        c->finished = true;
        c->connectTimer.cancel();
        c->pingTimer.cancel();
        c->resolver.cancel();
        error_code ignored;
        beast::get_lowest_layer(c->ws).socket().close(ignored);
        std::erase(closing_, c);
    }

    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    const std::string target_;
    ReconnectBackoff backoff_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    asio::steady_timer reconnectTimer_;
    State state_ = State::Idle;
    ConnectionPtr current_;
    /// Connections saying goodbye after `Disconnect`.
    std::vector<ConnectionPtr> closing_;
    std::thread thread_;
};

SocketIoClient::SocketIoClient(SocketIoOptions options, Poster poster)
    : impl_(std::make_shared<Impl>(std::move(options), std::move(poster))) {}

SocketIoClient::~SocketIoClient() = default;

void SocketIoClient::OnOpen(std::function<void()> handler) {
    impl_->RequireNotStarted();
    impl_->onOpen_ = std::move(handler);
}

void SocketIoClient::OnClose(std::function<void(const std::string&)> handler) {
    impl_->RequireNotStarted();
    impl_->onClose_ = std::move(handler);
}

void SocketIoClient::OnConnectError(std::function<void(const std::string&, bool)> handler) {
    impl_->RequireNotStarted();
    impl_->onConnectError_ = std::move(handler);
}

void SocketIoClient::On(const std::string& event, EventHandler handler) {
    impl_->RequireNotStarted();
    impl_->events_[event] = std::make_shared<EventHandler>(std::move(handler));
}

void SocketIoClient::Connect() { impl_->Connect(); }

void SocketIoClient::Emit(const std::string& event, const nlohmann::json& arg) {
    impl_->Emit(SocketIoFrame::EncodeEvent(event, arg));
}

void SocketIoClient::Disconnect() { impl_->Disconnect(); }

bool SocketIoClient::IsOpen() const { return impl_->isOpen_; }

}  // namespace platform
