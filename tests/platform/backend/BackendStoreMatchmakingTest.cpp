/*
 * Checks how players are paired through the "Pairs" queue, once for every kind of store. A player
 * logs in, hands in a ticket whose attributes are JSON text, and reads its status; two tickets
 * with equal codes and different sides become one match, which its members can then fetch. The
 * pairing happens when the second ticket is made, so the earlier one has to be read again to see
 * it. The other cases cover tickets that must keep waiting, run out, are replaced or cancelled,
 * belong to somebody else, or are refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BackendTestSupport.h"

namespace platform {
namespace {


class BackendStoreMatchmaking : public testing::StoreTest {
protected:
    // Passes the attributes on exactly as written and returns the result unopened, so a test can
    // send text that the other helper would never build.
    BackendResult<CreateMatchmakingTicketResult> Raw(const LoginResult& who, const std::string& attributes,
                                                     int giveUp = 3599) {
        return store->CreateMatchmakingTicket(who.EntityToken.EntityToken,
                                              {{who.EntityToken.Entity, attributes}, giveUp, "Pairs"});
    }
    // Adds the player's id as a name, which lets a test tell from a match whose attributes it is
    // looking at. It is meant for tickets that should be accepted, since it takes the value
    // without checking.
    std::string Ticket(const LoginResult& who, const std::string& code, int side) {
        return Raw(who, nlohmann::json{{"code", code}, {"side", side}, {"name", who.PlayerId}}.dump()).Value().TicketId;
    }
    // Asks with the player's own entity token, because a ticket can be read only by its owner.
    MatchmakingTicketResult Read(const LoginResult& who, const std::string& ticket) {
        return store->GetMatchmakingTicket(who.EntityToken.EntityToken, ticket, "Pairs").Value();
    }
};

TEST_P(BackendStoreMatchmaking, TwoTicketsWithTheSameCodeAndDifferentSidesAreMatched) {
    const auto host = Login("host");
    const auto guest = Login("guest");
    const std::string hostTicket = Ticket(host, "RGBRGB", 0);
    EXPECT_EQ(Read(host, hostTicket).Status, "WaitingForMatch");
    EXPECT_TRUE(Read(host, hostTicket).MatchId.empty());

    const std::string guestTicket = Ticket(guest, "RGBRGB", 1);
    const auto h = Read(host, hostTicket);
    const auto g = Read(guest, guestTicket);
    EXPECT_EQ(h.Status, "Matched");
    EXPECT_EQ(g.Status, "Matched");
    EXPECT_EQ(h.MatchId, g.MatchId);
    EXPECT_EQ(h.MatchId.size(), 32u);

    const auto match = store->GetMatch(guest.EntityToken.EntityToken, h.MatchId, "Pairs", true).Value();
    ASSERT_EQ(match.Members.size(), 2u);
    // The host's ticket was made first and its player is listed first, although the match is
    // fetched by the guest.
    EXPECT_EQ(match.Members[0].Entity.Id, host.PlayerId);
    EXPECT_EQ(match.Members[0].Entity.Type, "title_player_account");
    EXPECT_EQ(nlohmann::json::parse(match.Members[0].Attributes)["side"], 0);
    EXPECT_EQ(match.Members[1].Entity.Id, guest.PlayerId);
    EXPECT_EQ(nlohmann::json::parse(match.Members[1].Attributes)["name"], guest.PlayerId);

    // With the last argument false the members are still listed, but without their attributes.
    const auto bare = store->GetMatch(host.EntityToken.EntityToken, h.MatchId, "Pairs", false).Value();
    EXPECT_TRUE(bare.Members[0].Attributes.empty());
}

TEST_P(BackendStoreMatchmaking, TicketsThatDoNotFitWait) {
    struct Case {
        const char* name;
        std::string first, second;
    };
    // Each pair misses by one thing. Two tickets without a side do not count as different, and the
    // text "1" is not the same code as the number 1 even though the sides differ.
    const Case cases[] = {
            {"other code", R"({"code":"RRRRRR","side":0})", R"({"code":"GGGGGG","side":1})"},
            {"same side", R"({"code":"RRRRRR","side":0})", R"({"code":"RRRRRR","side":0})"},
            {"no side", R"({"code":"RRRRRR"})", R"({"code":"RRRRRR"})"},
            {"code of another type", R"({"code":"1","side":0})", R"({"code":1,"side":1})"},
    };
    // Raised only after the second login, so both players of a case share a number and each case
    // gets new players.
    int n = 0;
    for (const auto& c : cases) {
        const auto a = Login("a" + std::to_string(n));
        const auto b = Login("b" + std::to_string(n++));
        const std::string first = Raw(a, c.first).Value().TicketId;
        const std::string second = Raw(b, c.second).Value().TicketId;
        EXPECT_EQ(Read(a, first).Status, "WaitingForMatch") << c.name;
        EXPECT_EQ(Read(b, second).Status, "WaitingForMatch") << c.name;
        // Several cases use the code RRRRRR, so a ticket left waiting could meet one from a later
        // case.
        store->CancelAllMatchmakingTickets(a.EntityToken.EntityToken, a.EntityToken.Entity, "Pairs");
        store->CancelAllMatchmakingTickets(b.EntityToken.EntityToken, b.EntityToken.Entity, "Pairs");
    }
}

TEST_P(BackendStoreMatchmaking, TicketsGiveUpOrAreCancelled) {
    const auto a = Login("a");
    const auto b = Login("b");
    const std::string t = Ticket(a, "RRRGGG", 0);
    // The ticket gives up after 3599 seconds. At 3598 it still waits; one second later the limit
    // is reached exactly and it counts as cancelled.
    now += 3598;
    EXPECT_EQ(Read(a, t).Status, "WaitingForMatch");
    now += 1;
    EXPECT_EQ(Read(a, t).Status, "Canceled");
    // A ticket that gave up is never matched afterwards.
    const std::string late = Ticket(b, "RRRGGG", 1);
    EXPECT_EQ(Read(b, late).Status, "WaitingForMatch");

    ASSERT_TRUE(store->CancelAllMatchmakingTickets(b.EntityToken.EntityToken, b.EntityToken.Entity, "Pairs").Ok());
    EXPECT_EQ(Read(b, late).Status, "Canceled");
    // Code and side would fit b's ticket, so this one waits only because that ticket was
    // cancelled.
    const std::string after = Ticket(a, "RRRGGG", 0);
    EXPECT_EQ(Read(a, after).Status, "WaitingForMatch");
}

TEST_P(BackendStoreMatchmaking, ANewTicketReplacesTheWaitingOne) {
    const auto a = Login("a");
    const auto b = Login("b");
    const std::string old = Ticket(a, "RRRRRR", 0);
    const std::string fresh = Ticket(a, "BBBBBB", 0);
    EXPECT_EQ(Read(a, old).Status, "Canceled");
    // This would fit the replaced ticket, with the same code and the other side. The old ticket
    // must stay cancelled and not be matched after all.
    Ticket(b, "RRRRRR", 1);
    EXPECT_EQ(Read(a, old).Status, "Canceled");
    EXPECT_EQ(Read(a, fresh).Status, "WaitingForMatch");
}

TEST_P(BackendStoreMatchmaking, PlayersReachOnlyTheirOwnTicketsAndMatches) {
    const auto a = Login("a");
    const auto b = Login("b");
    const auto stranger = Login("stranger");
    const std::string ta = Ticket(a, "GGGBBB", 0);
    Ticket(b, "GGGBBB", 1);
    // Read only after b's ticket exists; before that the match id would be empty.
    const std::string matchId = Read(a, ta).MatchId;

    // Somebody else's ticket is answered as not found, the same as the match below, and not as a
    // denied access.
    EXPECT_EQ(store->GetMatchmakingTicket(stranger.EntityToken.EntityToken, ta, "Pairs").Error().Code,
              BackendErrorCode::TicketNotFound);
    EXPECT_EQ(store->GetMatch(stranger.EntityToken.EntityToken, matchId, "Pairs", true).Error().Code,
              BackendErrorCode::MatchNotFound);
    // The player belongs to this match, but it is found only under the queue it was made in.
    EXPECT_EQ(store->GetMatch(a.EntityToken.EntityToken, matchId, "Other", true).Error().Code,
              BackendErrorCode::MatchNotFound);
    // Tickets and cancels are only for the caller's own entity; the session ticket is not an entity token.
    EXPECT_EQ(store->CreateMatchmakingTicket(stranger.EntityToken.EntityToken,
                                             {{a.EntityToken.Entity, R"({"code":"X","side":0})"}, 60, "Pairs"})
                      .Error()
                      .Code,
              BackendErrorCode::AccessDenied);
    EXPECT_EQ(store->CancelAllMatchmakingTickets(stranger.EntityToken.EntityToken, a.EntityToken.Entity, "Pairs")
                      .Error()
                      .Code,
              BackendErrorCode::AccessDenied);
    EXPECT_EQ(store->GetMatchmakingTicket(a.SessionTicket, ta, "Pairs").Error().Code, BackendErrorCode::NotLoggedIn);
}

TEST_P(BackendStoreMatchmaking, RefusedTickets) {
    const auto a = Login("a");
    // The token is valid in every case, so a refusal comes from the request itself.
    const std::string token = a.EntityToken.EntityToken;
    struct Case {
        const char* name;
        CreateMatchmakingTicketRequest request;
        int code;
    };
    // Each request is wrong in one respect. A missing side is not one of them, as such tickets are
    // accepted and simply wait. The give-up times 0 and 3601 lie outside the accepted range, and
    // the huge attributes come to 9011 characters: 9000 for the code and 11 around it. In the last
    // case the id is the player's own and only the type is wrong, which still denies access.
    const Case cases[] = {
            {"unknown queue", {{a.EntityToken.Entity, R"({"code":"R"})"}, 60, "Nope"}, BackendErrorCode::QueueNotFound},
            {"give-up of 0", {{a.EntityToken.Entity, R"({"code":"R"})"}, 0, "Pairs"}, BackendErrorCode::InvalidRequest},
            {"give-up too long",
             {{a.EntityToken.Entity, R"({"code":"R"})"}, 3601, "Pairs"},
             BackendErrorCode::InvalidRequest},
            {"attributes not JSON", {{a.EntityToken.Entity, "{code"}, 60, "Pairs"}, BackendErrorCode::InvalidRequest},
            {"attributes not an object",
             {{a.EntityToken.Entity, "[1]"}, 60, "Pairs"},
             BackendErrorCode::InvalidRequest},
            {"no code", {{a.EntityToken.Entity, R"({"side":0})"}, 60, "Pairs"}, BackendErrorCode::InvalidRequest},
            {"huge attributes",
             {{a.EntityToken.Entity, "{\"code\":\"" + std::string(9000, 'R') + "\"}"}, 60, "Pairs"},
             BackendErrorCode::InvalidRequest},
            {"wrong entity type",
             {{{a.PlayerId, "other"}, R"({"code":"R"})"}, 60, "Pairs"},
             BackendErrorCode::AccessDenied},
    };
    for (const auto& c : cases)
        EXPECT_EQ(store->CreateMatchmakingTicket(token, c.request).Error().Code, c.code) << c.name;
}

// Without this the parameterized tests above would have no store to run on.
INSTANTIATE_TEST_SUITE_P(Stores, BackendStoreMatchmaking, testing::EveryStore, testing::StoreName);

}  // namespace
}  // namespace platform
