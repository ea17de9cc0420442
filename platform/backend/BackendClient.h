#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/BackendDispatcher.h"
#include "platform/backend/BackendHarness.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendResult.h"
#include "platform/backend/BackendSettings.h"

namespace platform {

class BackendStore;

/// The asynchronous backend client. Every call does its work at once and posts exactly one answer, success or
/// failure, through the dispatcher: on the main thread, after the harness's delay, never inside the call.
/// Answers come in the order their delays give, not the order of the calls.
/// After a login the client keeps the session and sends it with every later call.
class BackendClient {
public:
    template <class T>
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void(const BackendError&)>;

    /// `store` may be null (the backend could not be opened): every call then fails with `unavailableReason`.
    BackendClient(std::shared_ptr<BackendStore> store, BackendDispatcher& dispatcher, std::string titleId,
                  std::string country, std::string unavailableReason = {});
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    /// Opens the backend the settings name. What went wrong or was repaired at opening is in OpenReport().
    static std::unique_ptr<BackendClient> Open(const BackendSettings& settings, BackendDispatcher& dispatcher);

    BackendHarness& Harness() { return harness_; }
    /// A message about the opening of the backend file (a damaged file moved aside, or why it cannot be used).
    const std::string& OpenReport() const { return openReport_; }
    const std::string& TitleId() const { return titleId_; }
    bool IsLoggedIn() const;
    /// The player id of the last login answered.
    const std::string& PlayerId() const;
    /// The store behind this client (shared with other clients of the same process), or null.
    const std::shared_ptr<BackendStore>& Store() const { return store_; }

    void LoginWithDeviceId(const DeviceLoginRequest& request, Success<LoginResult> onSuccess, Failure onFailure);
    void LoginWithCustomId(const CustomIdLoginRequest& request, Success<LoginResult> onSuccess, Failure onFailure);
    void GetPlayerProfile(const std::string& playerId, const ProfileConstraints& constraints,
                          Success<PlayerProfile> onSuccess, Failure onFailure);
    void GetUserData(const std::string& playerId, const std::vector<std::string>& keys,
                     Success<UserDataResult> onSuccess, Failure onFailure);
    void UpdateUserData(const std::map<std::string, std::string>& data, UserDataPermission permission,
                        Success<BackendEmpty> onSuccess, Failure onFailure);
    void UpdateDisplayName(const std::string& name, Success<std::string> onSuccess, Failure onFailure);
    void UpdateAvatarUrl(const std::string& url, Success<BackendEmpty> onSuccess, Failure onFailure);
    void UpdatePlayerStatistics(const std::vector<StatisticUpdate>& updates, Success<BackendEmpty> onSuccess,
                                Failure onFailure);
    void GetLeaderboard(const LeaderboardRequest& request, Success<LeaderboardResult> onSuccess, Failure onFailure);
    void GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& request, Success<LeaderboardResult> onSuccess,
                                    Failure onFailure);
    void GetTitleData(const std::vector<std::string>& keys, Success<TitleDataResult> onSuccess, Failure onFailure);
    void CreateMatchmakingTicket(const CreateMatchmakingTicketRequest& request,
                                 Success<CreateMatchmakingTicketResult> onSuccess, Failure onFailure);
    void GetMatchmakingTicket(const std::string& ticketId, const std::string& queueName,
                              Success<MatchmakingTicketResult> onSuccess, Failure onFailure);
    void GetMatch(const std::string& matchId, const std::string& queueName, bool returnMemberAttributes,
                  Success<MatchResult> onSuccess, Failure onFailure);
    void CancelAllMatchmakingTickets(const EntityKey& entity, const std::string& queueName,
                                     Success<BackendEmpty> onSuccess, Failure onFailure);

private:
    struct Session {
        std::string PlayerId;
        std::string Ticket;
        std::string EntityToken;
    };

    template <class T, class Work>
    void Call(const char* operation, Work&& work, Success<T> onSuccess, Failure onFailure);
    void Login(const char* operation, std::function<BackendResult<LoginResult>()> work, Success<LoginResult> onSuccess,
               Failure onFailure);

    std::shared_ptr<BackendStore> store_;
    BackendDispatcher& dispatcher_;
    std::string titleId_;
    std::string country_;
    std::string unavailableReason_;
    std::string openReport_;
    BackendHarness harness_;
    /// Shared with the posted login answers, which may outlive the client.
    std::shared_ptr<Session> session_;
};

}  // namespace platform
