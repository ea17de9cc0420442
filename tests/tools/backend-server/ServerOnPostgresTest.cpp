// The backend server on a PostgreSQL store, reached over the network the way the games reach it: two servers on
// one database of the tests' throwaway cluster, as two server processes behind one address would run, one of
// them over TLS. Skipped, saying why, where the cluster cannot run.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "BackendServerProcess.h"
#include "ServedBackend.h"
#include "platform/backend/BackendStoreFactory.h"

namespace backend_server {
namespace {

using namespace std::chrono_literals;
using platform::HttpBackendOperations;
using platform::testing::PostgresCluster;
using platform::testing::TestConfig;
using testing::LogLines;
using testing::MakeCertificate;

// Gives each test a new database with two servers in this process, each on a store of its own, so
// that what one server knows of the other's work has to come through the database. viaFirst and
// viaSecond are clients of one server each; a test writes through one and reads through the other.
class ServerOnPostgres : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cluster = PostgresCluster::Shared();
        // Skipping here keeps the test body from running, but TearDown still runs, with the
        // servers and clients null.
        if (!cluster.Running()) GTEST_SKIP() << cluster.Problem();
        database = cluster.NewDatabase();
        first = Serve({}, firstLog);
        ServerOptions tls;
        // Without a certificate the options stay empty and the second server speaks plain HTTP;
        // the tests still run, as Client asks the server which it is. The variable is set before
        // the clients are made, so that they can trust the certificate.
        if (MakeCertificate(keys.Path())) {
            tls.CertFile = keys / "cert.pem";
            tls.KeyFile = keys / "key.pem";
            ::setenv("SSL_CERT_FILE", (keys / "cert.pem").c_str(), 1);
        }
        second = Serve(tls, secondLog);
        viaFirst = Client(*first);
        viaSecond = Client(*second);
    }
    // The environment belongs to the whole process, so a certificate left in it would reach later
    // tests.
    void TearDown() override { ::unsetenv("SSL_CERT_FILE"); }

    /// A server of its own store on the test's database.
    std::unique_ptr<BackendServer> Serve(ServerOptions options, LogLines& log) {
        // Both stores get the same fixed clock, so the servers agree on the time and no test
        // crosses from one period into the next.
        auto store = platform::OpenBackendStore(database, TestConfig(), [] { return platform::testing::Wednesday; });
        // The store moves into the operations object that the server is given, so the two servers
        // share no store. The callback keeps a reference to `log`, which must outlive the server.
        auto server = std::make_unique<BackendServer>(std::make_shared<platform::StoreOperations>(std::move(store)),
                                                      std::move(options),
                                                      [&log](const std::string& line) { log.Add(line); });
        server->Start();
        return server;
    }
    static std::unique_ptr<HttpBackendOperations> Client(const BackendServer& server) {
        return std::make_unique<HttpBackendOperations>(platform::BackendUrl{server.Tls(), "127.0.0.1", server.Port()},
                                                       10s, 1);
    }
    // Uses EXPECT because an ASSERT can only return from a void function. A failed login gives an
    // empty result, so the test goes on to fail at its own checks and never takes a value that is
    // not there.
    static platform::LoginResult LogIn(platform::BackendOperations& via, const std::string& device) {
        auto login = via.LoginWithDeviceId({"T1", device, "", "", true, {}}, "US");
        EXPECT_TRUE(login.Ok()) << login.Error().Report;
        return login.Ok() ? login.Value() : platform::LoginResult{};
    }
    /// The board of a statistic as "PLAYER:VALUE" entries, top first.
    static std::vector<std::string> Board(platform::BackendOperations& via, const std::string& session,
                                          const std::string& statistic) {
        // A failed read returns an empty list, which then also fails the caller's comparison.
        auto board = via.GetLeaderboard(session, {statistic, 0, 100, {}, {}});
        EXPECT_TRUE(board.Ok()) << board.Error().Report;
        std::vector<std::string> entries;
        if (board.Ok())
            for (const auto& e : board.Value().Leaderboard)
                entries.push_back(e.PlayerId + ":" + std::to_string(e.StatValue));
        return entries;
    }
    static std::string Ticket(platform::BackendOperations& via, const platform::LoginResult& who,
                              const std::string& code, int side) {
        // The attributes travel as JSON text, such as {"code":"RGBBGR","side":0}; the match later
        // hands the same fields back to be parsed.
        const auto attributes = nlohmann::json{{"code", code}, {"side", side}}.dump();
        auto ticket = via.CreateMatchmakingTicket(who.EntityToken.EntityToken,
                                                  {{who.EntityToken.Entity, attributes}, 600, "Pairs"});
        EXPECT_TRUE(ticket.Ok()) << ticket.Error().Report;
        return ticket.Ok() ? ticket.Value().TicketId : "";
    }

    platform::testing::TempFolder keys;
    std::string database;
    // Members are destroyed in reverse order: clients, then servers, then these logs, which the
    // servers' callbacks write to.
    LogLines firstLog, secondLog;
    std::unique_ptr<BackendServer> first, second;
    std::unique_ptr<HttpBackendOperations> viaFirst, viaSecond;
};

TEST_F(ServerOnPostgres, TwoServersOnOneDatabaseShareAccountsNamesBoardsAndData) {
    const auto alice = LogIn(*viaFirst, "alice");
    // Shows that the account was made here, so that NewlyCreated being false on the other server
    // proves it was found there.
    ASSERT_TRUE(alice.NewlyCreated);
    // The same device through the other server is the same player, and a session of one server holds on the other.
    const auto aliceAgain = LogIn(*viaSecond, "alice");
    EXPECT_EQ(aliceAgain.PlayerId, alice.PlayerId);
    EXPECT_FALSE(aliceAgain.NewlyCreated);
    const auto bob = LogIn(*viaSecond, "bob");
    ASSERT_NE(bob.PlayerId, alice.PlayerId);

    ASSERT_TRUE(viaSecond->UpdateDisplayName(bob.SessionTicket, "Bobby").Ok());
    // The name was given out by the second server, so the first can only refuse it by what the
    // database holds.
    const auto taken = viaFirst->UpdateDisplayName(alice.SessionTicket, "Bobby");
    ASSERT_FALSE(taken.Ok());
    EXPECT_EQ(taken.Error().Code, platform::BackendErrorCode::NameNotAvailable);
    EXPECT_EQ(taken.Error().ErrorMessage, "This name is already taken.");

    ASSERT_TRUE(viaFirst->UpdatePlayerStatistics(alice.SessionTicket, {{"Total", 40}}).Ok());
    ASSERT_TRUE(viaSecond->UpdatePlayerStatistics(bob.SessionTicket, {{"Total", 70}}).Ok());
    // Highest value first: bob's 70 stands above alice's 40, though each was posted through a
    // different server.
    const std::vector<std::string> total{bob.PlayerId + ":70", alice.PlayerId + ":40"};
    EXPECT_EQ(Board(*viaFirst, alice.SessionTicket, "Total"), total);
    EXPECT_EQ(Board(*viaSecond, bob.SessionTicket, "Total"), total);

    // A summed statistic adds what reached either server.
    ASSERT_TRUE(viaFirst->UpdatePlayerStatistics(alice.SessionTicket, {{"Weekly", 5}}).Ok());
    // Posted with alice's session from the first server, so 5 and 7 meet in one entry of 12. Bob
    // posted no Weekly value and has no entry.
    ASSERT_TRUE(viaSecond->UpdatePlayerStatistics(alice.SessionTicket, {{"Weekly", 7}}).Ok());
    EXPECT_EQ(Board(*viaSecond, bob.SessionTicket, "Weekly"), std::vector<std::string>{alice.PlayerId + ":12"});

    // Private data written through one server stays private through the other.
    ASSERT_TRUE(viaFirst->UpdateUserData(alice.SessionTicket, {{"secret", "s"}}, platform::UserDataPermission::Private).Ok());
    ASSERT_TRUE(viaFirst->UpdateUserData(alice.SessionTicket, {{"shown", "p"}}, platform::UserDataPermission::Public).Ok());
    const auto seenByBob = viaSecond->GetUserData(bob.SessionTicket, alice.PlayerId, {});
    ASSERT_TRUE(seenByBob.Ok()) << seenByBob.Error().Report;
    EXPECT_EQ(seenByBob.Value().Data.count("secret"), 0u);
    EXPECT_EQ(seenByBob.Value().Data.at("shown").Value, "p");
    // An empty player ID reads the caller's own data, where the private entry does appear.
    const auto own = viaSecond->GetUserData(alice.SessionTicket, "", {});
    ASSERT_TRUE(own.Ok()) << own.Error().Report;
    EXPECT_EQ(own.Value().Data.at("secret").Value, "s");

    EXPECT_EQ(firstLog.Count(), 1u);  // the lost name, and nothing else
    // A private entry held back from another player is no error and leaves no log line.
    EXPECT_EQ(secondLog.Count(), 0u);
}

TEST_F(ServerOnPostgres, TicketsMadeOnTwoServersMeetByTheirCode) {
    const auto host = LogIn(*viaFirst, "host");
    const auto guest = LogIn(*viaSecond, "guest");
    // Both tickets carry the same code but opposite sides, and both are made before either is
    // read. Each is then read just once, with no polling, so the match must be complete by the
    // time the second ticket exists.
    const auto hostTicket = Ticket(*viaFirst, host, "RGBBGR", 0);
    const auto guestTicket = Ticket(*viaSecond, guest, "RGBBGR", 1);
    const auto h = viaFirst->GetMatchmakingTicket(host.EntityToken.EntityToken, hostTicket, "Pairs");
    const auto g = viaSecond->GetMatchmakingTicket(guest.EntityToken.EntityToken, guestTicket, "Pairs");
    ASSERT_TRUE(h.Ok() && g.Ok());
    EXPECT_EQ(h.Value().Status, platform::TicketStatus::Matched);
    EXPECT_EQ(g.Value().Status, platform::TicketStatus::Matched);
    EXPECT_EQ(h.Value().MatchId, g.Value().MatchId);

    const auto match = viaSecond->GetMatch(guest.EntityToken.EntityToken, h.Value().MatchId, "Pairs", true);
    ASSERT_TRUE(match.Ok()) << match.Error().Report;
    // Stops the test before Members is indexed. The host is expected first and the guest, with
    // side 1, second.
    ASSERT_EQ(match.Value().Members.size(), 2u);
    EXPECT_EQ(match.Value().Members[0].Entity.Id, host.PlayerId);
    EXPECT_EQ(nlohmann::json::parse(match.Value().Members[1].Attributes)["side"], 1);
    // One player's ticket stays out of the other's reach on either server.
    EXPECT_FALSE(viaSecond->GetMatchmakingTicket(guest.EntityToken.EntityToken, hostTicket, "Pairs").Ok());
    EXPECT_FALSE(viaFirst->GetMatchmakingTicket(guest.EntityToken.EntityToken, hostTicket, "Pairs").Ok());
}

TEST_F(ServerOnPostgres, ClientsOfBothServersAtOnceLoseNoUpdateAndOneWinsAName) {
    // Six clients with ten posts of 1 each must add up to 60.
    constexpr int clients = 6, posts = 10;
    // All the threads post with this one session, so their updates fall on the same entry from
    // both servers.
    const auto shared = LogIn(*viaFirst, "shared");
    std::vector<platform::LoginResult> players;
    // Even numbers use the first server and odd ones the second, three each. The list is complete
    // before a thread starts and only read afterwards, so it needs no lock.
    for (int i = 0; i < clients; ++i) players.push_back(LogIn(i % 2 ? *viaSecond : *viaFirst, "p" + std::to_string(i)));
    std::atomic<int> failures = 0, names = 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        threads.emplace_back([&, i] {
            // A client for each thread lets the requests really overlap instead of sharing
            // viaFirst or viaSecond. `i` is captured by value because the loop goes on changing
            // it.
            auto via = Client(i % 2 ? *second : *first);
            // Each thread asks for the same name for a different player, so exactly one may
            // succeed, whichever server it asks.
            if (via->UpdateDisplayName(players[i].SessionTicket, "Winner").Ok()) ++names;
            for (int n = 0; n < posts; ++n)
                if (!via->UpdatePlayerStatistics(shared.SessionTicket, {{"Weekly", 1}}).Ok()) ++failures;
        });
    }
    // The threads use this test's locals by reference, so they must end before the counts are read
    // or the test returns.
    for (auto& t : threads) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(names.load(), 1);
    // A server that read the sum and wrote it back without regard to the other would lose posts
    // and show less than 60.
    EXPECT_EQ(Board(*viaSecond, shared.SessionTicket, "Weekly"),
              std::vector<std::string>{shared.PlayerId + ":" + std::to_string(clients * posts)});
}

TEST_F(ServerOnPostgres, ServersOutliveARestartOfTheDatabase) {
    const auto player = LogIn(*viaFirst, "player");
    ASSERT_TRUE(viaFirst->UpdatePlayerStatistics(player.SessionTicket, {{"Total", 7}}).Ok());
    ASSERT_TRUE(PostgresCluster::Shared().Restart());
    // Each server's first call after the restart may find its connection gone: then it fails as an unreachable
    // backend does, and the next call works on a new connection; nothing was lost.
    for (auto* via : {viaFirst.get(), viaSecond.get()}) {
        auto board = via->GetLeaderboard(player.SessionTicket, {"Total", 0, 10, {}, {}});
        if (!board.Ok()) {
            EXPECT_EQ(board.Error().Code, platform::BackendErrorCode::ServiceUnavailable) << board.Error().Report;
            // One retry only: a second failure would mean that the server did not connect anew,
            // and the ASSERT below reports it.
            board = via->GetLeaderboard(player.SessionTicket, {"Total", 0, 10, {}, {}});
        }
        ASSERT_TRUE(board.Ok()) << board.Error().Report;
        EXPECT_EQ(board.Value().Leaderboard.at(0).StatValue, 7);
    }
    EXPECT_TRUE(viaFirst->UpdatePlayerStatistics(player.SessionTicket, {{"Total", 8}}).Ok());
    // Total is replaced, not summed: 8 after 7 reads 8, where Weekly would read 15.
    EXPECT_EQ(Board(*viaSecond, player.SessionTicket, "Total"), std::vector<std::string>{player.PlayerId + ":8"});
    for (const auto* log : {&firstLog, &secondLog})
        for (const auto& line : log->All()) {
            // Checked after the restart, when lost connections may have been logged: no line may
            // carry the database password or a session ticket.
            EXPECT_EQ(line.find(PostgresCluster::Shared().Password()), std::string::npos) << line;
            EXPECT_EQ(line.find(player.SessionTicket), std::string::npos) << line;
        }
}

TEST_F(ServerOnPostgres, TheServerProgramServesTheDatabaseItIsGivenAndAnotherProgramFindsItAll) {
    const std::string password = PostgresCluster::Shared().Password();
    platform::testing::TempFolder logs;
    // The program serves the game's own configuration: its title and statistics.
    const auto game = platform::BackendConfig::Load(std::filesystem::path(VQ_ASSETS_DIR) / "Backend" / "BackendConfig.json");
    // The program does not use the fixture's TestConfig, so the title and the statistic have to
    // come from the file it serves.
    const std::string statistic = game.Statistics.at(0).Name;
    // Declared outside the block so that the ID outlives the first program and can be compared
    // with what the second finds.
    std::string player;
    {
        // The constructor returns only after the start line, so Port() is known at once. Leaving
        // the block stops the program and waits for its end, so the second program starts with the
        // first one gone.
        testing::BackendServerProcess program(VOLQUARIN_BACKEND, database, logs / "first.log");
        HttpBackendOperations via(platform::BackendUrl{false, "127.0.0.1", program.Port()}, 10s, 1);
        auto login = via.LoginWithDeviceId({game.TitleId, "device", "", "", true, {}}, "FR");
        ASSERT_TRUE(login.Ok()) << login.Error().Report << "\n" << program.Log();
        player = login.Value().PlayerId;
        ASSERT_TRUE(via.UpdatePlayerStatistics(login.Value().SessionTicket, {{statistic, 31}}).Ok());
        EXPECT_NE(program.Log().find("PostgreSQL"), std::string::npos) << program.Log();
        // The program gets the database on its command line, and its log must not repeat the
        // password.
        EXPECT_EQ(program.Log().find(password), std::string::npos) << program.Log();
    }
    testing::BackendServerProcess again(VOLQUARIN_BACKEND, database, logs / "second.log");
    HttpBackendOperations via(platform::BackendUrl{false, "127.0.0.1", again.Port()}, 10s, 1);
    auto login = via.LoginWithDeviceId({game.TitleId, "device", "", "", true, {}}, "FR");
    ASSERT_TRUE(login.Ok()) << login.Error().Report;
    // The same device must lead to the same player with no new account, although only the database
    // links the two programs.
    EXPECT_EQ(login.Value().PlayerId, player);
    EXPECT_FALSE(login.Value().NewlyCreated);
    const auto board = via.GetLeaderboard(login.Value().SessionTicket, {statistic, 0, 10, {}, {}});
    ASSERT_TRUE(board.Ok()) << board.Error().Report;
    // The player's one post is all the board holds: a single entry of 31.
    ASSERT_EQ(board.Value().Leaderboard.size(), 1u);
    EXPECT_EQ(board.Value().Leaderboard[0].StatValue, 31);
}

}  // namespace
}  // namespace backend_server
