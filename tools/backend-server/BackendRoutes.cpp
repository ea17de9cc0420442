/*
 * Turns one HTTP request into one backend operation call and its JSON answer. Route takes the
 * operation name from the target, finds it in the table built by Handlers, checks method and
 * credential, then parses the body and runs the handler. A handler reads its fields, closes the
 * reader with Done, calls the operation and hands the result to Answer. Failures the operation
 * returns and refusals made by Route both go through Failed, so they share one JSON form and one
 * log form. The table is constant once built, so nothing here changes between requests.
 */
#include "tools/backend-server/BackendRoutes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendWire.h"

namespace backend_server {

namespace Op = platform::BackendOperation;
namespace Code = platform::BackendErrorCode;
using platform::BackendError;
using platform::BackendOperations;
using platform::BackendResult;
using platform::wire::Json;
using platform::wire::Reader;
using platform::wire::WireError;

namespace {

/// Longest credential header taken for one (a ticket or token of this backend is far shorter).
constexpr std::size_t MaxCredential = 200;

/// The caller's credentials, as the operations take them.
struct Caller {
    // The player operations are called with Session and the matchmaking ones with EntityToken. The
    // login handlers ignore both.
    std::string Session;
    std::string EntityToken;
};

using Handler = std::function<RouteAnswer(BackendOperations&, Reader&, const Caller&)>;

/// Text fit for one log line: control characters replaced, cut at 300 bytes.
std::string LogText(std::string_view text) {
    // The cut counts bytes, so it can fall inside a multi-byte UTF-8 character. A newline becomes
    // '?', which keeps one failure on one log line whatever text a client sent. The cast to
    // unsigned char below matters where char is signed: without it bytes from 0x80 up would
    // compare as negative and be replaced too.
    std::string out(text.substr(0, 300));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

// The client gets the whole error as JSON, while the log text is cut and cleaned by LogText.
// Failure is never empty here, and that is what makes the server write a log line for the request.
RouteAnswer Failed(const std::string& operation, const BackendError& error) {
    const unsigned status = StatusOf(error.Code);
    return {status, platform::wire::Text(platform::wire::ErrorToJson(error)),
            LogText(operation + " " + std::to_string(status) + " " + error.Error + " (" + std::to_string(error.Code) +
                    "): " + error.ErrorMessage)};
}

// Answers with the value under "data", or passes the error to Failed. On success Failure stays
// empty, so nothing is logged. The value is read only after Ok() has been checked.
template <class T>
RouteAnswer Answer(const std::string& operation, const BackendResult<T>& result) {
    if (!result.Ok()) return Failed(operation, result.Error());
    return {200, platform::wire::Text(Json{{"data", platform::wire::ToJson(result.Value())}}), {}};
}

/// The login's country: two capital letters, "US" when left out.
std::string Country(Reader& r) {
    // An empty string counts as left out. "DE" passes, while "de", "D" and "D1" throw a WireError,
    // which Route turns into a 400 before any login is tried.
    std::string country = r.String("Country", 2);
    if (country.empty()) return "US";
    if (country.size() != 2 ||
        !std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw WireError(r.Where() + ".Country must be two capital letters");
    return country;
}

platform::InfoRequestParams Info(Reader& r) {
    platform::InfoRequestParams info;
    platform::wire::Read(r.Object("InfoRequestParameters"), info);
    return info;
}

platform::ProfileConstraints Constraints(Reader& r) {
    platform::ProfileConstraints constraints;
    platform::wire::Read(r.Object("ProfileConstraints"), constraints);
    return constraints;
}

// Keeps "no version asked for" (nullopt) apart from version 0, which is a value a caller can ask
// for. Negative numbers are outside the range given to Int.
std::optional<int> Version(Reader& r) {
    if (!r.Has("Version")) {
        r.Object("Version");  // null counts as absent
        return std::nullopt;
    }
    return r.Int("Version", 0, INT32_MAX);
}

/// Every operation, by its name; the logins are the only ones without a credential.
const std::map<std::string, std::pair<bool, Handler>, std::less<>>& Handlers() {
    // Built on the first call and only read afterwards. C++ makes the initialisation of a local
    // static thread-safe, so several threads may look names up at once. The bool in each entry
    // says whether Route must find a credential before it runs the handler. In each handler the
    // reads and Done come before the operation, so a WireError from them leaves the store
    // uncalled; a new entry should keep that order.
    static const std::map<std::string, std::pair<bool, Handler>, std::less<>> handlers{
        {Op::LoginWithDeviceId,
         {false,
          [](BackendOperations& ops, Reader& r, const Caller&) {
              platform::DeviceLoginRequest q;
              q.TitleId = r.String("TitleId");
              q.DeviceId = r.String("DeviceId");
              q.DeviceModel = r.String("DeviceModel");
              q.OS = r.String("OS");
              q.CreateAccount = r.Bool("CreateAccount");
              q.InfoRequestParameters = Info(r);
              // The country is no field of the login request, so it travels beside it as an
              // argument of its own. It must still be read before Done, like the other fields of
              // the body.
              const std::string country = Country(r);
              r.Done();
              return Answer(Op::LoginWithDeviceId, ops.LoginWithDeviceId(q, country));
          }}},
        {Op::LoginWithCustomId,
         {false,
          [](BackendOperations& ops, Reader& r, const Caller&) {
              platform::CustomIdLoginRequest q;
              q.TitleId = r.String("TitleId");
              q.CustomId = r.String("CustomId");
              q.CreateAccount = r.Bool("CreateAccount");
              q.InfoRequestParameters = Info(r);
              const std::string country = Country(r);
              r.Done();
              return Answer(Op::LoginWithCustomId, ops.LoginWithCustomId(q, country));
          }}},
        {Op::GetPlayerProfile,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              // The player looked up comes from the body and the caller from the session header.
              // They are separate arguments because they may differ.
              const std::string player = r.String("PlayerId");
              const auto constraints = Constraints(r);
              r.Done();
              return Answer(Op::GetPlayerProfile, ops.GetPlayerProfile(c.Session, player, constraints));
          }}},
        {Op::GetUserData,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              const std::string player = r.String("PlayerId");
              const auto keys = r.StringList("Keys");
              r.Done();
              return Answer(Op::GetUserData, ops.GetUserData(c.Session, player, keys));
          }}},
        {Op::UpdateUserData,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              // The body names no player: the session is the only thing handed on that says whose
              // data changes. Each value is read with the MaxValueBytes limit of the wire format.
              const auto data = r.StringMap("Data", platform::wire::MaxValueBytes);
              const auto permission = platform::wire::ReadPermission(r.String("Permission"), r.Where() + ".Permission");
              r.Done();
              return Answer(Op::UpdateUserData, ops.UpdateUserData(c.Session, data, permission));
          }}},
        {Op::UpdateDisplayName,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              const std::string name = r.String("DisplayName");
              r.Done();
              return Answer(Op::UpdateDisplayName, ops.UpdateDisplayName(c.Session, name));
          }}},
        {Op::UpdateAvatarUrl,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              const std::string url = r.String("ImageUrl");
              r.Done();
              return Answer(Op::UpdateAvatarUrl, ops.UpdateAvatarUrl(c.Session, url));
          }}},
        {Op::UpdatePlayerStatistics,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              std::vector<platform::StatisticUpdate> updates;
              for (const auto& item : r.Array("Statistics")) {
                  // Each array item gets a reader of its own, and its label makes an error name
                  // the place inside the list, though not the index. All items are read before the
                  // operation is called, so one bad item means none of the updates is sent on.
                  Reader s(item, r.Where() + ".Statistics[]");
                  platform::StatisticUpdate u;
                  u.StatisticName = s.String("StatisticName");
                  // The full int range is taken, so a statistic may be negative.
                  u.Value = s.Int("Value", INT32_MIN, INT32_MAX);
                  s.Done();
                  updates.push_back(std::move(u));
              }
              r.Done();
              return Answer(Op::UpdatePlayerStatistics, ops.UpdatePlayerStatistics(c.Session, updates));
          }}},
        {Op::GetLeaderboard,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              platform::LeaderboardRequest q;
              q.StatisticName = r.String("StatisticName");
              // These bounds only keep the numbers non-negative and within an int. A count of 0 is
              // passed on as it is, and no smaller page limit is applied at this point.
              q.StartPosition = r.Int("StartPosition", 0, INT32_MAX);
              q.MaxResultsCount = r.Int("MaxResultsCount", 0, INT32_MAX);
              q.ProfileConstraints = Constraints(r);
              q.Version = Version(r);
              r.Done();
              return Answer(Op::GetLeaderboard, ops.GetLeaderboard(c.Session, q));
          }}},
        {Op::GetLeaderboardAroundPlayer,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              platform::LeaderboardAroundPlayerRequest q;
              q.StatisticName = r.String("StatisticName");
              // The player in the middle of the wanted range takes the place that StartPosition
              // has in GetLeaderboard; the other fields are read the same way.
              q.PlayerId = r.String("PlayerId");
              q.MaxResultsCount = r.Int("MaxResultsCount", 0, INT32_MAX);
              q.ProfileConstraints = Constraints(r);
              q.Version = Version(r);
              r.Done();
              return Answer(Op::GetLeaderboardAroundPlayer, ops.GetLeaderboardAroundPlayer(c.Session, q));
          }}},
        {Op::GetTitleData,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              const auto keys = r.StringList("Keys");
              r.Done();
              return Answer(Op::GetTitleData, ops.GetTitleData(c.Session, keys));
          }}},
        {Op::CreateMatchmakingTicket,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              platform::CreateMatchmakingTicketRequest q;
              // The nested object is read through its own reader, which needs its own Done before
              // the outer one is finished. Attributes has a separate size limit,
              // MaxAttributesBytes.
              Reader creator = r.Object("Creator");
              platform::wire::Read(creator.Object("Entity"), q.Creator.Entity);
              q.Creator.Attributes = creator.String("Attributes", platform::wire::MaxAttributesBytes);
              creator.Done();
              q.GiveUpAfterSeconds = r.Int("GiveUpAfterSeconds", 0, INT32_MAX);
              q.QueueName = r.String("QueueName");
              r.Done();
              // Matchmaking operations get the entity token, not the session. IsMatchmaking has to
              // list every handler that does so.
              return Answer(Op::CreateMatchmakingTicket, ops.CreateMatchmakingTicket(c.EntityToken, q));
          }}},
        {Op::GetMatchmakingTicket,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              const std::string ticket = r.String("TicketId");
              const std::string queue = r.String("QueueName");
              r.Done();
              return Answer(Op::GetMatchmakingTicket, ops.GetMatchmakingTicket(c.EntityToken, ticket, queue));
          }}},
        {Op::GetMatch,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              const std::string match = r.String("MatchId");
              const std::string queue = r.String("QueueName");
              const bool attributes = r.Bool("ReturnMemberAttributes");
              r.Done();
              return Answer(Op::GetMatch, ops.GetMatch(c.EntityToken, match, queue, attributes));
          }}},
        {Op::CancelAllMatchmakingTickets,
         {true,
          [](BackendOperations& ops, Reader& r, const Caller& c) {
              platform::EntityKey entity;
              // The entity whose tickets are cancelled comes from the body and is handed on
              // together with the caller's token.
              platform::wire::Read(r.Object("Entity"), entity);
              const std::string queue = r.String("QueueName");
              r.Done();
              return Answer(Op::CancelAllMatchmakingTickets,
                            ops.CancelAllMatchmakingTickets(c.EntityToken, entity, queue));
          }}},
    };
    return handlers;
}

// Decides which credential Route asks for. It must agree with the handlers: an operation that
// passes on EntityToken but is missing here would be checked for a session ticket instead, and
// could reach the store with an empty token.
bool IsMatchmaking(std::string_view operation) {
    return operation == Op::CreateMatchmakingTicket || operation == Op::GetMatchmakingTicket ||
           operation == Op::GetMatch || operation == Op::CancelAllMatchmakingTickets;
}

}  // namespace

// Codes without a case of their own, unknown ones included, become 400. A new error code that is
// not the request's fault therefore needs a line here.
unsigned StatusOf(int code) {
    switch (code) {
        case Code::NotLoggedIn: return 401;
        case Code::AccessDenied:
        case Code::WrongTitle: return 403;
        case Code::AccountNotFound:
        case Code::StatisticNotFound:
        case Code::QueueNotFound:
        case Code::TicketNotFound:
        case Code::MatchNotFound: return 404;
        case Code::ServiceUnavailable: return 503;
        default: return 400;
    }
}

RouteAnswer Route(BackendOperations& operations, const RouteRequest& request) {
    const std::string_view target = request.Target;
    // The rest of the target is the name, taken whole: with "?x=1" behind it, GetMatch is looked
    // up as "GetMatch?x=1" and not found. A target without the prefix gives an empty name.
    const std::string name = target.starts_with(platform::wire::TargetPrefix)
                                 ? std::string(target.substr(std::string_view(platform::wire::TargetPrefix).size()))
                                 : std::string();
    const auto& handlers = Handlers();
    const auto it = handlers.find(name);
    // An unknown name is replaced by "request", so the operation part of an error or log line is a
    // known name or this word.
    const std::string operation = it == handlers.end() ? "request" : name;
    // A status of 0 keeps what StatusOf gives for the code. The 404 and 405 below are passed
    // explicitly because InvalidRequest alone maps to 400.
    auto refuse = [&](int code, const char* error, std::string message, unsigned status = 0) {
        RouteAnswer answer = Failed(operation, BackendError::Make(operation, code, error, std::move(message)));
        if (status) answer.Status = status;
        return answer;
    };
    // The checks run from outside in: unknown operation, wrong method, missing credential, then
    // the body. A GET to an unknown operation is thus a 404, not a 405, and a body is not parsed
    // for a caller who lacks a credential.
    if (it == handlers.end())
        return refuse(Code::InvalidRequest, "NotFound",
                      "There is no operation at " + LogText(target.substr(0, 100)) + ".", 404);
    if (request.Method != "POST")
        return refuse(Code::InvalidRequest, "MethodNotAllowed", "Every operation is a POST.", 405);
    const auto& [needsCredential, handler] = it->second;
    Caller caller{std::string(request.Session), std::string(request.EntityToken)};
    if (needsCredential) {
        const std::string& credential = IsMatchmaking(name) ? caller.EntityToken : caller.Session;
        // Only presence and length are judged here: 200 characters pass, 201 are refused with 401
        // as if no credential had come.
        if (credential.empty() || credential.size() > MaxCredential)
            return refuse(Code::NotLoggedIn, "NotLoggedIn",
                          IsMatchmaking(name) ? "The call needs a login's entity token."
                                              : "The call needs a login's session ticket.");
    }
    // Parsing, the reader and the handler share one catch, so a WireError from any of them becomes
    // a 400. Other exceptions leave Route, and the server's Serve answers those with a 500.
    try {
        const Json body = platform::wire::Parse(request.Body, platform::wire::MaxRequestBytes);
        Reader reader(body, "the request");
        return handler(operations, reader, caller);
    } catch (const WireError& e) {
        return refuse(Code::InvalidRequest, "InvalidRequest", e.what());
    }
}

}  // namespace backend_server
