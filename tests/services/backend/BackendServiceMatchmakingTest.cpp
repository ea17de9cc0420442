/*
 * Checks how two friends find each other by a shared code, with the service as one side and direct
 * store calls as the other. Creating or joining a match makes a ticket; a poll then reads its
 * state as frames run until it is matched or has ended, and a matched answer leads to reading the
 * match and raising the start event. After that the opponent is picked from the match members by
 * side id. Frames drive the poll and the harness delays, while ticket age follows the fixture's
 * own clock, so the tests move the two separately.
 */
#include "BackendServiceFixture.h"

#include <map>

#include <nlohmann/json.hpp>

#include "app/records/RecordsJson.h"
#include "services/backend/MatchmakingAttributes.h"

namespace vq {
namespace {

using namespace std::chrono_literals;
using testing::BackendServiceTest;
namespace Op = platform::BackendOperation;
namespace Status = platform::TicketStatus;

/// The friend queue with the wrapper on one side and, on the other, a friend who works straight on the store.
class BackendServiceMatchmaking : public BackendServiceTest {
protected:
    // These values differ from the ones the friend's ticket carries, so a mix-up of the two sides
    // shows. They reappear in the exact text the friend reads back, so a change here has to be
    // made there too.
    BackendServiceMatchmaking() {
        Player& p = hub->Player1;
        p.Name = "Ada";
        p.Cups = 120;
        p.CharacterId = 5;
        p.Country = "FR";
        p.SelectedBallId = 27;
        service->TicketCreated.Add([this](const std::string& code) { codes.push_back(code); });
        service->MatchStarted.Add([this] { ++started; });
    }

    struct Friend {
        platform::LoginResult login;
        const std::string& token() const { return login.EntityToken.EntityToken; }
        platform::EntityKey entity() const { return login.EntityToken.Entity; }
    };

    Friend MakeFriend(const std::string& device) { return {OtherPlayer(device)}; }

    /// The friend's ticket with the code and side id; answers its id.
    std::string FriendTicket(const Friend& f, const std::string& code, int id, const std::string& name = "Bo") {
        // The id names the side: 0 is the host and 1 the joiner. Character 9, country DE and ball
        // 3 are what the service must later read as its opponent.
        const MatchmakingAttributes attributes{code, name, 300, id, 9, "DE", 3};
        auto created = store->CreateMatchmakingTicket(
            f.token(), {{f.entity(), attributes.ToJson()}, BackendService::TicketGiveUpSeconds, BackendService::FriendMatchQueue});
        EXPECT_TRUE(created.Ok()) << (created.Ok() ? "" : created.Error().Report);
        return created.Ok() ? created.Value().TicketId : std::string();
    }
    platform::MatchmakingTicketResult Ticket(const Friend& f, const std::string& ticketId) {
        // Reads through the store and not through the service's client, so it neither adds to the
        // poll count nor falls under the harness's delays and failures.
        return store->GetMatchmakingTicket(f.token(), ticketId, BackendService::FriendMatchQueue).Value();
    }
    bool Polling() const { return service->pollTicketRoutine.running(); }
    int Polls() { return Harness().Calls(Op::GetMatchmakingTicket); }

    std::vector<std::string> codes;
    int started = 0;
};

TEST_F(BackendServiceMatchmaking, CodesAreSixLettersOfRedGreenAndBlue) {
    // Not logged in: every ticket request fails, but the code is made first.
    auto sixOfRGB = [](const std::string& code) {
        return code.size() == 6 && code.find_first_not_of("RGB") == std::string::npos;
    };
    std::map<char, int> letters;
    for (int i = 0; i < 200; ++i) {
        service->CreateMatch();
        ASSERT_TRUE(sixOfRGB(service->matchPassword)) << service->matchPassword;
        for (char c : service->matchPassword) ++letters[c];
    }
    // 1200 uniform draws of three letters: each lies far inside 300..500.
    for (char c : std::string("RGB")) {
        // The mean is 400 per letter and the standard deviation about 16, the root of 1200 * 1/3 *
        // 2/3, so the bounds lie some six deviations away and a chance failure is very unlikely.
        EXPECT_GT(letters[c], 300) << c;
        EXPECT_LT(letters[c], 500) << c;
    }
}

/// The wrapper plays the host (true) or the joiner (false).
class FriendsMeetByCode : public BackendServiceMatchmaking, public ::testing::WithParamInterface<bool> {};

TEST_P(FriendsMeetByCode, BothTicketsMatchAndTheMatchNamesBothSides) {
    const bool serviceHosts = GetParam();
    LogIn();
    const Friend bo = MakeFriend("bo");
    const Friend stranger = MakeFriend("stranger");

    std::string code = "GBRRGB", friendTicket;
    if (serviceHosts) {
        service->CreateMatch();
        ASSERT_TRUE(Until([&] { return !codes.empty(); }));
        code = service->matchPassword;
        EXPECT_EQ(codes, std::vector<std::string>{code});
    } else {
        friendTicket = FriendTicket(bo, code, 0);
        service->JoinMatch(code);
        ASSERT_TRUE(Until([&] { return !codes.empty(); }));
        EXPECT_EQ(codes, std::vector<std::string>{service->matchPassword});  // the last code made here: none
    }
    EXPECT_EQ(service->TicketId.size(), 32u);
    EXPECT_TRUE(Polling());

    // A third player with another code is not taken.
    const std::string otherCode = code == "RRRRRR" ? "GGGGGG" : "RRRRRR";
    // The stranger takes the side opposite to the service, so the code is the only thing that
    // keeps the two apart. The other code is picked after the real one is known, because a drawn
    // code could itself be RRRRRR.
    const std::string strangerTicket = FriendTicket(stranger, otherCode, serviceHosts ? 1 : 0, "Stranger");
    // When the service hosts, the friend comes after the stranger, so a queue that took the first
    // opposite side would choose wrongly.
    if (serviceHosts) friendTicket = FriendTicket(bo, code, 1);

    ASSERT_TRUE(Until([&] { return started > 0; }));
    EXPECT_FALSE(Polling());
    EXPECT_EQ(Ticket(stranger, strangerTicket).Status, Status::WaitingForMatch);
    const auto seenByFriend = Ticket(bo, friendTicket);
    ASSERT_EQ(seenByFriend.Status, Status::Matched);
    EXPECT_EQ(service->matchDetails.MatchId, seenByFriend.MatchId);
    ASSERT_EQ(service->matchDetails.Members.size(), 2u);

    ASSERT_TRUE(service->ReadOpponent(serviceHosts));
    EXPECT_EQ(service->Opponent.displayName, "Bo");
    EXPECT_EQ(service->Opponent.password, code);
    EXPECT_EQ(service->Opponent.id, serviceHosts ? 1 : 0);
    EXPECT_EQ(service->Opponent.characterId, 9);
    EXPECT_EQ(service->Opponent.country, "DE");
    EXPECT_EQ(service->Opponent.ballId, 3);

    // The friend reads this side's attributes, written member by member in their fixed order.
    const auto match = store->GetMatch(bo.token(), seenByFriend.MatchId, BackendService::FriendMatchQueue, true).Value();
    std::string own;
    for (const auto& m : match.Members)
        if (m.Entity.Id == BackendService::EntityId) own = m.Attributes;
    // Compares the whole text, so a changed member order or number format fails as well. If no
    // member has the service's entity id, own stays empty and the check fails.
    EXPECT_EQ(own, R"({"password":")" + code + R"(","displayName":"Ada","cups":120,"id":)" +
                       (serviceHosts ? "0" : "1") + R"(,"characterId":5,"country":"FR","ballId":27})");
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty());
}

INSTANTIATE_TEST_SUITE_P(Sides, FriendsMeetByCode, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ServiceHosts" : "ServiceJoins"; });

TEST_F(BackendServiceMatchmaking, AWrongCodeIsNeverMatchedAndGivingUpEndsThePoll) {
    LogIn();
    const Friend bo = MakeFriend("bo");
    const std::string hostTicket = FriendTicket(bo, "RRRRRR", 0);
    // Slow answers: the reads still go out every 7 s without waiting for them.
    Harness().DelayCalls({Op::GetMatchmakingTicket, 0}, 10s);
    service->JoinMatch("RRRRRG");
    eng.RunFor(15.0);
    EXPECT_EQ(Polls(), 3);  // at 0, 7 and 14 s

    // The friend screen's give-up after 30 s.
    eng.RunFor(15.0);
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(Polling());
    service->CloseAllTickets();
    // Cancelling does not stop the poll at once: it ends when a later read reports the cancelled
    // ticket, and that answer is itself 10 s late here.
    ASSERT_TRUE(Until([&] { return !Polling(); }));
    const int polls = Polls();
    eng.RunFor(30.0);
    EXPECT_EQ(Polls(), polls);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Ticket(bo, hostTicket).Status, Status::WaitingForMatch);
}

TEST_F(BackendServiceMatchmaking, ACancelledHostIsNotMatchedByALateFriend) {
    LogIn();
    const Friend bo = MakeFriend("bo");
    service->CreateMatch();
    ASSERT_TRUE(Until([&] { return !codes.empty(); }));
    service->CloseAllTickets();
    ASSERT_TRUE(Until([&] { return !Polling(); }));
    // The code is still the one of the cancelled match, so the late friend has the right code and
    // only the cancellation prevents a match.
    const std::string late = FriendTicket(bo, service->matchPassword, 1);
    eng.RunFor(20.0);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Ticket(bo, late).Status, Status::WaitingForMatch);
}

TEST_F(BackendServiceMatchmaking, TheHostsTicketGivesUpAfter3599Seconds) {
    LogIn();
    service->CreateMatch();
    ASSERT_TRUE(Until([&] { return !codes.empty(); }));
    // Only the backend clock jumps; running frames does not age the ticket. The 8 s of frames
    // exceed the 7 s between reads, so at least one read sees the age of 3598 before the last
    // second is added.
    now += 3598;
    eng.RunFor(8.0);
    EXPECT_TRUE(Polling());
    now += 1;
    ASSERT_TRUE(Until([&] { return !Polling(); }));
    EXPECT_EQ(started, 0);
}

TEST_F(BackendServiceMatchmaking, ANewTicketReplacesTheOldOneAndItsPollIsLeftAlone) {
    LogIn();
    const Friend bo = MakeFriend("bo");
    // The second ticket's answer comes late, and every state read takes 3 s: the first ticket's poll reads
    // "Canceled" for it after the second ticket's poll has begun.
    Harness().DelayCalls({Op::CreateMatchmakingTicket, 2}, 8s);
    Harness().DelayCalls({Op::GetMatchmakingTicket, 0}, 3s);
    service->CreateMatch();
    ASSERT_TRUE(Until([&] { return codes.size() == 1; }));
    const std::string firstTicket = service->TicketId;
    // Counted from the first ticket, the second request goes out at about 1 s and is answered at 9
    // s. The old poll's read of 7 s is answered at 10 s, so the 2 s run further down, to 11 s,
    // takes it in while the new poll is active.
    eng.RunFor(1.0);
    service->CreateMatch();
    ASSERT_TRUE(Until([&] { return codes.size() == 2; }));
    EXPECT_NE(service->TicketId, firstTicket);
    EXPECT_EQ(codes[1], service->matchPassword);
    eng.RunFor(2.0);  // the first ticket's "Canceled" has arrived
    EXPECT_TRUE(Polling());

    FriendTicket(bo, service->matchPassword, 1);
    ASSERT_TRUE(Until([&] { return started > 0; }));
    EXPECT_TRUE(service->ReadOpponent(true));
    EXPECT_EQ(service->Opponent.password, codes[1]);
}

TEST_F(BackendServiceMatchmaking, AMatchedAnswerStillOnItsWayReadsTheMatchAgain) {
    LogIn();
    const Friend bo = MakeFriend("bo");
    Harness().DelayCalls({Op::GetMatchmakingTicket, 0}, 10s);
    service->CreateMatch();
    ASSERT_TRUE(Until([&] { return !codes.empty(); }));
    FriendTicket(bo, service->matchPassword, 1);
    // The reads of 7 s and 14 s both find the match; the first answer stops the poll, the second still counts.
    eng.RunFor(30.0);
    // Reads go out at 0, 7 and 14 s and are answered at 10, 17 and 24 s. The answer at 17 s stops
    // the poll before a read at 21 s, but the one at 24 s still reads the match and raises the
    // event again, so a listener has to cope with two starts for one match.
    EXPECT_EQ(Polls(), 3);
    EXPECT_EQ(Harness().Calls(Op::GetMatch), 2);
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(Polling());
}

// The first call of the operation fails. The flags tell how far the flow still gets: whether the
// ticket id and its event appear, and whether the match is read and started.
struct FailureCase {
    const char* operation;
    bool ticketCreated;
    bool matchStarted;
};

class MatchmakingFailures : public BackendServiceMatchmaking, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(MatchmakingFailures, AreLoggedAndChangeNothingElse) {
    const FailureCase& c = GetParam();
    LogIn();
    const Friend bo = MakeFriend("bo");
    Harness().FailCalls({c.operation, 1}, {1010, "ServiceUnavailable", "No network.", "the report"});
    service->CreateMatch();
    eng.RunFor(1.0);
    // The code is made before the ticket is requested, so it is there even when the creation
    // fails; the friend's ticket then just waits alone.
    FriendTicket(bo, service->matchPassword, 1);
    eng.RunFor(20.0);
    // Called in all cases so that the cancel operation has a call to fail. By then its match has
    // already started and the poll has ended, so the failure is only logged.
    service->CloseAllTickets();
    eng.RunFor(1.0);

    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"the report"});
    EXPECT_EQ(codes.size(), c.ticketCreated ? 1u : 0u);
    EXPECT_EQ(started > 0, c.matchStarted);
    EXPECT_EQ(service->TicketId.empty(), !c.ticketCreated);
    EXPECT_EQ(service->matchDetails.MatchId.empty(), !c.matchStarted);
    EXPECT_FALSE(Polling());
}

INSTANTIATE_TEST_SUITE_P(Operations, MatchmakingFailures,
                         ::testing::Values(FailureCase{Op::CreateMatchmakingTicket, false, false},
                                           // the poll goes on and its next read finds the match
                                           FailureCase{Op::GetMatchmakingTicket, true, true},
                                           FailureCase{Op::GetMatch, true, false},
                                           FailureCase{Op::CancelAllMatchmakingTickets, true, true}),
                         [](const auto& info) { return std::string(info.param.operation); });

std::string Member(int id, const std::string& name, int characterId = 0) {
    return RecordsJson::OpponentToJson(vq::Opponent("RGBRGB", name, 10, id, characterId, "US", 1));
}

struct OpponentCase {
    const char* what;
    std::vector<std::string> members;
    bool isHost;
    bool found;
    Text name;  ///< the name of the opponent kept
};

TEST_F(BackendServiceMatchmaking, TheOpponentIsTheFirstMemberOfTheOtherSide) {
    // The side comes from the id in the attributes, whatever the member order. Text that is not
    // JSON, characters 14 and -1, and an id given as a string all make a member unreadable. The
    // case that keeps "b" shows that a record can be left behind although nothing was found, so
    // callers must heed the returned flag.
    const std::vector<OpponentCase> cases = {
        {"host, other side second", {Member(0, "me"), Member(1, "them")}, true, true, "them"},
        {"host, other side first", {Member(1, "them"), Member(0, "me")}, true, true, "them"},
        {"joiner", {Member(0, "them"), Member(1, "me")}, false, true, "them"},
        {"first of two on the other side", {Member(1, "first"), Member(1, "second")}, true, true, "first"},
        {"no member of the other side: the last read stays", {Member(0, "a"), Member(0, "b")}, true, false, "b"},
        {"unreadable members are passed over",
         {"not json", "", Member(1, "bad character", 14), R"({"id":"1"})", Member(1, "them")}, true, true, "them"},
        {"nothing readable leaves an empty record", {"[]", Member(0, "bad", -1)}, false, false, std::nullopt},
        {"no members", {}, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The leftover opponent has id 1 and would pass for a joiner, so the cases that expect no
        // name prove that the record is emptied before the members are read.
        service->Opponent = vq::Opponent("OLDOLD", "old", 1, 1, 1, "XX", 1);
        service->matchDetails.Members.clear();
        // The members share one entity key, so only their attributes can tell them apart.
        for (const auto& attributes : c.members) service->matchDetails.Members.push_back({{"e", "title_player_account"}, attributes});
        EXPECT_EQ(service->ReadOpponent(c.isHost), c.found);
        EXPECT_EQ(service->Opponent.displayName, c.name);
    }
}

}  // namespace
}  // namespace vq
