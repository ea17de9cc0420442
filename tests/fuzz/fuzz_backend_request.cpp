// A request to the backend server: the first line names the operation, the rest is the body. Whatever comes,
// the routes answer with a status of their own and a JSON body, and refuse what is not of the operation's form
// before an operation sees it.
#include <cstddef>
#include <cstdint>
#include <set>

#include "FuzzSupport.h"
#include "platform/backend/BackendWire.h"
#include "tools/backend-server/BackendRoutes.h"

namespace {

using platform::BackendError;
using platform::BackendResult;

/// Operations that take any well-formed request and refuse it as an unknown player.
class Refusing : public platform::BackendOperations {
public:
    // Builds the same refusal for every operation. T appears only in the return type and cannot be
    // deduced, so each override names it; the error then converts to that operation's result type.
    template <class T>
    static BackendResult<T> No() {
        return BackendError::Make("fuzz", platform::BackendErrorCode::AccountNotFound, "AccountNotFound", "none");
    }
    // The parameters are unnamed because nothing in them is read. Whatever passes the routes'
    // checks meets the same answer here.
    BackendResult<platform::LoginResult> LoginWithDeviceId(const platform::DeviceLoginRequest&,
                                                           const std::string&) override {
        return No<platform::LoginResult>();
    }
    BackendResult<platform::LoginResult> LoginWithCustomId(const platform::CustomIdLoginRequest&,
                                                           const std::string&) override {
        return No<platform::LoginResult>();
    }
    BackendResult<platform::PlayerProfile> GetPlayerProfile(const std::string&, const std::string&,
                                                            const platform::ProfileConstraints&) override {
        return No<platform::PlayerProfile>();
    }
    BackendResult<platform::UserDataResult> GetUserData(const std::string&, const std::string&,
                                                        const std::vector<std::string>&) override {
        return No<platform::UserDataResult>();
    }
    BackendResult<platform::BackendEmpty> UpdateUserData(const std::string&, const std::map<std::string, std::string>&,
                                                         platform::UserDataPermission) override {
        return No<platform::BackendEmpty>();
    }
    // The result type is a plain string here, but the value returned is still the error and never
    // a display name.
    BackendResult<std::string> UpdateDisplayName(const std::string&, const std::string&) override {
        return No<std::string>();
    }
    BackendResult<platform::BackendEmpty> UpdateAvatarUrl(const std::string&, const std::string&) override {
        return No<platform::BackendEmpty>();
    }
    BackendResult<platform::BackendEmpty> UpdatePlayerStatistics(
        const std::string&, const std::vector<platform::StatisticUpdate>&) override {
        return No<platform::BackendEmpty>();
    }
    BackendResult<platform::LeaderboardResult> GetLeaderboard(const std::string&,
                                                              const platform::LeaderboardRequest&) override {
        return No<platform::LeaderboardResult>();
    }
    BackendResult<platform::LeaderboardResult> GetLeaderboardAroundPlayer(
        const std::string&, const platform::LeaderboardAroundPlayerRequest&) override {
        return No<platform::LeaderboardResult>();
    }
    BackendResult<platform::TitleDataResult> GetTitleData(const std::string&,
                                                          const std::vector<std::string>&) override {
        return No<platform::TitleDataResult>();
    }
    // Matchmaking calls are refused like the account calls, so no ticket or match state builds up
    // between inputs.
    BackendResult<platform::CreateMatchmakingTicketResult> CreateMatchmakingTicket(
        const std::string&, const platform::CreateMatchmakingTicketRequest&) override {
        return No<platform::CreateMatchmakingTicketResult>();
    }
    BackendResult<platform::MatchmakingTicketResult> GetMatchmakingTicket(const std::string&, const std::string&,
                                                                          const std::string&) override {
        return No<platform::MatchmakingTicketResult>();
    }
    BackendResult<platform::MatchResult> GetMatch(const std::string&, const std::string&, const std::string&,
                                                  bool) override {
        return No<platform::MatchResult>();
    }
    BackendResult<platform::BackendEmpty> CancelAllMatchmakingTickets(const std::string&, const platform::EntityKey&,
                                                                      const std::string&) override {
        return No<platform::BackendEmpty>();
    }
};

}  // namespace

// Turns one input into a request, routes it and checks the status, body and log text of the
// answer. A broken property aborts in Require, which libFuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Holds no state, so one instance can serve all inputs without one run affecting the next.
    static Refusing operations;
    const std::string_view input = fuzz::Text(data, size);
    const auto newline = input.find('\n');
    // Only the first 64 bytes of the line become the operation name; a line of 100 bytes is cut,
    // but the body still begins after its newline. Without a newline, find gives npos, min picks
    // 64, and substr stops at the end of a shorter input. The explicit std::size_t gives min two
    // arguments of one type.
    const std::string target =
        platform::wire::TargetPrefix + std::string(input.substr(0, std::min(newline, std::size_t(64))));
    // The method and both credentials are fixed, so the input varies just the operation and the
    // body. The npos case needs its own branch: npos + 1 wraps to 0 and would pass the whole input
    // as the body. A newline in last place gives an empty body.
    backend_server::RouteRequest request{"POST", target, "ticket", "token",
                                         newline == input.npos ? "" : input.substr(newline + 1)};
    const auto answer = backend_server::Route(operations, request);
    // No success status is listed, because the operations above always refuse. A 200 would mean
    // that a route answered without a result from them, and a 500 is not accepted either.
    static const std::set<unsigned> statuses{400, 401, 403, 404, 405, 503};
    fuzz::Require(statuses.count(answer.Status) == 1, "a status of the routes' own");
    // With exceptions turned off, text that is not JSON yields a discarded value. It is not an
    // object, so the next check fails instead of an exception leaving the function.
    const auto body = platform::wire::Json::parse(answer.Body, nullptr, false);
    fuzz::Require(body.is_object() && body.contains("code") && body.contains("error"), "an error body");
    // The failure text must be present and stay on one line. The body may contain newlines, and
    // one copied into this text would split the log entry.
    fuzz::Require(!answer.Failure.empty() && answer.Failure.find('\n') == std::string::npos, "one log line");
    // Zero tells libFuzzer that the input was handled normally and may be kept in the corpus.
    return 0;
}
