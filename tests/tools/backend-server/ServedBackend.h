/*
 * Runs the real server inside the test's own process, over a store fixture, and speaks HTTP to it
 * at three levels: raw text, any request, or a POST to a named operation. Post only builds headers
 * and goes on through Send; Send and SendRaw each open a fresh connection and share Read, which
 * turns the response into an HttpAnswer. The server hands its log lines to a callback that fills
 * LogLines. The store and the log live beside the server, not in it, so both outlast a server that
 * is reset and started again.
 */
#pragma once

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/BackendOperations.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/BackendTestSupport.h"
#include "platform/backend/BackendWire.h"
#include "platform/backend/HttpBackendOperations.h"
#include "tools/backend-server/BackendServer.h"

namespace backend_server::testing {

/// The server's log lines, kept for the test.
class LogLines {
public:
    void Add(const std::string& line) {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }
    // Copies the lines under the lock, so a test can walk the result while the server goes on
    // logging.
    std::vector<std::string> All() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    std::size_t Count() const { return All().size(); }

private:
    // Not recursive: Count takes it through All, so neither may be called with it held.
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A Status of 0 means that no whole response was read; Body then holds the error's text.
struct HttpAnswer {
    unsigned Status = 0;
    std::string Body;
    /// The answer's body as JSON (null when it is not JSON).
    platform::wire::Json Json() const { return platform::wire::Json::parse(Body, nullptr, false); }
    // Empty unless the body is an object whose "error" is a string: both `oops` and {"error":5}
    // give "".
    std::string Error() const {
        const auto j = Json();
        return j.is_object() && j.contains("error") && j["error"].is_string() ? j["error"].get<std::string>() : "";
    }
};

/// A certificate for 127.0.0.1 and localhost, made by the openssl tool in `folder` (cert.pem, key.pem).
inline bool MakeCertificate(const std::filesystem::path& folder) {
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
        (folder / "key.pem").string() + "' -out '" + (folder / "cert.pem").string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

/// A store on a file of its own with a clock the test moves, served on a free loopback port.
struct ServedBackend {
    platform::testing::StoreFixture fixture;
    LogLines log;
    // Declared last and so destroyed first, while the log its callback writes to still exists.
    std::unique_ptr<BackendServer> server;

    explicit ServedBackend(ServerOptions options = {}) { Start(std::move(options)); }

    platform::BackendStore& Store() { return *fixture.store; }

    void Start(ServerOptions options) {
        server =
            std::make_unique<BackendServer>(std::make_shared<platform::StoreOperations>(fixture.store),
                                            std::move(options), [this](const std::string& line) { log.Add(line); });
        server->Start();
    }
    // Needs a live server: not to be called between a reset and the next Start.
    std::uint16_t Port() const { return server->Port(); }
    platform::BackendUrl Url() const { return {false, "127.0.0.1", server->Port()}; }

    /// One HTTP exchange on a connection of its own.
    HttpAnswer Send(const std::string& method, const std::string& target,
                    const std::map<std::string, std::string>& headers, const std::string& body) {
        namespace beast = boost::beast;
        namespace http = beast::http;
        boost::asio::io_context ioc;
        beast::tcp_stream stream(ioc);
        stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), Port()));
        http::request<http::string_body> request{http::string_to_verb(method), target, 11};
        request.set(http::field::host, "127.0.0.1");
        for (const auto& [name, value] : headers) request.set(name, value);
        request.body() = body;
        // Sets Content-Length from the body, so it has to follow the body's assignment.
        request.prepare_payload();
        beast::error_code ec;
        // A failed write does not end the exchange: the server may have answered before taking the
        // whole request, and Read then returns that answer or a Status of 0.
        http::write(stream, request, ec);
        return Read(stream);
    }
    /// Sends `text` as it is and reads one answer.
    HttpAnswer SendRaw(const std::string& text) {
        boost::asio::io_context ioc;
        boost::beast::tcp_stream stream(ioc);
        stream.connect(boost::asio::ip::tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), Port()));
        boost::beast::error_code ec;
        boost::asio::write(stream, boost::asio::buffer(text), ec);
        return Read(stream);
    }
    static HttpAnswer Read(boost::beast::tcp_stream& stream) {
        namespace beast = boost::beast;
        namespace http = beast::http;
        beast::flat_buffer buffer;
        http::response_parser<http::string_body> parser;
        // 64 MiB, above Beast's default limit for a response.
        parser.body_limit(64u << 20);
        beast::error_code ec;
        http::read(stream, buffer, parser, ec);
        if (ec) return {0, ec.message()};
        return {parser.get().result_int(), parser.get().body()};
    }
    /// A POST of `body` to an operation with the session ticket (and entity token) given.
    HttpAnswer Post(const std::string& operation, const std::string& body, const std::string& ticket = {},
                    const std::string& token = {}) {
        // An empty ticket or token leaves its header out altogether, rather than sending it empty.
        std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
        if (!ticket.empty()) headers[platform::wire::SessionHeader] = ticket;
        if (!token.empty()) headers[platform::wire::EntityTokenHeader] = token;
        return Send("POST", platform::wire::TargetPrefix + operation, headers, body);
    }
};

}  // namespace backend_server::testing
