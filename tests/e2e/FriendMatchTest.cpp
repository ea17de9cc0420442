// Two games on two processes play a friend match: each with its own backend client on one backend file (or on
// one backend server, by its address, as games on two machines share it) and its own real-time client, through
// the relay server started here. They meet by the code the creator shares, play on their virtual clocks (kept in
// step) with scripted throws on their own turns, and must end with the same scores and one winner on both sides,
// each profile saved.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/profile/PlayerFile.h"
#include "PeerProcess.h"
#include "platform/backend/PostgresCluster.h"
#include "platform/realtime/support/RealtimeServerProcess.h"
#include "tools/backend-server/BackendServerProcess.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using vq::e2e::PeerProcess;
using vq::e2e::ServerSettings;

constexpr const char* kToken = "friend-test-token";

class FriendMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            server_ = std::make_unique<testsupport::RealtimeServerProcess>(ServerSettings(kToken));
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        dir_ = fs::temp_directory_path() / ("vq-friend-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // What each game told, when something went wrong (or when asked for).
        if (HasFailure() || std::getenv("VQ_FRIEND_TEST_SHOW"))
            for (auto* p : {host.get(), guest.get()})
                if (p)
                    for (const json& line : p->seen) std::cout << (p == host.get() ? "creator: " : "joiner: ") << line.dump() << "\n";
        if (HasFailure() && backend_) std::cout << "backend server: " << backend_->Log() << "\n";
        host.reset();
        guest.reset();
        backend_.reset();
        server_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    /// From here on the games share one backend server by its address, the server on a file of its own or on a
    /// database of the tests' throwaway PostgreSQL cluster (skipped, saying why, where it cannot run).
    void UseBackendServer(bool postgres) {
        std::string store = (dir_ / "Served.sqlite").string();
        if (postgres) {
            auto& cluster = platform::testing::PostgresCluster::Shared();
            if (!cluster.Running()) GTEST_SKIP() << cluster.Problem();
            store = cluster.NewDatabase();
        }
        try {
            backend_ = std::make_unique<backend_server::testing::BackendServerProcess>(VOLQUARIN_BACKEND, store,
                                                                                       dir_ / "backend.log");
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
    }

    std::unique_ptr<PeerProcess> Start(int side, std::vector<std::string> plan) {
        std::vector<std::string> args{"--data-dir", (dir_ / ("game" + std::to_string(side))).string(),
                                      backend_ ? "--backend-url" : "--backend",
                                      backend_ ? backend_->Url() : (dir_ / "Backend.sqlite").string(),
                                      "--server", "127.0.0.1:" + std::to_string(server_->Port()),
                                      "--clock", (dir_ / "clock").string(),
                                      "--side", std::to_string(side),
                                      "--seed", std::to_string(101 + side)};
        args.insert(args.end(), plan.begin(), plan.end());
        return std::make_unique<PeerProcess>(args, kToken);
    }
    /// The creator, then the joiner with the code the creator shared.
    void Meet(std::vector<std::string> hostPlan, std::vector<std::string> guestPlan) {
        hostPlan.insert(hostPlan.begin(), "--create");
        host = Start(0, hostPlan);
        const auto code = host->Next("code", 90);
        ASSERT_TRUE(code && code->value("event", "") == "code") << (code ? code->dump() : "no code shared");
        const std::string letters = (*code)["code"];
        ASSERT_EQ(letters.size(), 6u);
        EXPECT_EQ(letters.find_first_not_of("RGB"), std::string::npos) << letters;
        guestPlan.insert(guestPlan.begin(), {"--join", letters});
        guest = Start(1, guestPlan);
    }
    static json Expect(PeerProcess& p, const std::string& event, double seconds) {
        const auto line = p.Next(event, seconds);
        if (!line || line->value("event", "") != event) {
            ADD_FAILURE() << "no \"" << event << "\": " << (line ? line->dump() : "nothing more");
            return json::object();
        }
        return *line;
    }
    /// The profile as the game saved it in its data folder.
    std::shared_ptr<vq::Player> StoredProfile(int side) const {
        std::ifstream in(dir_ / ("game" + std::to_string(side)) / "Data" / "Player1.txt", std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.empty() ? nullptr : vq::PlayerFile::Read(bytes);
    }
    /// Both sides saw the same match: each one's score is the other's score of its friend, and one side won.
    static void ExpectOneMatch(const json& a, const json& b) {
        EXPECT_EQ(a.value("score", -1), b.value("friendScore", -2)) << a.dump() << "\n" << b.dump();
        EXPECT_EQ(a.value("friendScore", -1), b.value("score", -2)) << a.dump() << "\n" << b.dump();
        EXPECT_NE(a.value("won", false), b.value("won", false)) << a.dump() << "\n" << b.dump();
    }

    std::unique_ptr<PeerProcess> host, guest;
    fs::path dir_;
    std::unique_ptr<backend_server::testing::BackendServerProcess> backend_;

private:
    std::unique_ptr<testsupport::RealtimeServerProcess> server_;
};

TEST_F(FriendMatchTest, AWholeMatchThenARematchAcceptedByBoth) {
    Meet({"--rematches", "1"}, {"--rematches", "1"});
    for (int index = 1; index <= 2; ++index) {
        SCOPED_TRACE("match " + std::to_string(index));
        const json startHost = Expect(*host, "match", 120), startGuest = Expect(*guest, "match", 120);
        const json endHost = Expect(*host, "result", 240), endGuest = Expect(*guest, "result", 240);
        ExpectOneMatch(endHost, endGuest);
        EXPECT_FALSE(endHost.value("surrendered", true));
        EXPECT_FALSE(endGuest.value("surrendered", true));
        // Played to its end: four rounds at least, and scores a whole match of throws makes.
        EXPECT_GE(endHost.value("round", 0), 4);
        EXPECT_GT(endHost.value("score", 0) + endHost.value("friendScore", 0), 0);
        if (index == 2) {
            EXPECT_EQ(Expect(*host, "done", 60).value("event", ""), "done");
            EXPECT_EQ(Expect(*guest, "done", 60).value("event", ""), "done");
            EXPECT_EQ(host->Exit(30), 0);
            EXPECT_EQ(guest->Exit(30), 0);
            for (int side = 0; side < 2; ++side) {
                const auto stored = StoredProfile(side);
                ASSERT_NE(stored, nullptr) << "no profile of game " << side;
                EXPECT_EQ(stored->GamesPlayed, 2) << "game " << side;
                const json& start = side == 0 ? startHost : startGuest;
                EXPECT_GT(stored->Version, start.value("version", 1 << 30)) << "game " << side << " saved nothing after its match";
            }
        }
    }
}

TEST_F(FriendMatchTest, OneSideSurrendersMidMatch) {
    Meet({}, {"--surrender-in-round", "2"});
    Expect(*host, "match", 120);
    Expect(*guest, "match", 120);
    const json gaveUp = Expect(*guest, "result", 240);
    const json won = Expect(*host, "result", 240);
    EXPECT_TRUE(gaveUp.value("surrendered", false));
    EXPECT_FALSE(gaveUp.value("won", true));
    EXPECT_TRUE(won.value("won", false));
    EXPECT_FALSE(won.value("surrendered", true));
    EXPECT_EQ(won.value("round", 0), 2);
    EXPECT_EQ(won.value("score", -1), gaveUp.value("friendScore", -2));
    EXPECT_EQ(won.value("friendScore", -1), gaveUp.value("score", -2));
    EXPECT_EQ(Expect(*host, "done", 60).value("event", ""), "done");
    EXPECT_EQ(Expect(*guest, "done", 60).value("event", ""), "done");
    EXPECT_EQ(host->Exit(30), 0);
    EXPECT_EQ(guest->Exit(30), 0);
}

/// The games on two machines: one backend server by its address, on either store.
class FriendMatchThroughServer : public FriendMatchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FriendMatchThroughServer, TwoGamesMeetByCodeThroughOneServerAndPlayAMatch) {
    UseBackendServer(GetParam());
    if (IsSkipped() || HasFatalFailure()) return;
    Meet({}, {});
    Expect(*host, "match", 120);
    Expect(*guest, "match", 120);
    const json endHost = Expect(*host, "result", 240), endGuest = Expect(*guest, "result", 240);
    ExpectOneMatch(endHost, endGuest);
    EXPECT_GE(endHost.value("round", 0), 4);
    EXPECT_EQ(Expect(*host, "done", 60).value("event", ""), "done");
    EXPECT_EQ(Expect(*guest, "done", 60).value("event", ""), "done");
    EXPECT_EQ(host->Exit(30), 0);
    EXPECT_EQ(guest->Exit(30), 0);
    // The games met through the server alone: neither made a backend file of its own, and the server refused
    // none of their calls.
    for (int side = 0; side < 2; ++side)
        EXPECT_FALSE(fs::exists(dir_ / ("game" + std::to_string(side)) / "Backend.sqlite")) << "game " << side;
    EXPECT_FALSE(fs::exists(dir_ / "Backend.sqlite"));
    const std::string log = backend_->Log();
    for (const char* refused : {"InvalidRequest", "NotLoggedIn", "AccessDenied", "ServiceUnavailable", " 500 "})
        EXPECT_EQ(log.find(refused), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Stores, FriendMatchThroughServer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "OnPostgres" : "OnSqlite";
                         });

}  // namespace
