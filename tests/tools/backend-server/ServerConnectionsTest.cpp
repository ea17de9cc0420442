/*
 * Exercises how the server handles connections: idle and slow ones, too many from one address,
 * kept-alive ones across a restart, and TLS. The time-out and address-limit tests hold bare
 * sockets through RawConnection, since a real client would hide when the server closes. The
 * restart and TLS tests go through HttpBackendOperations, the client whose reconnecting and
 * certificate checks matter there. Each test serves its own backend, so counts of log lines start
 * from zero.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ServedBackend.h"

namespace backend_server {
namespace {

using namespace std::chrono_literals;
using testing::MakeCertificate;
using testing::ServedBackend;
namespace asio = boost::asio;
using asio::ip::tcp;

/// A raw connection to the server from `from` (any loopback address).
struct RawConnection {
    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context ioc;
    tcp::socket socket{ioc};

    RawConnection(std::uint16_t port, const char* from = "127.0.0.1") {
        socket.open(tcp::v4());
        // Binding before connecting sets the address the server sees as the peer; port 0 lets the
        // system pick the local port.
        socket.bind(tcp::endpoint(asio::ip::make_address(from), 0));
        socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    }
    /// True when the server closes the connection within `within`.
    bool ClosedWithin(std::chrono::milliseconds within) {
        // Without this a read on a quiet connection would block past the deadline. The socket
        // stays non-blocking afterwards.
        socket.non_blocking(true);
        const auto end = std::chrono::steady_clock::now() + within;
        char byte;
        while (std::chrono::steady_clock::now() < end) {
            boost::system::error_code ec;
            socket.read_some(asio::buffer(&byte, 1), ec);
            if (ec == asio::error::eof || ec == asio::error::connection_reset) return true;
            // Only would_block means the connection is still open; a byte that arrives is dropped
            // and the polling goes on.
            if (ec && ec != asio::error::would_block) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    void Send(const std::string& text) { asio::write(socket, asio::buffer(text)); }
};

// Short enough to wait out in a test, yet long enough to look at a connection before it expires.
ServerOptions Quick() {
    ServerOptions o;
    o.RequestTimeout = 300ms;
    return o;
}

TEST(ServerConnections, AnIdleConnectionIsClosedQuietlyAfterTheTimeOut) {
    ServedBackend served(Quick());
    RawConnection idle(served.Port());
    // Half the 300 ms time-out: the connection must still be open here, so the close seen next
    // comes from the time-out and not from a refusal.
    EXPECT_FALSE(idle.ClosedWithin(150ms));
    EXPECT_TRUE(idle.ClosedWithin(2s));
    EXPECT_EQ(served.log.Count(), 0u);
}

TEST(ServerConnections, ASlowRequestIsCutOffAndLogged) {
    ServedBackend served(Quick());
    RawConnection slow(served.Port());
    // These are 66 bytes, so at 50 ms each the head alone needs about 3.3 s against a time-out of
    // 300 ms.
    const std::string head = "POST /Client/GetTitleData HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n";
    bool closed = false;
    // One byte every 50 ms: the request would take far longer than the time-out.
    for (char c : head) {
        boost::system::error_code ec;
        asio::write(slow.socket, asio::buffer(&c, 1), ec);
        if (ec) {
            closed = true;
            break;
        }
        std::this_thread::sleep_for(50ms);
    }
    // A write can still succeed just after the server has closed, so a loop that saw no error is
    // followed by a read.
    EXPECT_TRUE(closed || slow.ClosedWithin(2s));
    ASSERT_EQ(served.log.Count(), 1u);
    EXPECT_NE(served.log.All()[0].find("no whole request"), std::string::npos);
}

TEST(ServerConnections, ManyConnectionsFromOneAddressDoNotStarveTheOthers) {
    ServerOptions options;
    options.MaxConnectionsPerAddress = 8;
    ServedBackend served(options);
    std::vector<std::unique_ptr<RawConnection>> hog;
    // Twelve connections against a limit of 8 leave 4 to be refused.
    for (int i = 0; i < 12; ++i) hog.push_back(std::make_unique<RawConnection>(served.Port(), "127.0.0.2"));
    int refused = 0;
    // Each connection that is held open waits out its 100 ms, about 0.8 s for eight. The request
    // time-out, left at its default here, has to be longer, or held connections would count as
    // refused.
    for (auto& c : hog) refused += c->ClosedWithin(100ms) ? 1 : 0;
    EXPECT_EQ(refused, 4);

    // Another address is served at once while the eight are held open.
    platform::HttpBackendOperations client(served.Url(), 2s, 1);
    const auto started = std::chrono::steady_clock::now();
    auto login = client.LoginWithDeviceId({"T1", "device", "", "", true, {}}, "US");
    ASSERT_TRUE(login.Ok()) << login.Error().Report;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    const auto lines = served.log.All();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("too many connections") != std::string::npos; }),
              4);
}

TEST(ServerConnections, ARestartedServerIsReachedAgainOnTheSamePort) {
    ServedBackend served;
    ServerOptions samePort;
    // Read while the first server is up, since the client keeps using this port after the
    // restarts.
    samePort.Port = served.Port();
    platform::HttpBackendOperations client(served.Url(), 2s, 4);
    auto login = client.LoginWithDeviceId({"T1", "device", "", "", true, {}}, "US");
    ASSERT_TRUE(login.Ok());
    // Stays valid across the restarts below because the store belongs to the fixture, not to the
    // server.
    const std::string ticket = login.Value().SessionTicket;

    served.server.reset();
    auto down = client.GetTitleData(ticket, {});
    ASSERT_FALSE(down.Ok());
    EXPECT_EQ(down.Error().Code, platform::BackendErrorCode::ServiceUnavailable);
    EXPECT_NE(down.Error().Report.find("GetTitleData failed: ServiceUnavailable"), std::string::npos)
        << down.Error().Report;
    served.Start(samePort);

    // Calls at once on every worker leave several kept-alive connections behind; a restart makes them all stale,
    // and the next calls still get through.
    std::atomic<int> answered = 0;
    for (int i = 0; i < 4; ++i) client.Submit([&] { answered += client.GetTitleData(ticket, {}).Ok() ? 1 : 0; });
    while (client.Pending() > 0) std::this_thread::sleep_for(1ms);
    // Read only once Pending is 0, when no submitted call can still change the count.
    ASSERT_EQ(answered, 4);
    served.server.reset();
    served.Start(samePort);
    for (int i = 0; i < 4; ++i) {
        auto up = client.GetTitleData(ticket, {"Plain"});
        ASSERT_TRUE(up.Ok()) << up.Error().Report;
        EXPECT_EQ(up.Value().Data.at("Plain"), "text");
    }
}

TEST(ServerConnections, TlsServesWithTheCertificateAndRefusesUntrustingOrPlainClients) {
    platform::testing::TempFolder keys;
    if (!MakeCertificate(keys.Path())) GTEST_SKIP() << "the openssl tool cannot make a certificate here";
    ServerOptions options;
    options.CertFile = keys / "cert.pem";
    options.KeyFile = keys / "key.pem";
    ServedBackend served(options);
    // Guards the rest: a server that fell back to plain HTTP would make the refusals below
    // meaningless.
    ASSERT_TRUE(served.server->Tls());
    const platform::BackendUrl https{true, "127.0.0.1", served.Port()};

    // Without the certificate among the trusted ones, the client refuses the server.
    ::unsetenv("SSL_CERT_FILE");
    {
        platform::HttpBackendOperations untrusting(https, 2s, 1);
        auto refused = untrusting.LoginWithDeviceId({"T1", "device", "", "", true, {}}, "US");
        ASSERT_FALSE(refused.Ok());
        EXPECT_NE(refused.Error().Report.find("TLS"), std::string::npos) << refused.Error().Report;
    }
    ::setenv("SSL_CERT_FILE", (keys / "cert.pem").c_str(), 1);
    // Built and first used while SSL_CERT_FILE names the test's certificate; the variable is
    // removed again before any check can leave the test.
    platform::HttpBackendOperations trusting(https, 2s, 1);
    auto login = trusting.LoginWithDeviceId({"T1", "device", "", "", true, {}}, "US");
    ::unsetenv("SSL_CERT_FILE");
    ASSERT_TRUE(login.Ok()) << login.Error().Report;
    auto titles = trusting.GetTitleData(login.Value().SessionTicket, {"Plain"});
    ASSERT_TRUE(titles.Ok()) << titles.Error().Report;
    EXPECT_EQ(titles.Value().Data.at("Plain"), "text");

    // Url() always names plain HTTP, so this client sends an unencrypted request to the TLS port.
    platform::HttpBackendOperations plain(served.Url(), 2s, 1);
    EXPECT_FALSE(plain.GetTitleData(login.Value().SessionTicket, {}).Ok());
}

}  // namespace
}  // namespace backend_server
