/*
 * Checks how the service posts statistics and turns the answers into the hub's boards, ranks and
 * events. Rivals are written straight to the store while the logged-in player goes through the
 * service, so the harness counts, delays and fails the service's calls alone. Answers arrive as
 * frames run, so a test starts a request, settles and only then reads the hub. Harness rules and
 * call counts carry on through a test, so the point where a rule is added or a count is taken
 * matters.
 */
#include "BackendServiceFixture.h"

namespace vq {
namespace {

using namespace std::chrono_literals;
using testing::BackendServiceTest;
namespace Op = platform::BackendOperation;

class BackendServiceLeaderboard : public BackendServiceTest {
protected:
    /// `count` other players on one statistic, with values from `top` down by one; their devices are named
    /// by the statistic and a number from `first` on.
    void Others(const std::string& statistic, int count, int top, int first = 0) {
        // Place follows the index: five players from 50 down hold 50 to 46, so device number 3 has
        // 47 and stands fourth. A number used before logs the same player in again, so further
        // rivals need a higher start.
        for (int i = 0; i < count; ++i) {
            const auto login = OtherPlayer(statistic + std::to_string(first + i));
            ASSERT_TRUE(store->UpdatePlayerStatistics(login.SessionTicket, {{statistic, top - i}}).Ok());
        }
    }
    /// Counts the raised events.
    void Watch() {
        // The handlers stay subscribed, so a second call in one test would count twice; events
        // raised earlier are not counted.
        service->WorldRankingLoaded.Add([this] { ++worldEvents; });
        service->WeeklyRankingLoaded.Add([this] { events.push_back("weekly " + std::to_string(hub->Player1.WeeklyRanking)); });
        service->MonthlyEventLoaded.Add([this] { events.push_back("monthly top"); });
    }
    void Refresh() {
        service->RequestLeaderboard();
        Settle();
    }
    std::vector<std::string> Warnings() const { return log.Messages(engine::LogType::Warning); }

    int worldEvents = 0;
    std::vector<std::string> events;
};

TEST_F(BackendServiceLeaderboard, AStatisticPostRefreshesEveryBoard) {
    LogIn();
    Watch();
    hub->Player1.Cups = 40;
    service->UpdateLeaderboard();
    service->UpdateBattleRoyaleLeaderboard(3);
    Settle();
    // Two posts, two refreshes of four boards, and the all-time page 1 of each.
    EXPECT_EQ(Harness().Calls(Op::UpdatePlayerStatistics), 2);
    EXPECT_EQ(Harness().Calls(Op::GetLeaderboard), 2 * 5);
    ASSERT_TRUE(hub->LeaderBoardData);
    ASSERT_EQ(hub->LeaderBoardData->Leaderboard.size(), 1u);
    const auto& own = hub->LeaderBoardData->Leaderboard[0];
    EXPECT_EQ(own.PlayerId, service->BackendPlayerId());
    EXPECT_EQ(own.StatValue, 40);
    ASSERT_EQ(own.Profile.Locations.size(), 1u);
    EXPECT_EQ(own.Profile.Locations[0].CountryCode, "US");
    EXPECT_EQ(hub->BattleRoyaleLeaderBoardData->Leaderboard[0].StatValue, 3);
    // Positions on a board count from 0 and ranks from 1, so the only entry, at position 0, is
    // rank 1.
    EXPECT_EQ(hub->Player1.WorldRanking, 1);
    EXPECT_EQ(worldEvents, 2);
    // In the top 100 the own rank needs no around-player read.
    EXPECT_EQ(Harness().Calls(Op::GetLeaderboardAroundPlayer), 2 * 2);  // weekly and monthly: no value there
}

TEST_F(BackendServiceLeaderboard, OutsideTheWeeklyTop100TheAroundPlayerReadGivesTheRank) {
    // The hundred rivals hold 500 down to 401 and fill the board, so a value of 20 is not on it
    // and rank 101 needs the extra read.
    Others("TrophiesWeekly", 100, 500);
    LogIn();
    Watch();
    service->UpdateWeeklyLeaderboard(20);
    Settle();
    EXPECT_EQ(hub->WeeklyLeaderBoardData->Leaderboard.size(), 100u);
    EXPECT_EQ(hub->Player1.WeeklyRanking, 101);
    EXPECT_EQ(events.front(), "monthly top");
    EXPECT_NE(std::find(events.begin(), events.end(), "weekly 101"), events.end());
}

TEST_F(BackendServiceLeaderboard, MonthlyRankIsMinusOneWithoutPoints) {
    Others("MonthlyEvent", 3, 90);
    LogIn();
    hub->Player1.MonthlyEventRanking = 7;
    Refresh();
    EXPECT_EQ(hub->Player1.MonthlyEventRanking, -1);
    // Against rivals at 90, 89 and 88, the first 50 points give rank 4; with 45 more the sum of 95
    // leads. A post that replaced the value would leave the player fourth.
    service->UpdateMontlyEventLeaderboard(50);
    Settle();
    EXPECT_EQ(hub->Player1.MonthlyEventRanking, 4);
    service->UpdateMontlyEventLeaderboard(45);  // points add up over a season
    Settle();
    EXPECT_EQ(hub->Player1.MonthlyEventRanking, 1);
    EXPECT_EQ(hub->MonthlyEventLeaderBoardData->Leaderboard[0].StatValue, 95);
}

TEST_F(BackendServiceLeaderboard, AllTimePagesStopAtThreeHundredOrAtAShortPage) {
    struct Case {
        int players;
        std::size_t entries;
        int reads;  // all-time reads of one refresh
    };
    int made = 0;
    LogIn();
    // A full page does not show that the board has ended: with 100 players a second, empty page is
    // read, hence two reads. With 350 the third full page reaches the limit, hence three reads and
    // 300 entries.
    for (const Case& c : {Case{100, 100, 2}, Case{350, 300, 3}}) {
        // Goes on where the last case stopped: the second round adds devices 100 to 349 from 99900
        // down, just below the 99901 of device 99.
        Others("TrophiesTotal", c.players - made, 100000 - made, made);
        made = c.players;
        const int before = Harness().Calls(Op::GetLeaderboard);
        Refresh();
        // The harness counts over the whole test, so only the difference tells; the 3 is one read
        // for each of the other boards.
        EXPECT_EQ(Harness().Calls(Op::GetLeaderboard) - before, 3 + c.reads) << c.players;
        ASSERT_EQ(hub->LeaderBoardData->Leaderboard.size(), c.entries) << c.players;
        for (std::size_t i = 0; i < c.entries; ++i)
            ASSERT_EQ(hub->LeaderBoardData->Leaderboard[i].Position, static_cast<int>(i)) << c.players;
    }
}

TEST_F(BackendServiceLeaderboard, OverlappingRefreshesKeepTheirPagesApart) {
    Others("TrophiesTotal", 250, 1000);
    LogIn();
    // The first refresh's page 1 (the fifth board read) arrives long after a second refresh has finished.
    Harness().DelayCalls({Op::GetLeaderboard, 5}, 3000ms);
    service->RequestLeaderboard();
    ASSERT_TRUE(Until([&] { return hub->LeaderBoardData != nullptr; }));
    // Holding the pointer keeps the first result in reach after the hub moves on to the second.
    // Its list grows page by page, so it stays at 100 entries until the delayed page comes.
    const auto first = hub->LeaderBoardData;
    service->RequestLeaderboard();
    ASSERT_TRUE(Until([&] { return hub->LeaderBoardData != first && hub->LeaderBoardData->Leaderboard.size() == 250; }));
    const auto second = hub->LeaderBoardData;
    EXPECT_EQ(first->Leaderboard.size(), 100u);
    // Runs past the 3 s delay, so the late page and the short one after it arrive. They belong to
    // the first result; added to the hub's current one they would push it beyond 250 entries.
    eng.RunFor(4.0);
    EXPECT_EQ(first->Leaderboard.size(), 250u);
    EXPECT_EQ(second->Leaderboard.size(), 250u);
    EXPECT_EQ(hub->LeaderBoardData, second);
    for (std::size_t i = 0; i < 250; ++i) EXPECT_EQ(second->Leaderboard[i].Position, static_cast<int>(i));
}

TEST_F(BackendServiceLeaderboard, FailuresKeepThePreviousResultAndRank) {
    LogIn();
    hub->Player1.Cups = 10;
    service->UpdateLeaderboard();
    Settle();
    const auto kept = hub->LeaderBoardData;
    Watch();
    log.Clear();
    // Call number 0 applies the rule to all calls of the operation. The four reports below are one
    // per board: the all-time board asks for no second page once its first has failed.
    Harness().FailCalls({Op::GetLeaderboard, 0}, {1010, "", "", "board report"});
    Refresh();
    EXPECT_EQ(hub->LeaderBoardData, kept);
    EXPECT_EQ(hub->Player1.WorldRanking, 1);
    EXPECT_EQ(worldEvents, 0);
    EXPECT_EQ(Warnings().size(), 4u);
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>(4, "board report"));

    // A failed post is reported and starts no refresh.
    Harness().ClearRules();
    Harness().FailCalls({Op::UpdatePlayerStatistics, 0}, {1010, "", "", "post report"});
    const int reads = Harness().Calls(Op::GetLeaderboard);
    service->UpdateWeeklyLeaderboard(5);
    Settle();
    EXPECT_EQ(Harness().Calls(Op::GetLeaderboard), reads);
    EXPECT_EQ(log.Messages(engine::LogType::Error).back(), "post report");
    EXPECT_EQ(Warnings().back(), "Something went wrong with your API call. Here's some debug information:");
}

TEST_F(BackendServiceLeaderboard, PositionsOfAnyPlayerOrMinusOne) {
    Others("TrophiesWeekly", 5, 50);
    LogIn();
    const auto other = OtherPlayer("TrophiesWeekly3");
    std::vector<int> ranks;
    service->GetWeeklyLeaderboardPosition(other.PlayerId, [&](int r) { ranks.push_back(r); });
    // Neither this player nor anyone else has an all-time value, yet the answer is 1, unlike a
    // refresh, which sets the monthly rank to -1 without points.
    service->GetWorldLeaderboardPosition(service->BackendPlayerId(), [&](int r) { ranks.push_back(r); });
    service->GetWeeklyLeaderboardPosition(other.PlayerId);  // no callback
    Settle();
    EXPECT_EQ(ranks, (std::vector<int>{4, 1}));

    Harness().FailCalls({Op::GetLeaderboardAroundPlayer, 0}, {1010, "", "", "rank report"});
    service->GetWorldLeaderboardPosition(other.PlayerId, [&](int r) {
        ranks.push_back(r);
        EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << "the callback comes before the report";
    });
    Settle();
    EXPECT_EQ(ranks.back(), -1);
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"rank report"});
}

TEST_F(BackendServiceLeaderboard, MonthlyResultOfAPastSeasonOrError1277) {
    Others("MonthlyEvent", 2, 80);
    LogIn();
    service->UpdateMontlyEventLeaderboard(60);
    Settle();
    const int season = hub->MonthlyEventLeaderBoardData->Version;
    ASSERT_TRUE(store->CloseStatisticPeriod("MonthlyEvent").Ok());

    std::vector<std::tuple<int, int, bool, bool>> results;
    // Rank and score count only when ok is true; missing tells a season that is gone from other
    // failures, and both kinds leave 0 and 0.
    auto record = [&](int rank, int score, bool ok, bool missing) { results.emplace_back(rank, score, ok, missing); };
    service->GetMonthlyEventResultLeaderboardPosition(season, record);
    Settle();
    ASSERT_TRUE(store->CloseStatisticPeriod("MonthlyEvent").Ok());
    service->GetMonthlyEventResultLeaderboardPosition(season, record);
    Settle();
    Harness().FailCalls({Op::GetLeaderboardAroundPlayer, 0}, {1010, "", "", "network"});
    // After two closes, season + 2 is the running season, so the injected failure decides this
    // answer and not an absent season.
    service->GetMonthlyEventResultLeaderboardPosition(season + 2, record);
    Settle();

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0], std::make_tuple(3, 60, true, false));
    EXPECT_EQ(results[1], std::make_tuple(0, 0, false, true));   // that season is no longer kept
    EXPECT_EQ(results[2], std::make_tuple(0, 0, false, false));  // another failure
    // Failures of this query reach the caller through the callback alone and are not logged as
    // errors.
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
}

TEST_F(BackendServiceLeaderboard, TheHallOfFameComesFromTitleData) {
    LogIn();
    service->GetHallOfFame();
    Settle();
    ASSERT_TRUE(hub->HallOfFame);
    ASSERT_EQ(hub->HallOfFame->Hall.size(), 2u);
    EXPECT_EQ(hub->HallOfFame->Hall[0].SeasonName, "Season 2");
    ASSERT_EQ(hub->HallOfFame->Hall[0].HallPlayers.size(), 3u);
    EXPECT_EQ(hub->HallOfFame->Hall[0].HallPlayers[0].Pos, 1);
}

TEST_F(BackendServiceLeaderboard, WithoutTheHallOfFameInTitleDataItStaysEmpty) {
    auto config = Config();
    config.TitleData.erase("HallOfFame");
    // On the file transport the client shares the old store, so both references are dropped before
    // the same location is opened with the changed configuration.
    store.reset();
    service->UseClient(nullptr);
    store = OpenStore(config);
    service->UseClient(NewClient("US"));
    LogIn();
    service->GetHallOfFame();
    Settle();
    EXPECT_FALSE(hub->HallOfFame);
    EXPECT_TRUE(log.Contains("No HallOfFame"));
}

}  // namespace
}  // namespace vq
