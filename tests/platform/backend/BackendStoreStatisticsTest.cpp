#include <gtest/gtest.h>

#include <limits>

#include "BackendTestSupport.h"

namespace platform {
namespace {

using testing::Day;

class BackendStoreStatistics : public testing::StoreTest {
protected:
    /// Players "p0".."p{n-1}" with the given values of one statistic, in that order of posting.
    std::vector<LoginResult> Players(const std::string& statistic, const std::vector<int>& values) {
        std::vector<LoginResult> players;
        for (std::size_t i = 0; i < values.size(); ++i) {
            players.push_back(Login("p" + std::to_string(i)));
            EXPECT_TRUE(store->UpdateDisplayName(players.back().SessionTicket, "Player " + std::to_string(i)).Ok());
            EXPECT_TRUE(store->UpdatePlayerStatistics(players.back().SessionTicket, {{statistic, values[i]}}).Ok());
        }
        return players;
    }

    LeaderboardResult Top(const std::string& session, const std::string& statistic, int start = 0, int max = 100,
                          std::optional<int> version = {}) {
        return store->GetLeaderboard(session, {statistic, start, max, {true, true, true}, version}).Value();
    }

    BackendResult<LeaderboardResult> Around(const std::string& session, const std::string& statistic,
                                            const std::string& player, int max = 1, std::optional<int> version = {}) {
        return store->GetLeaderboardAroundPlayer(session, {statistic, player, max, {true, true, true}, version});
    }

    static std::vector<int> Values(const LeaderboardResult& board) {
        std::vector<int> values;
        for (const auto& e : board.Leaderboard) values.push_back(e.StatValue);
        return values;
    }
};

TEST_P(BackendStoreStatistics, AggregationKeepsTheLastValueOrSums) {
    const auto a = Login("a");
    const std::string s = a.SessionTicket;
    for (int v : {10, 3, 8}) ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Total", v}, {"Weekly", v}}).Ok());
    EXPECT_EQ(Values(Top(s, "Total")), std::vector<int>{8});
    EXPECT_EQ(Values(Top(s, "Weekly")), std::vector<int>{21});

    // Sums stop at the largest 32-bit value instead of wrapping round.
    ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Weekly", std::numeric_limits<std::int32_t>::max()}}).Ok());
    EXPECT_EQ(Values(Top(s, "Weekly")), std::vector<int>{std::numeric_limits<std::int32_t>::max()});
}

TEST_P(BackendStoreStatistics, RefusedUpdatesChangeNothing) {
    const auto a = Login("a");
    ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 5}}).Ok());
    const auto unknown = store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 9}, {"Nope", 1}});
    EXPECT_EQ(unknown.Error().Code, BackendErrorCode::StatisticNotFound);
    EXPECT_EQ(store->UpdatePlayerStatistics(a.SessionTicket, {}).Error().Code, BackendErrorCode::InvalidRequest);
    EXPECT_EQ(Values(Top(a.SessionTicket, "Total")), std::vector<int>{5});
    EXPECT_EQ(store->GetLeaderboard(a.SessionTicket, {"Nope", 0, 10, {}, {}}).Error().Code,
              BackendErrorCode::StatisticNotFound);
}

TEST_P(BackendStoreStatistics, LeaderboardIsSortedWithContiguousPositionsAndFullEntries) {
    const auto players = Players("Total", {5, 9, 7, 9, 1});
    ASSERT_TRUE(store->UpdateAvatarUrl(players[3].SessionTicket, "11").Ok());
    const auto board = Top(players[0].SessionTicket, "Total");
    EXPECT_EQ(Values(board), (std::vector<int>{9, 9, 7, 5, 1}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(board.Leaderboard[i].Position, i);
    // Equal values rank in the order they were reached.
    EXPECT_EQ(board.Leaderboard[0].PlayerId, players[1].PlayerId);
    EXPECT_EQ(board.Leaderboard[1].PlayerId, players[3].PlayerId);
    EXPECT_EQ(board.Leaderboard[1].DisplayName, "Player 3");
    EXPECT_EQ(board.Leaderboard[1].Profile.AvatarUrl, "11");
    ASSERT_EQ(board.Leaderboard[1].Profile.Locations.size(), 1u);
    EXPECT_EQ(board.Leaderboard[1].Profile.Locations[0].CountryCode, "US");
    EXPECT_EQ(board.Version, 0);

    // Posting an unchanged value keeps the place; a changed one moves.
    ASSERT_TRUE(store->UpdatePlayerStatistics(players[1].SessionTicket, {{"Total", 9}}).Ok());
    EXPECT_EQ(Top(players[0].SessionTicket, "Total").Leaderboard[0].PlayerId, players[1].PlayerId);
    ASSERT_TRUE(store->UpdatePlayerStatistics(players[1].SessionTicket, {{"Total", 2}}).Ok());
    EXPECT_EQ(Values(Top(players[0].SessionTicket, "Total")), (std::vector<int>{9, 7, 5, 2, 1}));
}

TEST_P(BackendStoreStatistics, Paging) {
    std::vector<int> values;
    for (int i = 0; i < 7; ++i) values.push_back(100 - i);
    const auto players = Players("Total", values);
    const std::string s = players[0].SessionTicket;
    const auto page = Top(s, "Total", 3, 3);
    EXPECT_EQ(Values(page), (std::vector<int>{97, 96, 95}));
    EXPECT_EQ(page.Leaderboard[0].Position, 3);
    EXPECT_EQ(Values(Top(s, "Total", 6, 3)), std::vector<int>{94});
    EXPECT_TRUE(Top(s, "Total", 7, 3).Leaderboard.empty());
    for (int bad : {0, 101})
        EXPECT_EQ(store->GetLeaderboard(s, {"Total", 0, bad, {}, {}}).Error().Code, BackendErrorCode::InvalidRequest);
    EXPECT_EQ(store->GetLeaderboard(s, {"Total", -1, 10, {}, {}}).Error().Code, BackendErrorCode::InvalidRequest);
}

TEST_P(BackendStoreStatistics, AroundPlayerAlwaysHoldsTheOwnEntry) {
    const auto players = Players("Total", {50, 40, 30, 20, 10});
    const auto newcomer = Login("newcomer");
    ASSERT_TRUE(store->UpdateDisplayName(newcomer.SessionTicket, "Newcomer").Ok());
    const std::string s = players[0].SessionTicket;

    const auto third = Around(s, "Total", players[2].PlayerId).Value();
    ASSERT_EQ(third.Leaderboard.size(), 1u);
    EXPECT_EQ(third.Leaderboard[0].PlayerId, players[2].PlayerId);
    EXPECT_EQ(third.Leaderboard[0].Position, 2);
    EXPECT_EQ(third.Leaderboard[0].StatValue, 30);

    // No value yet: the player's own entry, value 0, after everyone who has one.
    const auto none = Around(s, "Total", newcomer.PlayerId).Value();
    ASSERT_EQ(none.Leaderboard.size(), 1u);
    EXPECT_EQ(none.Leaderboard[0].PlayerId, newcomer.PlayerId);
    EXPECT_EQ(none.Leaderboard[0].DisplayName, "Newcomer");
    EXPECT_EQ(none.Leaderboard[0].StatValue, 0);
    EXPECT_EQ(none.Leaderboard[0].Position, 5);
    const auto emptyBoard = Around(s, "Weekly", newcomer.PlayerId).Value();
    EXPECT_EQ(emptyBoard.Leaderboard[0].Position, 0);

    // Wider windows centre on the player, or end with a player who has no value.
    const auto window = Around(s, "Total", players[2].PlayerId, 3).Value();
    EXPECT_EQ(Values(window), (std::vector<int>{40, 30, 20}));
    const auto tail = Around(s, "Total", newcomer.PlayerId, 3).Value();
    EXPECT_EQ(Values(tail), (std::vector<int>{20, 10, 0}));
    EXPECT_EQ(tail.Leaderboard[2].Position, 5);

    // Empty player id means the caller.
    EXPECT_EQ(Around(players[4].SessionTicket, "Total", "").Value().Leaderboard[0].Position, 4);
    EXPECT_EQ(Around(s, "Total", "NOSUCHPLAYER").Error().Code, BackendErrorCode::AccountNotFound);
}

TEST_P(BackendStoreStatistics, WeeklyStatisticStartsANewVersionOnMonday) {
    const auto a = Login("a");
    const std::string s = a.SessionTicket;
    ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Weekly", 4}, {"Total", 4}}).Ok());
    now += 4 * Day + 11 * 3600 + 3599;  // Sunday 23:59:59
    ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Weekly", 1}}).Ok());
    EXPECT_EQ(Top(s, "Weekly").Version, 0);
    EXPECT_EQ(Values(Top(s, "Weekly")), std::vector<int>{5});

    now += 1;  // Monday 00:00:00
    const auto fresh = Top(s, "Weekly");
    EXPECT_EQ(fresh.Version, 1);
    EXPECT_TRUE(fresh.Leaderboard.empty());
    EXPECT_EQ(Around(s, "Weekly", "").Value().Leaderboard[0].StatValue, 0);
    EXPECT_EQ(Values(Top(s, "Weekly", 0, 100, 0)), std::vector<int>{5});  // the previous week is still readable
    EXPECT_EQ(Values(Top(s, "Total")), std::vector<int>{4});              // statistics that never reset stay

    ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Weekly", 2}}).Ok());
    EXPECT_EQ(Values(Top(s, "Weekly")), std::vector<int>{2});

    // Two weeks without anyone looking count as two versions.
    now += 14 * Day;
    EXPECT_EQ(store->CurrentStatisticVersion("Weekly").Value(), 3);
    EXPECT_EQ(store->CurrentStatisticVersion("Total").Value(), 0);
}

TEST_P(BackendStoreStatistics, VersionsThatAreNotKeptAnswer1277) {
    const auto a = Login("a");
    const std::string s = a.SessionTicket;
    ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Season", 30}}).Ok());
    EXPECT_EQ(store->CloseStatisticPeriod("Season").Value(), 1);
    ASSERT_TRUE(store->UpdatePlayerStatistics(s, {{"Season", 12}}).Ok());

    const auto previous = Around(s, "Season", "", 1, 0).Value();
    EXPECT_EQ(previous.Version, 0);
    EXPECT_EQ(previous.Leaderboard[0].StatValue, 30);
    EXPECT_EQ(Around(s, "Season", "", 1, 1).Value().Leaderboard[0].StatValue, 12);

    EXPECT_EQ(store->CloseStatisticPeriod("Season").Value(), 2);
    for (int version : {0, 3, -1}) {
        const auto result = Around(s, "Season", "", 1, version);
        ASSERT_FALSE(result.Ok()) << version;
        EXPECT_EQ(result.Error().Code, 1277) << version;
        EXPECT_EQ(store->GetLeaderboard(s, {"Season", 0, 10, {}, version}).Error().Code, 1277) << version;
    }
    EXPECT_EQ(Around(s, "Season", "", 1, 1).Value().Leaderboard[0].StatValue, 12);
}

TEST_P(BackendStoreStatistics, MonthlyStatisticFollowsTheCalendarMonth) {
    const auto a = Login("a");
    ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Season", 3}}).Ok());
    now += 28 * Day + 11 * 3600 + 3599;  // 2024-01-31 23:59:59
    EXPECT_EQ(store->CurrentStatisticVersion("Season").Value(), 0);
    now += 1;
    EXPECT_EQ(store->CurrentStatisticVersion("Season").Value(), 1);
    EXPECT_EQ(store->CloseStatisticPeriod("Nope").Error().Code, BackendErrorCode::StatisticNotFound);
}

INSTANTIATE_TEST_SUITE_P(Stores, BackendStoreStatistics, testing::EveryStore, testing::StoreName);

}  // namespace
}  // namespace platform
