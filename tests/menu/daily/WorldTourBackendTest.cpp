// The world tour against the embedded backend: the day's score on the world-tour board, the season closed by
// the operator, the final rank read from the kept version and paid once; the hall of fame from title data.

#include <gtest/gtest.h>

#include "app/records/DataAssets.h"
#include "menu/daily/FakeDailyHubPort.h"
#include "menu/daily/HallOfFameRows.h"
#include "menu/daily/WorldTour.h"
#include "services/backend/BackendServiceFixture.h"

namespace vq::testing {
namespace {

/// The hub's port over the test's application hub and the real backend service.
class ServicePort : public Daily::DailyHubPort {
public:
    ServicePort(TestHub& hub, BackendService& service) : hub_(hub), service_(service) {}
    Player* Profile() override { return &hub_.Player1; }
    void SaveProfile() override { ++saves; }
    int RandomIndex(int) override { return 0; }
    // An empty answer stands for a board that has not loaded; the version comes from the hub's
    // copy, so it changes only after a refresh.
    std::optional<int> WorldTourVersion() override {
        if (!hub_.MonthlyEventLeaderBoardData) return std::nullopt;
        return hub_.MonthlyEventLeaderBoardData->Version;
    }
    void RequestSeasonResult(int version, std::function<void(const Daily::SeasonAnswer&)> answer) override {
        // The callback is copied into the lambda because the service answers later, when the test
        // settles. The four values follow the order of SeasonAnswer: rank, score, success, and
        // whether the version is no longer kept.
        service_.GetMonthlyEventResultLeaderboardPosition(version, [answer](int pos, int score, bool ok, bool old) {
            answer({pos, score, ok, old});
        });
    }
    int saves = 0;

private:
    TestHub& hub_;
    BackendService& service_;
};

class WorldTourOnTheBackend : public BackendServiceTest {
protected:
    /// The game's clock at the backend's own now (a Wednesday, January 3rd 2024, 12:00 UTC).
    FixedClock clock{Utc(2024, 1, 3, 12, 0), 0, false};
    // The port must be declared before the tour, which is built from it.
    ServicePort port{*hub, *service};
    Daily::WorldTour tour{port};

    // Both steps are needed: the request alone leaves the hub's board unchanged until Settle has
    // let the answer arrive.
    void Refresh() {
        service->RequestLeaderboard();
        Settle();
    }
};

TEST_F(WorldTourOnTheBackend, TheDaysScoreReachesTheBoardAndTheSeasonsEndPaysItsRankOnce) {
    LogIn();
    // Two rivals score 90 and 89, both above the player's later 75, which makes the player's
    // expected rank 3.
    for (int i = 0; i < 2; ++i) {
        const auto login = OtherPlayer("tour" + std::to_string(i));
        ASSERT_TRUE(store->UpdatePlayerStatistics(login.SessionTicket, {{"MonthlyEvent", 90 - i}}).Ok());
    }
    // Enough cups to open a season, which needs 60; the totals after the claim are counted from
    // these two values.
    hub->Player1.Cups = 70;
    hub->Player1.Coins = 100;
    EXPECT_EQ(tour.Check(), Daily::SeasonCheck::NoLeaderboard) << "before the board has loaded";
    Refresh();
    ASSERT_TRUE(hub->MonthlyEventLeaderBoardData);
    const int season = hub->MonthlyEventLeaderBoardData->Version;
    ASSERT_EQ(tour.Check(), Daily::SeasonCheck::Started);
    EXPECT_EQ(hub->Player1.MonthlyEventData.CurrentTableId, season);
    EXPECT_EQ(hub->Player1.MonthlyEventData.SeasonName, "Jan-24");

    ASSERT_TRUE(tour.CanPlayToday());
    // CanPlayToday goes by this date, so setting it to today is enough to use up the day's match.
    hub->Player1.MonthlyEventData.Date = platform::DateTime::UtcNow().Date();  // the match started today
    service->UpdateMontlyEventLeaderboard(75);
    Settle();
    EXPECT_FALSE(tour.CanPlayToday());
    Refresh();
    EXPECT_EQ(hub->Player1.MonthlyEventRanking, 3);
    EXPECT_EQ(tour.RankText(), "3");

    ASSERT_TRUE(store->CloseStatisticPeriod("MonthlyEvent").Ok());  // the operator ends the season
    Refresh();
    // The closed period gives the board a new version while the player's record still names the
    // old one; that difference is what Check reports as Ended.
    ASSERT_NE(hub->MonthlyEventLeaderBoardData->Version, season);
    ASSERT_EQ(tour.Check(), Daily::SeasonCheck::Ended);
    std::vector<Daily::WorldTour::ResultStep> steps;
    // The step arrives only during Settle, so the vector captured by reference has to outlive the
    // request.
    tour.RequestResult([&](Daily::WorldTour::ResultStep s) { steps.push_back(s); });
    Settle();
    ASSERT_EQ(steps, std::vector<Daily::WorldTour::ResultStep>{Daily::WorldTour::ResultStep::ShowPrize});
    ASSERT_TRUE(tour.PendingPrize());
    EXPECT_EQ(tour.PendingPrize()->Rank, 3);
    EXPECT_TRUE(tour.Claim());
    EXPECT_FALSE(tour.Claim());
    // Rank 3 pays 2000 coins and 15 cups: 100 + 2000 and 70 + 15. The refused second claim adds
    // nothing.
    EXPECT_EQ(hub->Player1.Coins, 2100);
    EXPECT_EQ(hub->Player1.Cups, 85);
    EXPECT_EQ(hub->Player1.MonthlyEventData.CurrentTableId, hub->MonthlyEventLeaderBoardData->Version);
    EXPECT_EQ(tour.Check(), Daily::SeasonCheck::Running);
    // The clock has not moved since the match, so the claim must also have cleared today's date
    // from the record.
    EXPECT_TRUE(tour.CanPlayToday()) << "the new season's board is empty and today is open again";
}

TEST_F(WorldTourOnTheBackend, TheHallOfFameShowsThePastSeasonsOfTitleData) {
    LogIn();
    service->GetHallOfFame();
    Settle();
    ASSERT_TRUE(hub->HallOfFame);
    auto rows = Daily::HallRows(*hub->HallOfFame, 3, DataAssets::CharacterCount);
    // Fatal checks guard the indexing below, which an empty list would make invalid.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].Season, "Season 2");
    ASSERT_FALSE(rows[0].Players.empty());
    EXPECT_FALSE(rows[0].Players[0].Name.empty());
}

}  // namespace
}  // namespace vq::testing
