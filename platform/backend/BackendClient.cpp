#include "platform/backend/BackendClient.h"

#include <optional>
#include <system_error>

#include "platform/backend/BackendOperation.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/SqliteDatabase.h"

namespace platform {

namespace Op = BackendOperation;

namespace {

/// What is wrong with the backend file, where it is, and what the user can do about it.
std::string FileProblem(const BackendSettings& settings, const SqliteError& error) {
    const std::string where = "The backend file " + settings.File.string();
    const std::string other = settings.FileOption.empty() ? "another file" : "another file with " + settings.FileOption;
    std::error_code ec;
    if (std::filesystem::is_directory(settings.File, ec))
        return where + " is a folder, not a file. Name " + other + " (it is made when missing), or remove the folder.";
    return where + " cannot be opened (" + error.what() +
           "). Check that its folder exists and can be written, or name " + other + ".";
}

}  // namespace

BackendClient::BackendClient(std::shared_ptr<BackendStore> store, BackendDispatcher& dispatcher, std::string titleId,
                             std::string country, std::string unavailableReason)
    : store_(std::move(store)),
      dispatcher_(dispatcher),
      titleId_(std::move(titleId)),
      country_(std::move(country)),
      unavailableReason_(std::move(unavailableReason)),
      session_(std::make_shared<Session>()) {
    if (unavailableReason_.empty()) unavailableReason_ = "The backend is not available.";
}

BackendClient::~BackendClient() = default;

std::unique_ptr<BackendClient> BackendClient::Open(const BackendSettings& settings, BackendDispatcher& dispatcher) {
    std::shared_ptr<BackendStore> store;
    std::string report, titleId = settings.TitleId;
    try {
        auto config = BackendConfig::Load(settings.ConfigFile);
        if (titleId.empty()) titleId = config.TitleId;
        store = OpenBackendStore(settings.File.string(), std::move(config));
        report = store->OpenNotice();
    } catch (const SqliteError& e) {
        report = FileProblem(settings, e);
    } catch (const std::exception& e) {
        report = std::string("The backend cannot be used: ") + e.what();
    }
    auto client = std::make_unique<BackendClient>(store, dispatcher, titleId, settings.Country, report);
    client->openReport_ = report;
    client->harness_.SetDefaultDelay(settings.Delay);
    if (settings.Offline)
        client->harness_.FailCalls({}, BackendError{BackendErrorCode::ServiceUnavailable, "ServiceUnavailable",
                                                    "The backend is offline.", ""});
    return client;
}

bool BackendClient::IsLoggedIn() const { return !session_->Ticket.empty(); }

const std::string& BackendClient::PlayerId() const { return session_->PlayerId; }

template <class T, class Work>
void BackendClient::Call(const char* operation, Work&& work, Success<T> onSuccess, Failure onFailure) {
    auto decision = harness_.Next(operation);
    std::optional<BackendResult<T>> result;
    if (decision.Fault)
        result.emplace(std::move(*decision.Fault));
    else if (!store_)
        result.emplace(BackendError::Make(operation, BackendErrorCode::ServiceUnavailable, "ServiceUnavailable",
                                          unavailableReason_));
    else
        result.emplace(work());
    dispatcher_.Post(decision.Delay,
                     [result = std::move(*result), onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
                         if (result.Ok()) {
                             if (onSuccess) onSuccess(result.Value());
                         } else if (onFailure) {
                             onFailure(result.Error());
                         }
                     });
}

void BackendClient::Login(const char* operation, std::function<BackendResult<LoginResult>()> work,
                          Success<LoginResult> onSuccess, Failure onFailure) {
    std::weak_ptr<Session> session = session_;
    // The session changes when the answer arrives, as it would over a network.
    auto keep = [session, onSuccess = std::move(onSuccess)](const LoginResult& result) {
        if (auto s = session.lock()) *s = {result.PlayerId, result.SessionTicket, result.EntityToken.EntityToken};
        if (onSuccess) onSuccess(result);
    };
    Call<LoginResult>(operation, std::move(work), std::move(keep), std::move(onFailure));
}

void BackendClient::LoginWithDeviceId(const DeviceLoginRequest& request, Success<LoginResult> onSuccess,
                                      Failure onFailure) {
    Login(
            Op::LoginWithDeviceId, [&] { return store_->LoginWithDeviceId(request, country_); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::LoginWithCustomId(const CustomIdLoginRequest& request, Success<LoginResult> onSuccess,
                                      Failure onFailure) {
    Login(
            Op::LoginWithCustomId, [&] { return store_->LoginWithCustomId(request, country_); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetPlayerProfile(const std::string& playerId, const ProfileConstraints& constraints,
                                     Success<PlayerProfile> onSuccess, Failure onFailure) {
    Call<PlayerProfile>(
            Op::GetPlayerProfile, [&] { return store_->GetPlayerProfile(session_->Ticket, playerId, constraints); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                                Success<UserDataResult> onSuccess, Failure onFailure) {
    Call<UserDataResult>(
            Op::GetUserData, [&] { return store_->GetUserData(session_->Ticket, playerId, keys); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdateUserData(const std::map<std::string, std::string>& data, UserDataPermission permission,
                                   Success<BackendEmpty> onSuccess, Failure onFailure) {
    Call<BackendEmpty>(
            Op::UpdateUserData, [&] { return store_->UpdateUserData(session_->Ticket, data, permission); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onFailure) {
    Call<std::string>(
            Op::UpdateDisplayName, [&] { return store_->UpdateDisplayName(session_->Ticket, name); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::UpdateAvatarUrl(const std::string& url, Success<BackendEmpty> onSuccess, Failure onFailure) {
    Call<BackendEmpty>(
            Op::UpdateAvatarUrl, [&] { return store_->UpdateAvatarUrl(session_->Ticket, url); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Success<BackendEmpty> onSuccess,
                                           Failure onFailure) {
    Call<BackendEmpty>(
            Op::UpdatePlayerStatistics, [&] { return store_->UpdatePlayerStatistics(session_->Ticket, updates); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetLeaderboard(const LeaderboardRequest& request, Success<LeaderboardResult> onSuccess,
                                   Failure onFailure) {
    Call<LeaderboardResult>(
            Op::GetLeaderboard, [&] { return store_->GetLeaderboard(session_->Ticket, request); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request,
                                               Success<LeaderboardResult> onSuccess, Failure onFailure) {
    Call<LeaderboardResult>(
            Op::GetLeaderboardAroundPlayer,
            [&] { return store_->GetLeaderboardAroundPlayer(session_->Ticket, request); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetTitleData(const std::vector<std::string>& keys, Success<TitleDataResult> onSuccess,
                                 Failure onFailure) {
    Call<TitleDataResult>(
            Op::GetTitleData, [&] { return store_->GetTitleData(session_->Ticket, keys); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                            Success<CreateMatchmakingTicketResult> onSuccess, Failure onFailure) {
    Call<CreateMatchmakingTicketResult>(
            Op::CreateMatchmakingTicket,
            [&] { return store_->CreateMatchmakingTicket(session_->EntityToken, request); }, std::move(onSuccess),
            std::move(onFailure));
}

void BackendClient::GetMatchmakingTicket(const std::string& ticketId, const std::string& queueName,
                                         Success<MatchmakingTicketResult> onSuccess, Failure onFailure) {
    Call<MatchmakingTicketResult>(
            Op::GetMatchmakingTicket,
            [&] { return store_->GetMatchmakingTicket(session_->EntityToken, ticketId, queueName); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::GetMatch(const std::string& matchId, const std::string& queueName, bool returnMemberAttributes,
                             Success<MatchResult> onSuccess, Failure onFailure) {
    Call<MatchResult>(
            Op::GetMatch,
            [&] { return store_->GetMatch(session_->EntityToken, matchId, queueName, returnMemberAttributes); },
            std::move(onSuccess), std::move(onFailure));
}

void BackendClient::CancelAllMatchmakingTickets(const EntityKey& entity, const std::string& queueName,
                                                Success<BackendEmpty> onSuccess, Failure onFailure) {
    Call<BackendEmpty>(
            Op::CancelAllMatchmakingTickets,
            [&] { return store_->CancelAllMatchmakingTickets(session_->EntityToken, entity, queueName); },
            std::move(onSuccess), std::move(onFailure));
}

}  // namespace platform
