/*
 * Carries out backend operations as blocking HTTP POSTs. Each operation builds a JSON body and
 * hands it to Send, which turns it into text, lets Transport exchange it for an answer and has
 * Decode turn that into a record or a BackendError. Submit runs jobs on worker threads, so a slow
 * server need not hold up the submitting thread. Workers and Transport each guard their own state
 * with a mutex, and neither holds it during a job or network traffic.
 */
#include "platform/backend/HttpBackendOperations.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendWire.h"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
namespace Op = BackendOperation;
using asio::ip::tcp;
using wire::Json;

namespace {

/// One kept-alive connection to the server, used by one worker at a time.
struct Connection {
    // Declared first so that it is destroyed last: the streams below use this context for their
    // work.
    asio::io_context ioc;
    // Connect fills exactly one of plain and tls, by the URL's scheme flag; the other stays empty
    // for the connection's life.
    std::optional<beast::tcp_stream> plain;
    std::optional<beast::ssl_stream<beast::tcp_stream>> tls;
    // Stays with the connection because a read may take in bytes beyond the end of the current
    // answer.
    beast::flat_buffer buffer;

    // Deadlines are set on the TCP stream, also under TLS, so callers go through this to set one.
    beast::tcp_stream& Lowest() { return tls ? beast::get_lowest_layer(*tls) : *plain; }

    /// Starts one asynchronous step and runs it to its end; the stream's time-out ends it early.
    template <class Start>
    beast::error_code Await(Start&& start) {
        // Holds a placeholder until the handler stores the real outcome. The handler captures this
        // local by reference, which works because run() returns only after the step has finished.
        beast::error_code result = asio::error::would_block;
        start([&result](beast::error_code ec, auto&&...) { result = ec; });
        // A context that has run out of work stays stopped; without the restart, the next run()
        // would return at once and the step would not be carried out.
        ioc.restart();
        ioc.run();
        return result;
    }
};

struct HttpAnswer {
    unsigned Status = 0;
    std::string Body;
};

// Gives a lower-case fragment without a full stop, since Decode puts it into the middle of a
// sentence.
std::string Describe(const beast::error_code& ec) {
    if (ec == beast::error::timeout) return "no answer in time";
    return ec.message();
}

}  // namespace

/// Connections and the exchange of one request for its answer.
struct HttpBackendOperations::Transport {
    BackendUrl url;
    std::chrono::milliseconds timeout;
    std::optional<ssl::context> tlsContext;
    // Guards idle, the only member that changes after construction.
    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> idle;
    std::size_t maxIdle;

    // The TLS context is made once and shared by the connections; it exists only when url.Tls is
    // set, the same condition under which Connect dereferences it. Peers must present a
    // certificate that chains to the system's default authorities.
    Transport(BackendUrl u, std::chrono::milliseconds t, std::size_t keep)
        : url(std::move(u)), timeout(t), maxIdle(keep) {
        if (url.Tls) {
            tlsContext.emplace(ssl::context::tls_client);
            tlsContext->set_default_verify_paths();
            tlsContext->set_verify_mode(ssl::verify_peer);
        }
    }

    // Takes the connection given back last, which has had the least time to be closed by the
    // server. Null means none is kept and the caller has to connect. The caller owns the result,
    // so no other worker can use it meanwhile.
    std::unique_ptr<Connection> TakeIdle() {
        std::lock_guard lock(mutex);
        if (idle.empty()) return nullptr;
        auto c = std::move(idle.back());
        idle.pop_back();
        return c;
    }

    /// Forgets the kept connections (the server closed one: it has likely closed them all).
    void DropIdle() {
        std::lock_guard lock(mutex);
        idle.clear();
    }

    // A connection beyond maxIdle is not stored and closes when its owner goes out of scope.
    void GiveBack(std::unique_ptr<Connection> c) {
        std::lock_guard lock(mutex);
        if (idle.size() < maxIdle) idle.push_back(std::move(c));
    }

    /// A new connection, or why there is none.
    std::variant<std::unique_ptr<Connection>, std::string> Connect() {
        auto c = std::make_unique<Connection>();
        beast::error_code ec;
        tcp::resolver resolver(c->ioc);
        const auto endpoints = resolver.resolve(url.Host, std::to_string(url.Port), ec);
        if (ec) return "the host " + url.Host + " is not known (" + ec.message() + ")";
        if (url.Tls) c->tls.emplace(c->ioc, *tlsContext);
        else c->plain.emplace(c->ioc);
        // The deadline is set anew before each step, so the timeout limits a step and not the
        // whole call. With 5 seconds, connect, handshake, write and read over a new TLS connection
        // may take up to 20 seconds, besides resolving the host.
        c->Lowest().expires_after(timeout);
        ec = c->Await([&](auto handler) { c->Lowest().async_connect(endpoints, std::move(handler)); });
        if (ec) return "cannot connect: " + Describe(ec);
        if (c->tls) {
            // The host name must be set before the handshake, as it goes out in the first TLS
            // message and lets a server with several hosts choose its certificate.
            if (!SSL_set_tlsext_host_name(c->tls->native_handle(), url.Host.c_str()))
                return "cannot name the host to TLS";
            // Verifying the chain alone would accept a valid certificate of another host; this
            // also compares its name with url.Host.
            c->tls->set_verify_callback(ssl::host_name_verification(url.Host));
            c->Lowest().expires_after(timeout);
            ec = c->Await([&](auto handler) { c->tls->async_handshake(ssl::stream_base::client, std::move(handler)); });
            if (ec) return "the TLS handshake failed: " + Describe(ec);
        }
        return c;
    }

    /// Sends the request and reads its answer; a kept-alive connection the server has closed meanwhile is
    /// replaced once, when it gave back nothing.
    std::variant<HttpAnswer, std::string> Exchange(const std::string& target, const char* authHeader,
                                                   const std::string& credential, const std::string& body) {
        // Built once, outside the loop, so a second attempt sends the same request. The 11 means
        // HTTP/1.1.
        http::request<http::string_body> request{http::verb::post, target, 11};
        request.set(http::field::host, url.Host + ":" + std::to_string(url.Port));
        request.set(http::field::content_type, "application/json");
        request.set(http::field::user_agent, "volquarin");
        // Logins pass no header name, and an empty credential leaves the header out rather than
        // sending it blank.
        if (authHeader && !credential.empty()) request.set(authHeader, credential);
        request.body() = body;
        // Sets Content-Length from the body, so it has to follow the assignment above.
        request.prepare_payload();
        request.keep_alive(true);

        for (int attempt = 0;; ++attempt) {
            // The retry takes a new connection: the other kept ones are as old as the one that failed.
            auto c = attempt == 0 ? TakeIdle() : nullptr;
            const bool reused = c != nullptr;
            if (!c) {
                auto made = Connect();
                if (auto* why = std::get_if<std::string>(&made)) return *why;
                c = std::move(std::get<0>(made));
            }
            // A parser reads a single message, so each attempt needs a fresh one.
            http::response_parser<http::string_body> parser;
            // Beast's default for a response is 8 MiB; without this, an answer between that and
            // the wire's 32 MiB would fail.
            parser.body_limit(wire::MaxAnswerBytes);
            c->Lowest().expires_after(timeout);
            beast::error_code ec = c->Await([&](auto handler) {
                if (c->tls) http::async_write(*c->tls, request, std::move(handler));
                else http::async_write(*c->plain, request, std::move(handler));
            });
            if (!ec) {
                c->Lowest().expires_after(timeout);
                ec = c->Await([&](auto handler) {
                    if (c->tls) http::async_read(*c->tls, c->buffer, parser, std::move(handler));
                    else http::async_read(*c->plain, c->buffer, parser, std::move(handler));
                });
            }
            if (ec) {
                // Retries only when a kept connection failed before any byte of an answer arrived.
                // A new connection that fails points to the server itself, and after a timeout the
                // server may still be working on the request. The second attempt never reuses a
                // connection, so the loop ends there at the latest.
                if (reused && attempt == 0 && !parser.got_some() && ec != beast::error::timeout) {
                    DropIdle();
                    continue;
                }
                if (ec == http::error::body_limit) return "the answer is larger than the client accepts";
                return "the exchange failed: " + Describe(ec);
            }
            HttpAnswer answer{parser.get().result_int(), std::move(parser.get().body())};
            // When the server asked to close, the connection is not kept and ends with c. The
            // failure paths above do not give it back either, so a connection in an unknown state
            // is not reused.
            if (parser.get().keep_alive()) GiveBack(std::move(c));
            return answer;
        }
    }
};

/// The worker threads that make the calls.
struct HttpBackendOperations::Workers {
    // Guards jobs, stopping and pending.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Jobs queued plus jobs running.
    int pending = 0;
    std::vector<std::thread> threads;

    // Starts at least one thread, so a count of 0 or less still gets jobs done. The threads use
    // the members above at once, which is why they are started in the body, after all members
    // exist.
    explicit Workers(int count) {
        for (int i = 0; i < std::max(1, count); ++i) threads.emplace_back([this] { Loop(); });
    }
    // Waits for the jobs already running, so destruction can last as long as their exchanges; jobs
    // still in the queue are dropped.
    ~Workers() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (auto& t : threads) t.join();
    }
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                // The condition is tested under the lock, so a job queued or a stop set before the
                // wait begins is not missed.
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Calls not yet started when the operations end are dropped: nobody waits for them any more.
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            // Runs without the lock, so other workers can take jobs and Submit does not block. A
            // job must not throw: an exception leaving the thread's function ends the program.
            job();
            std::lock_guard lock(mutex);
            --pending;
        }
    }
};

namespace {

/// The answer of one operation from the server's HTTP answer, or the error that stands for a failed exchange.
template <class T>
BackendResult<T> Decode(const char* operation, const BackendUrl& url,
                        const std::variant<HttpAnswer, std::string>& exchanged) {
    // Every failure other than an error answer in the wire's form becomes this one code, so
    // callers can treat an unreachable server and an unreadable answer alike.
    auto unavailable = [&](const std::string& why) {
        return BackendError::Make(operation, BackendErrorCode::ServiceUnavailable, "ServiceUnavailable",
                                  "The backend server at " + url.ToString() + " cannot be used: " + why + ".");
    };
    if (const auto* why = std::get_if<std::string>(&exchanged)) return unavailable(*why);
    const auto& answer = std::get<HttpAnswer>(exchanged);
    try {
        const Json body = wire::Parse(answer.Body, wire::MaxAnswerBytes);
        // Any other status is expected to carry an error body, which ReadError turns into the
        // server's own error.
        if (answer.Status != 200) return wire::ReadError(body, operation);
        wire::Reader r(body, "the answer");
        T value{};
        wire::Read(r.Object("data"), value);
        // Refuses members beside "data", so an answer of another form is reported instead of being
        // half read.
        r.Done();
        return value;
    } catch (const wire::WireError& e) {
        // A gateway may answer 502 with an HTML page; the parse error would say little, so the
        // status is reported. An unreadable 404 gets the parse error instead.
        if (answer.Status >= 500) return unavailable("it answered " + std::to_string(answer.Status));
        return unavailable(std::string("its answer cannot be read (") + e.what() + ")");
    }
}

}  // namespace

// Members are initialised in the order the class declares them, so url_ must be declared before
// transport_, which moves from the parameter. Transport keeps as many idle connections as there
// are workers: 4 workers keep up to 4, and 0 is raised to 1 on both sides.
HttpBackendOperations::HttpBackendOperations(BackendUrl url, std::chrono::milliseconds timeout, int workers)
    : url_(url),
      transport_(std::make_unique<Transport>(std::move(url), timeout, static_cast<std::size_t>(std::max(1, workers)))),
      workers_(std::make_unique<Workers>(workers)) {}

// The workers go first, whatever the order of the members, because a running job may still use
// transport_ and url_ until its thread is joined.
HttpBackendOperations::~HttpBackendOperations() { workers_.reset(); }

// Queues the job and counts it under one lock, so no worker can finish it before it is counted.
void HttpBackendOperations::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(workers_->mutex);
        workers_->jobs.push_back(std::move(job));
        ++workers_->pending;
    }
    workers_->wake.notify_one();
}

// A job counts until it has returned, so 0 means that nothing is queued or running at that moment.
int HttpBackendOperations::Pending() const {
    std::lock_guard lock(workers_->mutex);
    return workers_->pending;
}

template <class T>
BackendResult<T> HttpBackendOperations::Send(const char* operation, const char* header, const std::string& credential,
                                             const wire::Json& body) {
    std::string text;
    try {
        // By default dump() throws type_error on a string that is not valid UTF-8; the caller then
        // gets InvalidRequest without any network traffic.
        text = body.dump();
    } catch (const wire::Json::type_error&) {
        // JSON carries UTF-8 only; the text is not sent rather than changed.
        return BackendError::Make(operation, BackendErrorCode::InvalidRequest, "InvalidRequest",
                                  "The request holds text that is not UTF-8.");
    }
    return Decode<T>(operation, url_,
                     transport_->Exchange(std::string(wire::TargetPrefix) + operation, header, credential, text));
}

BackendResult<LoginResult> HttpBackendOperations::LoginWithDeviceId(const DeviceLoginRequest& request,
                                                                    const std::string& country) {
    const Json body{{"TitleId", request.TitleId},
                    {"DeviceId", request.DeviceId},
                    {"DeviceModel", request.DeviceModel},
                    {"OS", request.OS},
                    {"CreateAccount", request.CreateAccount},
                    {"InfoRequestParameters", wire::ToJson(request.InfoRequestParameters)},
                    {"Country", country}};
    // No credential is sent, since the session ticket comes only with the answer to a login.
    return Send<LoginResult>(Op::LoginWithDeviceId, nullptr, {}, body);
}

BackendResult<LoginResult> HttpBackendOperations::LoginWithCustomId(const CustomIdLoginRequest& request,
                                                                    const std::string& country) {
    const Json body{{"TitleId", request.TitleId},
                    {"CustomId", request.CustomId},
                    {"CreateAccount", request.CreateAccount},
                    {"InfoRequestParameters", wire::ToJson(request.InfoRequestParameters)},
                    {"Country", country}};
    return Send<LoginResult>(Op::LoginWithCustomId, nullptr, {}, body);
}

BackendResult<PlayerProfile> HttpBackendOperations::GetPlayerProfile(const std::string& session,
                                                                     const std::string& playerId,
                                                                     const ProfileConstraints& constraints) {
    const Json body{{"PlayerId", playerId}, {"ProfileConstraints", wire::ToJson(constraints)}};
    return Send<PlayerProfile>(Op::GetPlayerProfile, wire::SessionHeader, session, body);
}

BackendResult<UserDataResult> HttpBackendOperations::GetUserData(const std::string& session,
                                                                 const std::string& playerId,
                                                                 const std::vector<std::string>& keys) {
    const Json body{{"PlayerId", playerId}, {"Keys", keys}};
    return Send<UserDataResult>(Op::GetUserData, wire::SessionHeader, session, body);
}

BackendResult<BackendEmpty> HttpBackendOperations::UpdateUserData(const std::string& session,
                                                                  const std::map<std::string, std::string>& data,
                                                                  UserDataPermission permission) {
    // A map of strings converts to a JSON object, so an empty map is sent as {} and the permission
    // goes with the whole update, not with single keys.
    const Json body{{"Data", data}, {"Permission", wire::PermissionName(permission)}};
    return Send<BackendEmpty>(Op::UpdateUserData, wire::SessionHeader, session, body);
}

BackendResult<std::string> HttpBackendOperations::UpdateDisplayName(const std::string& session,
                                                                    const std::string& name) {
    // The answer is a bare std::string, read by the display-name overload of wire::Read.
    return Send<std::string>(Op::UpdateDisplayName, wire::SessionHeader, session, Json{{"DisplayName", name}});
}

BackendResult<BackendEmpty> HttpBackendOperations::UpdateAvatarUrl(const std::string& session, const std::string& url) {
    return Send<BackendEmpty>(Op::UpdateAvatarUrl, wire::SessionHeader, session, Json{{"ImageUrl", url}});
}

BackendResult<BackendEmpty> HttpBackendOperations::UpdatePlayerStatistics(const std::string& session,
                                                                          const std::vector<StatisticUpdate>& updates) {
    // Starting from an explicit array makes an empty list of updates go out as [] and not as null.
    Json statistics = Json::array();
    for (const auto& u : updates) statistics.push_back({{"StatisticName", u.StatisticName}, {"Value", u.Value}});
    return Send<BackendEmpty>(Op::UpdatePlayerStatistics, wire::SessionHeader, session,
                              Json{{"Statistics", std::move(statistics)}});
}

BackendResult<LeaderboardResult> HttpBackendOperations::GetLeaderboard(const std::string& session,
                                                                       const LeaderboardRequest& request) {
    Json body{{"StatisticName", request.StatisticName},
              {"StartPosition", request.StartPosition},
              {"MaxResultsCount", request.MaxResultsCount},
              {"ProfileConstraints", wire::ToJson(request.ProfileConstraints)}};
    // The member is left out when no version is chosen; a chosen version 0 is still sent, as the
    // test is for presence and not for the value.
    if (request.Version) body["Version"] = *request.Version;
    return Send<LeaderboardResult>(Op::GetLeaderboard, wire::SessionHeader, session, body);
}

BackendResult<LeaderboardResult> HttpBackendOperations::GetLeaderboardAroundPlayer(
    const std::string& session, const LeaderboardAroundPlayerRequest& request) {
    Json body{{"StatisticName", request.StatisticName},
              {"PlayerId", request.PlayerId},
              {"MaxResultsCount", request.MaxResultsCount},
              {"ProfileConstraints", wire::ToJson(request.ProfileConstraints)}};
    if (request.Version) body["Version"] = *request.Version;
    return Send<LeaderboardResult>(Op::GetLeaderboardAroundPlayer, wire::SessionHeader, session, body);
}

BackendResult<TitleDataResult> HttpBackendOperations::GetTitleData(const std::string& session,
                                                                   const std::vector<std::string>& keys) {
    return Send<TitleDataResult>(Op::GetTitleData, wire::SessionHeader, session, Json{{"Keys", keys}});
}

BackendResult<CreateMatchmakingTicketResult> HttpBackendOperations::CreateMatchmakingTicket(
    const std::string& entityToken, const CreateMatchmakingTicketRequest& request) {
    // The inner list of name and value pairs becomes a nested object, so Entity and Attributes end
    // up under Creator. The matchmaking calls send the entity token in its own header, not the
    // session ticket.
    const Json body{
        {"Creator", {{"Entity", wire::ToJson(request.Creator.Entity)}, {"Attributes", request.Creator.Attributes}}},
        {"GiveUpAfterSeconds", request.GiveUpAfterSeconds},
        {"QueueName", request.QueueName}};
    return Send<CreateMatchmakingTicketResult>(Op::CreateMatchmakingTicket, wire::EntityTokenHeader, entityToken, body);
}

BackendResult<MatchmakingTicketResult> HttpBackendOperations::GetMatchmakingTicket(const std::string& entityToken,
                                                                                   const std::string& ticketId,
                                                                                   const std::string& queueName) {
    const Json body{{"TicketId", ticketId}, {"QueueName", queueName}};
    return Send<MatchmakingTicketResult>(Op::GetMatchmakingTicket, wire::EntityTokenHeader, entityToken, body);
}

BackendResult<MatchResult> HttpBackendOperations::GetMatch(const std::string& entityToken, const std::string& matchId,
                                                           const std::string& queueName, bool returnMemberAttributes) {
    const Json body{{"MatchId", matchId}, {"QueueName", queueName}, {"ReturnMemberAttributes", returnMemberAttributes}};
    return Send<MatchResult>(Op::GetMatch, wire::EntityTokenHeader, entityToken, body);
}

BackendResult<BackendEmpty> HttpBackendOperations::CancelAllMatchmakingTickets(const std::string& entityToken,
                                                                               const EntityKey& entity,
                                                                               const std::string& queueName) {
    const Json body{{"Entity", wire::ToJson(entity)}, {"QueueName", queueName}};
    return Send<BackendEmpty>(Op::CancelAllMatchmakingTickets, wire::EntityTokenHeader, entityToken, body);
}

}  // namespace platform
