// Two stores on one database stand in for two server processes: their calls run at the same moment on two
// threads, and the rules must hold as they do for one store.

#include <gtest/gtest.h>

#include <functional>
#include <latch>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "BackendTestSupport.h"

namespace platform {
namespace {

using testing::Day;

// Gives each test a second store beside the one from the base fixture, and a way to run one piece
// of work on both at the same time.
class BackendStoreConcurrency : public testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one still runs and
        // must check before it opens a second store.
        if (!IsSkipped()) other = Open();
    }

    /// Runs `work(0)` on this test's store and `work(1)` on the other one, both at once; answers when both
    /// are done.
    void Together(const std::function<void(BackendStore&, int)>& work) {
        // Neither thread passes the latch until both have reached it. Without it the calling
        // thread could finish much of its work while the new thread is still being started, and
        // the calls would hardly overlap.
        std::latch start(2);
        std::thread second([&] {
            start.arrive_and_wait();
            work(*other, 1);
        });
        start.arrive_and_wait();
        work(*store, 0);
        // The join also makes what the second thread wrote visible here, so tests may read their
        // captured arrays without a lock as soon as this returns.
        second.join();
    }

    // Takes the store as a parameter so that the ticket can be made through either one. Code and
    // side travel as JSON text inside the request, and the result is returned unopened for the
    // caller to check.
    BackendResult<CreateMatchmakingTicketResult> Ticket(BackendStore& s, const LoginResult& who,
                                                        const std::string& code, int side) {
        return s.CreateMatchmakingTicket(who.EntityToken.EntityToken,
                                         {{who.EntityToken.Entity, nlohmann::json{{"code", code}, {"side", side}}.dump()},
                                          3599,
                                          "Pairs"});
    }
    // Reads through the first store even when the ticket was made through the other one, so a
    // status seen here has crossed between the two.
    MatchmakingTicketResult Read(const LoginResult& who, const std::string& ticket) {
        return store->GetMatchmakingTicket(who.EntityToken.EntityToken, ticket, "Pairs").Value();
    }

    std::shared_ptr<BackendStore> other;
};

TEST_P(BackendStoreConcurrency, ANameTakenOnBothAtOnceGoesToOnePlayer) {
    constexpr int Names = 25;
    // All logins happen before the race and on the first store, so the threads compete only for
    // the names, and the second store has to accept session tickets it did not issue.
    std::vector<LoginResult> players[2];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < Names; ++i) players[side].push_back(Login("p" + std::to_string(side) + "-" + std::to_string(i)));
    // One vector for each side: a thread appends only to its own, so no lock is needed.
    std::vector<int> codes[2];
    Together([&](BackendStore& s, int side) {
        for (int i = 0; i < Names; ++i) {
            const auto result = s.UpdateDisplayName(players[side][i].SessionTicket, "Name " + std::to_string(i));
            // 0 stands for success here; a failure keeps its error code so that the reason can be
            // checked after the threads are done.
            codes[side].push_back(result.Ok() ? 0 : result.Error().Code);
        }
    });
    for (int i = 0; i < Names; ++i) {
        SCOPED_TRACE("Name " + std::to_string(i));
        // One player has the name; the other was told it is taken, not that the backend failed.
        EXPECT_EQ((codes[0][i] == 0) + (codes[1][i] == 0), 1);
        for (int side = 0; side < 2; ++side) {
            if (codes[side][i] != 0) {
                EXPECT_EQ(codes[side][i], BackendErrorCode::NameNotAvailable);
            }
        }
        // This relies on the check above that exactly one side got 0: if side 0 did not win, side
        // 1 did.
        const int winner = codes[0][i] == 0 ? 0 : 1;
        EXPECT_EQ(store->GetPlayerProfile(players[0][0].SessionTicket, players[winner][i].PlayerId, {true, false, false})
                          .Value()
                          .DisplayName,
                  "Name " + std::to_string(i));
    }
}

TEST_P(BackendStoreConcurrency, AFirstLoginOnBothAtOnceMakesOneAccount) {
    // Each thread fills its own row. Both sides use the same device names, so equal ids in a
    // column mean that the two first logins ended in one account.
    std::string ids[2][20];
    Together([&](BackendStore& s, int side) {
        for (int i = 0; i < 20; ++i) ids[side][i] = Login(s, "device-" + std::to_string(i)).PlayerId;
    });
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ids[0][i], ids[1][i]) << "device " << i;
}

TEST_P(BackendStoreConcurrency, SumsPostedOnBothAtOnceAllCount) {
    const auto a = Login("a");
    const auto b = Login(*other, "b");
    constexpr int Posts = 60;
    Together([&](BackendStore& s, int side) {
        for (int i = 0; i < Posts; ++i) {
            // Both servers post for player a; each also posts its own player's total.
            EXPECT_TRUE(s.UpdatePlayerStatistics(a.SessionTicket, {{"Weekly", 1}}).Ok());
            EXPECT_TRUE(s.UpdatePlayerStatistics((side ? b : a).SessionTicket, {{"Total", i}}).Ok());
        }
    });
    const auto weekly = store->GetLeaderboard(a.SessionTicket, {"Weekly", 0, 10, {}, {}}).Value();
    ASSERT_EQ(weekly.Leaderboard.size(), 1u);
    // Two threads post 1 sixty times each, so the sum must be 120. An update lost between the two
    // stores would leave it lower.
    EXPECT_EQ(weekly.Leaderboard[0].StatValue, 2 * Posts);
    const auto total = other->GetLeaderboard(b.SessionTicket, {"Total", 0, 10, {}, {}}).Value();
    ASSERT_EQ(total.Leaderboard.size(), 2u);
    // Each player's posts rise from 0 to 59 on a single thread, so 59 must remain, not the sum
    // 1770. Both players therefore tie at 59 and still get the separate positions 0 and 1.
    EXPECT_EQ(total.Leaderboard[0].StatValue, Posts - 1);
    EXPECT_EQ(total.Leaderboard[0].Position, 0);
    EXPECT_EQ(total.Leaderboard[1].Position, 1);
}

TEST_P(BackendStoreConcurrency, AMonthThatEndsIsCountedOnceByBoth) {
    const auto a = Login("a");
    for (int month = 1; month <= 6; ++month) {
        SCOPED_TRACE("month " + std::to_string(month));
        ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Season", month}}).Ok());
        // The clock moves before the threads start, so the first calls of both sides race to close
        // the old month.
        now += 31 * Day;  // from 2024-01-03 on, every step lands in the next calendar month
        std::vector<int> seen[2];
        Together([&](BackendStore& s, int side) {
            for (int i = 0; i < 5; ++i) {
                const auto board = s.GetLeaderboardAroundPlayer(a.SessionTicket, {"Season", "", 1, {}, {}});
                // A failed read is recorded as -1, which is never a valid month here and so fails
                // the comparison below.
                seen[side].push_back(board.Ok() ? board.Value().Version : -1);
                EXPECT_TRUE(s.UpdatePlayerStatistics(a.SessionTicket, {{"Season", 1}}).Ok());
            }
        });
        // Five reads on each side must all show the version raised by exactly one. If both stores
        // had closed the month, the version would run ahead of the loop counter.
        for (int side = 0; side < 2; ++side) EXPECT_EQ(seen[side], std::vector<int>(5, month));
        EXPECT_EQ(other->CurrentStatisticVersion("Season").Value(), month);
        // The month that ended is kept with its value; the one before it is gone.
        const auto previous = store->GetLeaderboardAroundPlayer(a.SessionTicket, {"Season", "", 1, {}, month - 1});
        ASSERT_TRUE(previous.Ok());
        // Version 0 holds only the single post of 1. Each later version holds ten posts of 1 from
        // the threads plus the post that opens the next round: for month 2, version 1 has 10 + 2 =
        // 12.
        EXPECT_EQ(previous.Value().Leaderboard[0].StatValue, month == 1 ? 1 : 10 + month);
        // The current version has only the posts of the two threads so far, 2 * 5 = 10.
        EXPECT_EQ(store->GetLeaderboard(a.SessionTicket, {"Season", 0, 10, {}, month}).Value().Leaderboard[0].StatValue,
                  10);
        // Only the current version and the one before it can be read. In month 3 version 1 is
        // gone; in month 1 the number is -1, which gives the same error.
        EXPECT_EQ(other->GetLeaderboard(a.SessionTicket, {"Season", 0, 10, {}, month - 2}).Error().Code, 1277);
    }
}

TEST_P(BackendStoreConcurrency, AWaitingTicketIsMatchedWithOneOfTwoJoinersOnly) {
    const auto host = Login("host");
    const LoginResult joiners[2] = {Login("joiner-0"), Login(*other, "joiner-1")};
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string code = "CODE" + std::to_string(round);
        const std::string hostTicket = Ticket(*store, host, code, 0).Value().TicketId;
        std::string tickets[2];
        // Both joiners take side 1, so they fit the host but not each other, and the one who comes
        // too late has to wait.
        Together([&](BackendStore& s, int side) { tickets[side] = Ticket(s, joiners[side], code, 1).Value().TicketId; });
        const auto h = Read(host, hostTicket);
        ASSERT_EQ(h.Status, "Matched");
        int matched = 0;
        for (int side = 0; side < 2; ++side) {
            const auto t = Read(joiners[side], tickets[side]);
            if (t.Status == "Matched") {
                ++matched;
                EXPECT_EQ(t.MatchId, h.MatchId);
            } else {
                EXPECT_EQ(t.Status, "WaitingForMatch");
            }
        }
        EXPECT_EQ(matched, 1);
        // Exactly two members shows that the second joiner was not added to a match that was
        // already made.
        const auto match = other->GetMatch(host.EntityToken.EntityToken, h.MatchId, "Pairs", true).Value();
        EXPECT_EQ(match.Members.size(), 2u);
        // The joiner left over still has a waiting ticket, which is cleared before the next round.
        // The cancel must also succeed for the joiner who was matched.
        for (const auto& j : joiners)
            ASSERT_TRUE(store->CancelAllMatchmakingTickets(j.EntityToken.EntityToken, j.EntityToken.Entity, "Pairs").Ok());
    }
}

// Here no ticket is waiting beforehand. If each store looked for a partner before either ticket
// was stored, both would stay waiting, so looking and storing must act as one step across the two
// stores.
TEST_P(BackendStoreConcurrency, TwoTicketsMadeAtOnceFindEachOther) {
    const LoginResult players[2] = {Login("host"), Login(*other, "guest")};
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string code = "PAIR" + std::to_string(round);
        std::string tickets[2];
        Together([&](BackendStore& s, int side) { tickets[side] = Ticket(s, players[side], code, side).Value().TicketId; });
        const auto first = Read(players[0], tickets[0]);
        const auto second = Read(players[1], tickets[1]);
        EXPECT_EQ(first.Status, "Matched");
        EXPECT_EQ(second.Status, "Matched");
        EXPECT_EQ(first.MatchId, second.MatchId);
    }
}

// Runs every test above once for each kind of store in the list.
INSTANTIATE_TEST_SUITE_P(Stores, BackendStoreConcurrency, testing::EveryStore, testing::StoreName);

}  // namespace
}  // namespace platform
