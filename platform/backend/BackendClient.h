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

class BackendOperations;
class BackendStore;

/// The asynchronous backend client. Every call posts exactly one answer, success or failure, through the
/// dispatcher: on the main thread, after the harness's delay, never inside the call. The store of this process
/// answers at once; a backend server's calls run on worker threads and their answers come back to the main thread.
/// Answers come in the order their delays (and the network) give, not the order of the calls.
/// After a login the client keeps the session and sends it with every later call.
class BackendClient {
public:
    template <class T>
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void(const BackendError&)>;

    /// `store` may be null (the backend could not be opened): every call then fails with `unavailableReason`.
    BackendClient(std::shared_ptr<BackendStore> store, BackendDispatcher& dispatcher, std::string titleId,
                  std::string country, std::string unavailableReason = {});
    /// A client of any operations: a store of this process or a backend server. Null: every call fails.
    BackendClient(std::shared_ptr<BackendOperations> operations, BackendDispatcher& dispatcher, std::string titleId,
                  std::string country, std::string unavailableReason = {});
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    /// Opens the backend the settings name: the server at `Url`, else the file. What went wrong or was repaired
    /// at opening is in OpenReport().
    static std::unique_ptr<BackendClient> Open(const BackendSettings& settings, BackendDispatcher& dispatcher);

    BackendHarness& Harness() { return harness_; }
    /// A message about the opening of the backend (a damaged file moved aside, or why it cannot be used).
    const std::string& OpenReport() const { return openReport_; }
    const std::string& TitleId() const { return titleId_; }
    bool IsLoggedIn() const;
    /// The player id of the last login answered.
    const std::string& PlayerId() const;
    /// True when there is a backend to call (its file opened, or a server named).
    bool Usable() const { return operations_ != nullptr; }
    /// The store behind this client when it is one of this process (shared with other clients), else null.
    const std::shared_ptr<BackendStore>& Store() const { return store_; }
    const std::shared_ptr<BackendOperations>& Operations() const { return operations_; }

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
    template <class T>
    using Work = std::function<BackendResult<T>(BackendOperations&)>;

    template <class T>
    void Call(const char* operation, Work<T> work, Success<T> onSuccess, Failure onFailure);
    void Login(const char* operation, Work<LoginResult> work, Success<LoginResult> onSuccess, Failure onFailure);

    std::shared_ptr<BackendOperations> operations_;
    std::shared_ptr<BackendStore> store_;
    BackendDispatcher& dispatcher_;
    std::string titleId_;
    std::string country_;
    std::string unavailableReason_;
    std::string openReport_;
    BackendHarness harness_;
    /// Shared with the posted login answers, which may outlive the client.
    std::shared_ptr<Session> session_;
    /// Lives as long as the client: answers that come back from the network after it are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
