/*
 * Turns typed backend calls into work that runs either on the in-process store or on a remote
 * server, and hands the answers back through the dispatcher. Each public method copies its
 * arguments and the current session token into a closure and passes it to Call, which asks the
 * harness for a delay or a fault and then picks the local or the network path. Logins take a
 * detour through Login, which stores the new session before the caller hears of it. A call that
 * needs a session should therefore be made after the login's answer has arrived, not merely after
 * the login call.
 */
#include "platform/backend/BackendClient.h"

#include <optional>
#include <system_error>

#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendOperations.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/BackendUrl.h"
#include "platform/backend/HttpBackendOperations.h"
#include "platform/backend/SqliteDatabase.h"

namespace platform {

namespace Op = BackendOperation;

namespace {

/// What is wrong with the backend file, where it is, and what the user can do about it.
std::string FileProblem(const BackendSettings& settings, const SqliteError& error) {
    // The advice names the command option only when the settings give one; otherwise it just says
    // "another file".
    const std::string where = "The backend file " + settings.File.string();
    const std::string other = settings.FileOption.empty() ? "another file" : "another file with " + settings.FileOption;
    std::error_code ec;
    // The error_code overload does not throw for file system errors, which matters because this
    // runs inside a catch handler. If the path cannot be examined, the general message below is
    // used.
    if (std::filesystem::is_directory(settings.File, ec))
        return where + " is a folder, not a file. Name " + other + " (it is made when missing), or remove the folder.";
    return where + " cannot be opened (" + error.what() +
           "). Check that its folder exists and can be written, or name " + other + ".";
}

}  // namespace

// A null store becomes a null operations pointer, which is how Call recognises an unavailable
// backend.
BackendClient::BackendClient(std::shared_ptr<BackendStore> store, BackendDispatcher& dispatcher, std::string titleId,
                             std::string country, std::string unavailableReason)
    : BackendClient(store ? std::make_shared<StoreOperations>(store) : std::shared_ptr<BackendOperations>(), dispatcher,
                    std::move(titleId), std::move(country), std::move(unavailableReason)) {
    // The move has to wait until here, since the delegated constructor call above still needed the
    // store to build its operations.
    store_ = std::move(store);
}

BackendClient::BackendClient(std::shared_ptr<BackendOperations> operations, BackendDispatcher& dispatcher,
                             std::string titleId, std::string country, std::string unavailableReason)
    : operations_(std::move(operations)),
      dispatcher_(dispatcher),
      titleId_(std::move(titleId)),
      country_(std::move(country)),
      unavailableReason_(std::move(unavailableReason)),
      session_(std::make_shared<Session>()) {
    // Ensures that the error made in Call for a missing backend has some text, even when the
    // caller gave no reason.
    if (unavailableReason_.empty()) unavailableReason_ = "The backend is not available.";
    // Lets a client built from operations expose its store too. The cast gives null for null
    // operations and for any other kind, so store_ then stays null.
    if (auto* own = dynamic_cast<StoreOperations*>(operations_.get())) store_ = own->Store();
}

// Members go in reverse order of declaration, so alive_ expires first and operations_ is released
// last. Keep alive_ at the end of the class so that late network answers see it expired before
// anything else is gone.
BackendClient::~BackendClient() = default;

// Opening problems that arrive as standard exceptions do not reach the caller. They leave
// operations null and their text in the report, so the result is a client whose calls fail with
// that text.
std::unique_ptr<BackendClient> BackendClient::Open(const BackendSettings& settings, BackendDispatcher& dispatcher) {
    std::shared_ptr<BackendOperations> operations;
    std::string report, titleId = settings.TitleId;
    try {
        auto config = BackendConfig::Load(settings.ConfigFile);
        // A title id in the settings wins over the one in the config file. It is copied here
        // because the config is moved into the store further down.
        if (titleId.empty()) titleId = config.TitleId;
        if (!settings.Url.empty()) {
            std::string why;
            if (auto url = BackendUrl::Parse(settings.Url, &why))
                operations = std::make_shared<HttpBackendOperations>(*url, settings.Timeout);
            else report = "The backend address " + settings.Url + " cannot be used: " + why + ".";
        } else {
            // Only the file backend is opened, and has its periods ended, at this point; the
            // server branch merely parses the address.
            auto store = OpenBackendStore(settings.File.string(), std::move(config));
            report = store->OpenNotice();
            // One period that cannot be ended does not stop the rest. Each failure is added to the
            // report, after a space if there is already text such as the opening notice, and the
            // store is still used.
            for (const std::string& statistic : settings.EndPeriodsOnOpen) {
                auto closed = store->CloseStatisticPeriod(statistic);
                if (!closed.Ok())
                    report += (report.empty() ? "" : " ") + std::string("The period of ") + statistic +
                              " cannot be ended: " + closed.Error().ErrorMessage + ".";
            }
            operations = std::make_shared<StoreOperations>(std::move(store));
        }
    } catch (const SqliteError& e) {
        // Database errors get the message about the file and what to do with it, while other
        // exceptions get the general one below. Either replaces a notice already collected in the
        // report.
        report = FileProblem(settings, e);
    } catch (const std::exception& e) {
        report = std::string("The backend cannot be used: ") + e.what();
    }
    // The report doubles as the unavailable reason. When the store opened with a mere notice this
    // has no effect on calls, because Call reads the reason only if operations is null.
    auto client = std::make_unique<BackendClient>(operations, dispatcher, titleId, settings.Country, report);
    client->openReport_ = report;
    // A server's answers take the network's time; the file's take the configured one.
    if (settings.Url.empty()) client->harness_.SetDefaultDelay(settings.Delay);
    // Being offline is simulated by a harness fault, not by dropping the operations, so Usable()
    // still tells whether a backend was opened or named.
    if (settings.Offline)
        client->harness_.FailCalls({}, BackendError{BackendErrorCode::ServiceUnavailable, "ServiceUnavailable",
                                                    "The backend is offline.", ""});
    return client;
}

// Nothing here clears the session, so once a login has delivered a ticket this stays true, even if
// a later login fails.
bool BackendClient::IsLoggedIn() const { return !session_->Ticket.empty(); }

const std::string& BackendClient::PlayerId() const { return session_->PlayerId; }

// The template body lives in this source file, which works because the class keeps Call private
// and uses it only here.
template <class T>
void BackendClient::Call(const char* operation, Work<T> work, Success<T> onSuccess, Failure onFailure) {
    // The harness is asked exactly once per call, on the caller's thread, so a fault or delay set
    // up later does not change a call already made.
    auto decision = harness_.Next(operation);
    // Both callbacks are optional: an empty one is skipped, and the answer is then simply
    // discarded.
    auto deliver = [onSuccess = std::move(onSuccess),
                    onFailure = std::move(onFailure)](const BackendResult<T>& result) {
        if (result.Ok()) {
            if (onSuccess) onSuccess(result.Value());
        } else if (onFailure) {
            onFailure(result.Error());
        }
    };
    // Faults take this path even for a remote backend, so a faulted call never runs its work: a
    // failed update changes nothing and sends nothing.
    if (decision.Fault || !operations_ || !operations_->Remote()) {
        std::optional<BackendResult<T>> result;
        // The order matters: an injected fault comes before the missing backend, and the work runs
        // only when neither applies.
        if (decision.Fault) result.emplace(std::move(*decision.Fault));
        else if (!operations_)
            result.emplace(BackendError::Make(operation, BackendErrorCode::ServiceUnavailable, "ServiceUnavailable",
                                              unavailableReason_));
        else result.emplace(work(*operations_));
        // The work is already done here; only its answer is delayed. The closure owns the result
        // and callbacks and does not touch the client, so this answer is not dropped when the
        // client goes away first.
        dispatcher_.Post(decision.Delay,
                         [result = std::move(*result), deliver = std::move(deliver)] { deliver(result); });
        return;
    }
    // Over the network: the call waits on a worker thread, and its answer goes to the main thread; the client may be
    // gone by then.
    BackendOperations* operations = operations_.get();
    BackendDispatcher* dispatcher = &dispatcher_;
    std::weak_ptr<int> alive = alive_;
    // The worker gets everything by value or as a plain pointer and never reads a member through
    // the client. The poster is obtained here, on the calling thread, for the same reason.
    operations_->Submit([operations, dispatcher, alive, post = dispatcher_.ThreadSafePoster(), delay = decision.Delay,
                         work = std::move(work), deliver = std::move(deliver)]() mutable {
        // Held by a shared pointer so that the result can pass through one or two further closures
        // without being copied.
        auto result = std::make_shared<BackendResult<T>>(work(*operations));
        post([dispatcher, alive, delay, result, deliver = std::move(deliver)]() mutable {
            // Checked in the posted closure, not on the worker. It must come before the dispatcher
            // pointer is used below, because the client only borrows the dispatcher.
            if (alive.expired()) return;
            // Already later than the call and on the main thread: only a harness delay waits further.
            if (delay.count() <= 0) deliver(*result);
            else dispatcher->Post(delay, [result, deliver = std::move(deliver)] { deliver(*result); });
        });
    });
}

void BackendClient::Login(const char* operation, Work<LoginResult> work, Success<LoginResult> onSuccess,
                          Failure onFailure) {
    // Weak, so that a pending login does not keep the session of a destroyed client alive.
    std::weak_ptr<Session> session = session_;
    // The session changes when the answer arrives, as it would over a network.
    auto keep = [session, onSuccess = std::move(onSuccess)](const LoginResult& result) {
        // Stored before onSuccess runs, so the callback can make calls with the new ticket
        // straight away. If the client is gone the session is skipped but the caller is still
        // told. With two logins pending, the one answered last decides the session; a failed one
        // leaves it as it was.
        if (auto s = session.lock()) *s = {result.PlayerId, result.SessionTicket, result.EntityToken.EntityToken};
        if (onSuccess) onSuccess(result);
    };
    Call<LoginResult>(operation, std::move(work), std::move(keep), std::move(onFailure));
}

void BackendClient::LoginWithDeviceId(const DeviceLoginRequest& request, Success<LoginResult> onSuccess,
                                      Failure onFailure) {
    // The country is copied into the work along with the request, since a worker thread may run it
    // after this method has returned.
    Login(
        Op::LoginWithDeviceId,
        [request, country = country_](BackendOperations& ops) { return ops.LoginWithDeviceId(request, country); },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::LoginWithCustomId(const CustomIdLoginRequest& request, Success<LoginResult> onSuccess,
                                      Failure onFailure) {
    Login(
        Op::LoginWithCustomId,
        [request, country = country_](BackendOperations& ops) { return ops.LoginWithCustomId(request, country); },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetPlayerProfile(const std::string& playerId, const ProfileConstraints& constraints,
                                     Success<PlayerProfile> onSuccess, Failure onFailure) {
    // The ticket is the one held at call time. A call made right after a first login call, before
    // its answer, carries an empty ticket, and the later login does not change it.
    Call<PlayerProfile>(
        Op::GetPlayerProfile,
        [ticket = session_->Ticket, playerId, constraints](BackendOperations& ops) {
            return ops.GetPlayerProfile(ticket, playerId, constraints);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                                Success<UserDataResult> onSuccess, Failure onFailure) {
    Call<UserDataResult>(
        Op::GetUserData,
        [ticket = session_->Ticket, playerId, keys](BackendOperations& ops) {
            return ops.GetUserData(ticket, playerId, keys);
        },
        std::move(onSuccess), std::move(onFailure));
}

// On the in-process store the write happens before this method returns, so two updates are applied
// in call order even if their answers arrive in another order.
void BackendClient::UpdateUserData(const std::map<std::string, std::string>& data, UserDataPermission permission,
                                   Success<BackendEmpty> onSuccess, Failure onFailure) {
    Call<BackendEmpty>(
        Op::UpdateUserData,
        [ticket = session_->Ticket, data, permission](BackendOperations& ops) {
            return ops.UpdateUserData(ticket, data, permission);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onFailure) {
    Call<std::string>(
        Op::UpdateDisplayName,
        [ticket = session_->Ticket, name](BackendOperations& ops) { return ops.UpdateDisplayName(ticket, name); },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdateAvatarUrl(const std::string& url, Success<BackendEmpty> onSuccess, Failure onFailure) {
    Call<BackendEmpty>(
        Op::UpdateAvatarUrl,
        [ticket = session_->Ticket, url](BackendOperations& ops) { return ops.UpdateAvatarUrl(ticket, url); },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Success<BackendEmpty> onSuccess,
                                           Failure onFailure) {
    Call<BackendEmpty>(
        Op::UpdatePlayerStatistics,
        [ticket = session_->Ticket, updates](BackendOperations& ops) {
            return ops.UpdatePlayerStatistics(ticket, updates);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetLeaderboard(const LeaderboardRequest& request, Success<LeaderboardResult> onSuccess,
                                   Failure onFailure) {
    // The in-process store is read now and not when the answer arrives: a score written during the
    // delay is missing from this result.
    Call<LeaderboardResult>(
        Op::GetLeaderboard,
        [ticket = session_->Ticket, request](BackendOperations& ops) { return ops.GetLeaderboard(ticket, request); },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request,
                                               Success<LeaderboardResult> onSuccess, Failure onFailure) {
    Call<LeaderboardResult>(
        Op::GetLeaderboardAroundPlayer,
        [ticket = session_->Ticket, request](BackendOperations& ops) {
            return ops.GetLeaderboardAroundPlayer(ticket, request);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetTitleData(const std::vector<std::string>& keys, Success<TitleDataResult> onSuccess,
                                 Failure onFailure) {
    Call<TitleDataResult>(
        Op::GetTitleData,
        [ticket = session_->Ticket, keys](BackendOperations& ops) { return ops.GetTitleData(ticket, keys); },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                            Success<CreateMatchmakingTicketResult> onSuccess, Failure onFailure) {
    // The matchmaking calls from here on send the session's entity token, where the player data
    // calls above send the session ticket. Both come from the same login answer.
    Call<CreateMatchmakingTicketResult>(
        Op::CreateMatchmakingTicket,
        [token = session_->EntityToken, request](BackendOperations& ops) {
            return ops.CreateMatchmakingTicket(token, request);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetMatchmakingTicket(const std::string& ticketId, const std::string& queueName,
                                         Success<MatchmakingTicketResult> onSuccess, Failure onFailure) {
    Call<MatchmakingTicketResult>(
        Op::GetMatchmakingTicket,
        [token = session_->EntityToken, ticketId, queueName](BackendOperations& ops) {
            return ops.GetMatchmakingTicket(token, ticketId, queueName);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetMatch(const std::string& matchId, const std::string& queueName, bool returnMemberAttributes,
                             Success<MatchResult> onSuccess, Failure onFailure) {
    Call<MatchResult>(
        Op::GetMatch,
        [token = session_->EntityToken, matchId, queueName, returnMemberAttributes](BackendOperations& ops) {
            return ops.GetMatch(token, matchId, queueName, returnMemberAttributes);
        },
        std::move(onSuccess), std::move(onFailure));
}

void BackendClient::CancelAllMatchmakingTickets(const EntityKey& entity, const std::string& queueName,
                                                Success<BackendEmpty> onSuccess, Failure onFailure) {
    // The entity whose tickets are cancelled is passed on as given, next to the caller's token; it
    // is not derived from the session here.
    Call<BackendEmpty>(
        Op::CancelAllMatchmakingTickets,
        [token = session_->EntityToken, entity, queueName](BackendOperations& ops) {
            return ops.CancelAllMatchmakingTickets(token, entity, queueName);
        },
        std::move(onSuccess), std::move(onFailure));
}

}  // namespace platform
