/*
 * Sends requests to a served backend over HTTP and checks the status, the error code, the log and
 * what ends up in the store. One table covers requests that must be refused, a second test lets
 * one player try to reach the data and tickets of another, and the last follows a valid login into
 * a further request. Two players are logged in through the fixture beforehand, and their
 * credentials are used for the requests and then searched for in the log.
 */
#include <gtest/gtest.h>

#include "ServedBackend.h"
#include "platform/backend/BackendOperation.h"

namespace backend_server {
namespace {

namespace Op = platform::BackendOperation;
using platform::wire::Json;
using testing::ServedBackend;

class BackendRequests : public ::testing::Test {
protected:
    ServedBackend served;
    // Logs in through `served`, which must therefore stay declared above both players.
    platform::LoginResult me = served.fixture.Login("me");
    platform::LoginResult other = served.fixture.Login("other");

    /// The log must hold no credential.
    void ExpectNoCredentialLogged() {
        for (const auto& line : served.log.All()) {
            // Checks the session ticket and the entity token of both players, since either could
            // slip into a line by way of a header or a body.
            for (const auto* login : {&me, &other}) {
                EXPECT_EQ(line.find(login->SessionTicket), std::string::npos) << line;
                EXPECT_EQ(line.find(login->EntityToken.EntityToken), std::string::npos) << line;
            }
        }
    }
};

/// Whose credential a request carries.
enum class Credential { None, Ticket, Token, Forged, TicketAsToken };

// One request and the answer expected for it. `method` stands last so that its default serves the
// rows that do not name one.
struct BadRequest {
    const char* name;
    const char* operation;
    std::string body;
    Credential credential;
    unsigned status;
    const char* error;
    std::string method = "POST";
};

TEST_F(BackendRequests, MalformedAndUnauthorisedRequestsAreRefusedWithOneLogLine) {
    // 20 nested arrays, which the row below puts inside an object, making 21 levels. The brackets
    // balance, so the depth is the only thing wrong with it.
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    std::string manyKeys = "[";
    // Builds 101 distinct names, "k0" to "k100", with a comma before each one but the first.
    for (int i = 0; i < 101; ++i) manyKeys += std::string(i ? "," : "") + "\"k" + std::to_string(i) + "\"";
    manyKeys += "]";
    // Rows that expect 400 carry the credential their operation takes, or are logins, which need
    // none. Otherwise a 401 could hide the fault the row is about. The 413 row has an empty body
    // because the loop announces a length of MaxRequestBytes + 1 in its place, the smallest size
    // over the limit.
    const std::vector<BadRequest> table{
        {"not JSON", Op::GetTitleData, "{\"Keys\": [", Credential::Ticket, 400, "InvalidRequest"},
        {"not an object", Op::GetTitleData, "[]", Credential::Ticket, 400, "InvalidRequest"},
        {"nested too deep", Op::GetTitleData, "{\"Keys\": " + deep + "}", Credential::Ticket, 400, "InvalidRequest"},
        {"unknown member", Op::LoginWithDeviceId, R"({"TitleId":"T1","DeviceId":"d","Admin":true})", Credential::None,
         400, "InvalidRequest"},
        {"unknown nested member", Op::GetPlayerProfile, R"({"PlayerId":"x","ProfileConstraints":{"ShowEmail":true}})",
         Credential::Ticket, 400, "InvalidRequest"},
        {"number for a text", Op::LoginWithDeviceId, R"({"TitleId":"T1","DeviceId":5})", Credential::None, 400,
         "InvalidRequest"},
        {"text for a flag", Op::GetMatch, R"({"MatchId":"m","QueueName":"Pairs","ReturnMemberAttributes":"yes"})",
         Credential::Token, 400, "InvalidRequest"},
        {"fraction for a count", Op::GetLeaderboard, R"({"StatisticName":"Total","MaxResultsCount":1.5})",
         Credential::Ticket, 400, "InvalidRequest"},
        {"negative start", Op::GetLeaderboard, R"({"StatisticName":"Total","StartPosition":-1,"MaxResultsCount":10})",
         Credential::Ticket, 400, "InvalidRequest"},
        {"value past 32 bits", Op::UpdatePlayerStatistics,
         R"({"Statistics":[{"StatisticName":"Total","Value":4294967296}]})", Credential::Ticket, 400, "InvalidRequest"},
        {"not UTF-8", Op::LoginWithDeviceId, "{\"TitleId\":\"T1\",\"Dev\x9b\x8d\":\"d\"}", Credential::None, 400,
         "InvalidRequest"},
        {"text too long", Op::LoginWithDeviceId, R"({"TitleId":"T1","DeviceId":")" + std::string(2000, 'd') + "\"}",
         Credential::None, 400, "InvalidRequest"},
        {"too many keys", Op::GetUserData, "{\"Keys\": " + manyKeys + "}", Credential::Ticket, 400, "InvalidRequest"},
        {"unknown permission", Op::UpdateUserData, R"({"Data":{"a":"b"},"Permission":"Everyone"})", Credential::Ticket,
         400, "InvalidRequest"},
        {"map of numbers", Op::UpdateUserData, R"({"Data":{"a":1}})", Credential::Ticket, 400, "InvalidRequest"},
        {"bad country", Op::LoginWithDeviceId, R"({"TitleId":"T1","DeviceId":"d","Country":"us"})", Credential::None,
         400, "InvalidRequest"},
        {"store's own bound", Op::GetLeaderboard, R"({"StatisticName":"Total","MaxResultsCount":1000})",
         Credential::Ticket, 400, "InvalidRequest"},
        {"body over 4 MiB", Op::UpdateUserData, "", Credential::Ticket, 413, "TooLarge"},
        {"unknown operation", "DeleteEveryone", "{}", Credential::Ticket, 404, "NotFound"},
        {"not a POST", Op::GetTitleData, "", Credential::Ticket, 405, "MethodNotAllowed", "GET"},
        {"no ticket", Op::GetTitleData, "{}", Credential::None, 401, "NotLoggedIn"},
        {"forged ticket", Op::GetUserData, "{}", Credential::Forged, 401, "NotLoggedIn"},
        {"no entity token", Op::GetMatch, R"({"MatchId":"m","QueueName":"Pairs"})", Credential::None, 401,
         "NotLoggedIn"},
        {"forged entity token", Op::CancelAllMatchmakingTickets,
         R"({"Entity":{"Id":"x","Type":"title_player_account"},"QueueName":"Pairs"})", Credential::Forged, 401,
         "NotLoggedIn"},
        {"ticket where the token goes", Op::GetMatchmakingTicket, R"({"TicketId":"t","QueueName":"Pairs"})",
         Credential::TicketAsToken, 401, "NotLoggedIn"},
    };
    for (const auto& row : table) {
        // Adds the name of the row to a failure, as all rows share the same checks.
        SCOPED_TRACE(row.name);
        std::map<std::string, std::string> headers{{"Content-Type", "application/json"}};
        // Matchmaking operations take the entity token and the others the session ticket. The
        // header chosen here matters only for a forged credential: GetUserData gets it as a
        // session ticket, CancelAllMatchmakingTickets as an entity token.
        const bool matchmaking = std::string(row.operation).find("Match") != std::string::npos;
        const char* header = matchmaking ? platform::wire::EntityTokenHeader : platform::wire::SessionHeader;
        switch (row.credential) {
            case Credential::None: break;
            case Credential::Ticket: headers[platform::wire::SessionHeader] = me.SessionTicket; break;
            case Credential::Token: headers[platform::wire::EntityTokenHeader] = me.EntityToken.EntityToken; break;
            case Credential::Forged: headers[header] = std::string(32, 'A'); break;
            // A genuine ticket under the wrong header. It must be refused like a forged one, so
            // that the two kinds of credential cannot stand in for each other.
            case Credential::TicketAsToken: headers[platform::wire::EntityTokenHeader] = me.SessionTicket; break;
        }
        // Read before sending, because the log keeps growing over the whole table.
        const auto linesBefore = served.log.Count();
        const std::string target = platform::wire::TargetPrefix + std::string(row.operation);
        // The oversized body is announced, not sent: the server answers as soon as it has read the head.
        const auto answer =
            row.status == 413
                ? served.SendRaw("POST " + target + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n" +
                                 platform::wire::SessionHeader + ": " + me.SessionTicket + "\r\nContent-Length: " +
                                 std::to_string(platform::wire::MaxRequestBytes + 1) + "\r\n\r\n")
                : served.Send(row.method, target, headers, row.body);
        EXPECT_EQ(answer.Status, row.status) << answer.Body;
        EXPECT_EQ(answer.Error(), row.error) << answer.Body;
        // Exactly one line for each refusal: none would hide it, and more would let a single bad
        // request flood the log.
        EXPECT_EQ(served.log.Count(), linesBefore + 1);
    }
    ExpectNoCredentialLogged();
    // Nothing of the refused requests was stored.
    auto data = served.Store().GetUserData(me.SessionTicket, "", {});
    // Read straight from the store, not over HTTP. Had the row with the unknown permission or the
    // one with a number been written in part, the key "a" would show up here.
    ASSERT_TRUE(data.Ok());
    EXPECT_TRUE(data.Value().Data.empty());
}

TEST_F(BackendRequests, AnotherPlayersPrivateDataAndTicketsStayOutOfReach) {
    // Two keys of the same player, one private and one public, so that a single read can show both
    // outcomes.
    ASSERT_EQ(
        served.Post(Op::UpdateUserData, R"({"Data":{"Profile":"secret"},"Permission":"Private"})", other.SessionTicket)
            .Status,
        200u);
    ASSERT_EQ(served
                  .Post(Op::UpdateUserData, R"({"Data":{"PublicProfile":"shown"},"Permission":"Public"})",
                        other.SessionTicket)
                  .Status,
              200u);
    // Reading them: only the public key comes back.
    auto read =
        served.Post(Op::GetUserData, Json{{"PlayerId", other.PlayerId}, {"Keys", {"Profile", "PublicProfile"}}}.dump(),
                    me.SessionTicket);
    // Asking for a private key is no error. The request succeeds and the key is left out, which
    // the exact comparison of the whole data object confirms.
    ASSERT_EQ(read.Status, 200u) << read.Body;
    EXPECT_EQ(read.Json()["data"]["Data"], (Json{{"PublicProfile", {{"Value", "shown"}, {"Permission", "Public"}}}}));
    // Writing goes to the caller's own data whatever the body says.
    EXPECT_EQ(served
                  .Post(Op::UpdateUserData, Json{{"Data", {{"Profile", "mine"}}}, {"PlayerId", other.PlayerId}}.dump(),
                        me.SessionTicket)
                  .Status,
              400u);
    // The write that names the other player was refused with 400, so the value stored before must
    // still be there.
    EXPECT_EQ(served.Store().GetUserData(other.SessionTicket, "", {"Profile"}).Value().Data.at("Profile").Value,
              "secret");

    // Another player's ticket reads as unknown, and neither its tickets nor a ticket in its name can be touched.
    const std::string attributes = R"({"code":"RGB","side":0})";
    // The entity is `other`, so the same body is a proper request with the token of `other` and an
    // impersonation with the token of `me`. The attributes travel as a string that itself holds
    // JSON, not as a nested object.
    const Json create{
        {"Creator",
         {{"Entity", {{"Id", other.PlayerId}, {"Type", "title_player_account"}}}, {"Attributes", attributes}}},
        {"GiveUpAfterSeconds", 60},
        {"QueueName", "Pairs"}};
    // Matchmaking is authorised by the entity token, the last argument, so the session ticket
    // before it is left empty.
    auto made = served.Post(Op::CreateMatchmakingTicket, create.dump(), {}, other.EntityToken.EntityToken);
    ASSERT_EQ(made.Status, 200u) << made.Body;
    const std::string ticket = made.Json()["data"]["TicketId"];
    auto peek = served.Post(Op::GetMatchmakingTicket, Json{{"TicketId", ticket}, {"QueueName", "Pairs"}}.dump(), {},
                            me.EntityToken.EntityToken);
    // 404 and not 403: the answer does not give away that a ticket with this id exists. The cancel
    // below gets 403, since there the caller names the foreign entity itself.
    EXPECT_EQ(peek.Status, 404u);
    EXPECT_EQ(peek.Error(), "TicketNotFound");
    auto cancel = served.Post(
        Op::CancelAllMatchmakingTickets,
        Json{{"Entity", {{"Id", other.PlayerId}, {"Type", "title_player_account"}}}, {"QueueName", "Pairs"}}.dump(), {},
        me.EntityToken.EntityToken);
    EXPECT_EQ(cancel.Status, 403u);
    auto impersonate = served.Post(Op::CreateMatchmakingTicket, create.dump(), {}, me.EntityToken.EntityToken);
    EXPECT_EQ(impersonate.Status, 403u);
    // Neither the refused cancel nor the refused create has touched the ticket: it still waits for
    // a match.
    EXPECT_EQ(served.Store().GetMatchmakingTicket(other.EntityToken.EntityToken, ticket, "Pairs").Value().Status,
              platform::TicketStatus::WaitingForMatch);
    ExpectNoCredentialLogged();
}

TEST_F(BackendRequests, AGoodRequestIsAnsweredWithItsDataAndLogsNothing) {
    // Needs no credential. The device id differs from the names the fixture logs in with, so an
    // account has to be created, and the profile is asked for within the same request.
    auto login = served.Post(Op::LoginWithDeviceId,
                             R"({"TitleId":"T1","DeviceId":"fresh","CreateAccount":true,"Country":"FR",
                                 "InfoRequestParameters":{"GetPlayerProfile":true,"ProfileConstraints":{"ShowLocations":true}}})");
    ASSERT_EQ(login.Status, 200u) << login.Body;
    const auto data = login.Json()["data"];
    EXPECT_TRUE(data["NewlyCreated"].get<bool>());
    EXPECT_EQ(data["PlayerProfile"]["Locations"][0]["CountryCode"], "FR");
    // The ticket from the answer is used for the next request, which shows that a login over HTTP
    // gives a working session.
    const std::string ticket = data["SessionTicket"];
    auto titles = served.Post(Op::GetTitleData, R"({"Keys":["Plain"]})", ticket);
    ASSERT_EQ(titles.Status, 200u);
    EXPECT_EQ(titles.Json()["data"]["Data"]["Plain"], "text");
    // Counts from the start of the test, so it covers both requests: only refusals write to the
    // log.
    EXPECT_EQ(served.log.Count(), 0u);
}

}  // namespace
}  // namespace backend_server
