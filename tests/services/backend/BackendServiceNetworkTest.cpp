#include "BackendServiceFixture.h"

namespace vq {
namespace {

namespace Op = platform::BackendOperation;

/// The backend service over the network whatever the environment says (on the file, unless the environment
/// names the PostgreSQL store): the server can be stopped and started.
class BackendServiceNetwork : public testing::BackendServiceTest {
protected:
    BackendServiceNetwork()
        : BackendServiceTest(testing::TransportFromEnvironment() == testing::Transport::HttpPostgres
                                 ? testing::Transport::HttpPostgres
                                 : testing::Transport::Http) {}

    std::vector<std::string> Errors() const { return log.Messages(engine::LogType::Error); }
    bool ErrorsMention(const std::string& text) const {
        for (const auto& e : Errors())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(BackendServiceNetwork, WhileTheServerIsDownCallsFailAsReportsThenWorkAgain) {
    LogIn();
    hub->Player1.Cups = 40;
    service->UpdateLeaderboard();
    Settle();
    ASSERT_TRUE(hub->LeaderBoardData);
    ASSERT_EQ(hub->LeaderBoardData->Leaderboard.at(0).StatValue, 40);
    const auto port = server->Port();

    // Down: the post fails with the common report, and the board keeps what it had.
    StopServer();
    log.Clear();
    hub->Player1.Cups = 55;
    service->UpdateLeaderboard();
    Settle();
    EXPECT_TRUE(ErrorsMention("UpdatePlayerStatistics failed: ServiceUnavailable (1010)"))
        << ::testing::PrintToString(Errors());
    EXPECT_EQ(hub->LeaderBoardData->Leaderboard.at(0).StatValue, 40);

    // The start-up reads fail too; the server is back before their retry three seconds later, which then works.
    log.Clear();
    service->LoadProfile();
    eng.RunFor(0.5);
    EXPECT_TRUE(ErrorsMention("ERROR: GetPlayerProfile failed: ServiceUnavailable"));
    EXPECT_TRUE(ErrorsMention("ERROR: GetUserData failed: ServiceUnavailable"));
    EXPECT_TRUE(hub->LoadingProfile);
    StartServer(port);
    ASSERT_TRUE(Until([&] { return !hub->LoadingProfile && !hub->LoadingData; }));
    EXPECT_FALSE(hub->BackendLoadingError);
    EXPECT_EQ(service->Country, "US");

    // The session of the first login is still good: the post goes through.
    service->UpdateLeaderboard();
    Settle();
    EXPECT_EQ(hub->LeaderBoardData->Leaderboard.at(0).StatValue, 55);
}

TEST_F(BackendServiceNetwork, AServerThatStaysDownEndsTheStartUpReadsInTheLoadingError) {
    LogIn();
    StopServer();
    log.Clear();
    service->LoadProfile();
    eng.RunFor(10.0);
    EXPECT_TRUE(hub->BackendLoadingError);
    EXPECT_FALSE(hub->LoadingProfile);
    EXPECT_EQ(Errors().size(), 4u);  // two reads, each retried once
}

TEST_F(BackendServiceNetwork, TheServerLogsNoCredentialOfTheGamesCalls) {
    LogIn();
    service->UpdateDisplayName(std::string(30, 'x'));  // longer than the name rule allows: a failure line on the server
    hub->Player1.Cups = 3;
    service->UpdateLeaderboard();
    Settle();
    const auto lines = ServerLog();
    EXPECT_FALSE(lines.empty());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find(BackendService::SessionTicket), std::string::npos) << line;
        EXPECT_EQ(line.find(BackendService::EntityToken), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace vq
