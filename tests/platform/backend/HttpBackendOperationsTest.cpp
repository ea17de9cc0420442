#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include "platform/backend/BackendClient.h"
#include "platform/backend/HttpBackendOperations.h"
#include "platform/backend/ManualBackendDispatcher.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
using asio::ip::tcp;

/// A loopback server that answers every request with one fixed text, or never when the text is empty.
class CannedServer {
public:
    explicit CannedServer(std::string answer) : answer_(std::move(answer)) {
        Accept();
        thread_ = std::thread([this] { ioc_.run(); });
    }
    ~CannedServer() {
        ioc_.stop();
        thread_.join();
    }
    BackendUrl Url() const { return {false, "127.0.0.1", acceptor_.local_endpoint().port()}; }

private:
    struct Peer {
        explicit Peer(tcp::socket s) : socket(std::move(s)) {}
        tcp::socket socket;
        asio::streambuf head;
    };

    void Accept() {
        acceptor_.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
            if (ec) return;
            auto& peer = peers_.emplace_back(std::move(socket));
            asio::async_read_until(peer.socket, peer.head, "\r\n\r\n",
                                   [this, &peer](boost::system::error_code e, std::size_t) {
                                       if (e || answer_.empty()) return;
                                       asio::async_write(peer.socket, asio::buffer(answer_),
                                                         [&peer](boost::system::error_code, std::size_t) {
                                                             boost::system::error_code ignored;
                                                             peer.socket.shutdown(tcp::socket::shutdown_both, ignored);
                                                         });
                                   });
            Accept();
        });
    }

    std::string answer_;
    asio::io_context ioc_;
    tcp::acceptor acceptor_{ioc_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    std::list<Peer> peers_;
    std::thread thread_;
};

std::string Http(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

struct BadAnswer {
    const char* name;
    std::string answer;
    int code;
    const char* report;
};

TEST(HttpBackendOperations, FailedExchangesAndBadAnswersBecomeBackendErrors) {
    const std::vector<BadAnswer> table{
        {"a 502 without a body", Http("502 Bad Gateway", ""), BackendErrorCode::ServiceUnavailable, "answered 502"},
        {"a 503 of a proxy", Http("503 Service Unavailable", "<html/>"), BackendErrorCode::ServiceUnavailable,
         "answered 503"},
        {"not JSON", Http("200 OK", "hello"), BackendErrorCode::ServiceUnavailable, "cannot be read"},
        {"a value of the wrong type", Http("200 OK", R"({"data":{"Data":{"k":5}}})"),
         BackendErrorCode::ServiceUnavailable, "cannot be read"},
        {"an unknown member", Http("200 OK", R"({"data":{"Data":{}},"Admin":true})"),
         BackendErrorCode::ServiceUnavailable, "cannot be read"},
        {"an error without its name", Http("400 Bad Request", R"({"code":1277})"), BackendErrorCode::ServiceUnavailable,
         "cannot be read"},
        {"not HTTP", "garbage\r\n\r\n", BackendErrorCode::ServiceUnavailable, "exchange failed"},
        {"no answer", "", BackendErrorCode::ServiceUnavailable, "no answer in time"},
        {"the server's own error",
         Http("400 Bad Request", R"({"code":1277,"error":"StatisticVersionNotAvailable","errorMessage":"gone"})"),
         BackendErrorCode::StatisticVersionNotAvailable,
         "GetTitleData failed: StatisticVersionNotAvailable (1277): gone"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        CannedServer server(row.answer);
        HttpBackendOperations operations(server.Url(), 300ms, 1);
        auto result = operations.GetTitleData("ticket", {});
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Code, row.code);
        EXPECT_NE(result.Error().Report.find(row.report), std::string::npos) << result.Error().Report;
        EXPECT_EQ(result.Error().Report.find("ticket"), std::string::npos) << result.Error().Report;
    }
}

TEST(HttpBackendOperations, AServerThatIsNotThereCannotBeConnected) {
    BackendUrl url;
    {
        CannedServer gone("");
        url = gone.Url();
    }
    HttpBackendOperations operations(url, 300ms, 1);
    auto result = operations.LoginWithDeviceId({"T", "d", "", "", true, {}}, "US");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Code, BackendErrorCode::ServiceUnavailable);
    EXPECT_NE(result.Error().Report.find("cannot connect"), std::string::npos) << result.Error().Report;
}

TEST(HttpBackendOperations, TextThatIsNotUtf8IsNotSent) {
    CannedServer server(Http("200 OK", R"({"data":{"DisplayName":"x"}})"));
    HttpBackendOperations operations(server.Url(), 300ms, 1);
    auto result = operations.UpdateDisplayName("ticket", "Pil\xffot");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Code, BackendErrorCode::InvalidRequest);
    EXPECT_EQ(result.Error().Report,
              "UpdateDisplayName failed: InvalidRequest (1000): The request holds text that is not UTF-8.");
}

/// Runs the dispatcher until the operations have nothing left in flight and every answer has run.
void Drain(ManualBackendDispatcher& dispatcher, const HttpBackendOperations& operations) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (operations.Pending() > 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(1ms);
    dispatcher.RunAll();
}

TEST(HttpBackendOperations, TheClientsAnswersComeThroughTheDispatcherOnItsThread) {
    CannedServer server(Http("200 OK", R"({"data":{"Data":{"HallOfFame":"[]"}}})"));
    auto operations = std::make_shared<HttpBackendOperations>(server.Url(), 2s, 2);
    ManualBackendDispatcher dispatcher;
    BackendClient client(operations, dispatcher, "T", "US");
    std::thread::id answeredOn;
    std::string value;
    client.GetTitleData({"HallOfFame"},
                        [&](const TitleDataResult& r) {
                            answeredOn = std::this_thread::get_id();
                            value = r.Data.at("HallOfFame");
                        },
                        {});
    EXPECT_TRUE(value.empty());
    Drain(dispatcher, *operations);
    EXPECT_EQ(value, "[]");
    EXPECT_EQ(answeredOn, std::this_thread::get_id());

    // An answer that comes back after its client has gone is dropped.
    bool late = false;
    {
        BackendClient gone(operations, dispatcher, "T", "US");
        gone.GetTitleData(
            {}, [&](const TitleDataResult&) { late = true; }, [&](const BackendError&) { late = true; });
    }
    Drain(dispatcher, *operations);
    EXPECT_FALSE(late);
}

}  // namespace
}  // namespace platform
