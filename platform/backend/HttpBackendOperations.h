#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendOperations.h"
#include "platform/backend/BackendUrl.h"

namespace platform {

/// The backend's operations over HTTP/1.1 (TLS for https) to a backend server, with JSON bodies. Each call waits
/// for its answer; Submit runs calls on the operations' own worker threads, each with its own kept-alive
/// connection. A server that cannot be reached, a time-out, an answer of 500 or above without an error body and an
/// answer that is not of the operation's form are ServiceUnavailable errors; the server's own errors keep their
/// codes. With https the server's certificate must be valid for the host (the system's certificate authorities,
/// or the file SSL_CERT_FILE names).
class HttpBackendOperations : public BackendOperations {
public:
    /// `timeout` bounds each step of a call (connecting, sending, receiving); `workers` calls run at once.
    explicit HttpBackendOperations(BackendUrl url, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                   int workers = 4);
    ~HttpBackendOperations() override;
    HttpBackendOperations(const HttpBackendOperations&) = delete;
    HttpBackendOperations& operator=(const HttpBackendOperations&) = delete;

    const BackendUrl& Url() const { return url_; }
    bool Remote() const override { return true; }
    void Submit(std::function<void()> job) override;
    /// Jobs submitted and not yet finished.
    int Pending() const;

    BackendResult<LoginResult> LoginWithDeviceId(const DeviceLoginRequest& request,
                                                 const std::string& country) override;
    BackendResult<LoginResult> LoginWithCustomId(const CustomIdLoginRequest& request,
                                                 const std::string& country) override;
    BackendResult<PlayerProfile> GetPlayerProfile(const std::string& session, const std::string& playerId,
                                                  const ProfileConstraints& constraints) override;
    BackendResult<UserDataResult> GetUserData(const std::string& session, const std::string& playerId,
                                              const std::vector<std::string>& keys) override;
    BackendResult<BackendEmpty> UpdateUserData(const std::string& session,
                                               const std::map<std::string, std::string>& data,
                                               UserDataPermission permission) override;
    BackendResult<std::string> UpdateDisplayName(const std::string& session, const std::string& name) override;
    BackendResult<BackendEmpty> UpdateAvatarUrl(const std::string& session, const std::string& url) override;
    BackendResult<BackendEmpty> UpdatePlayerStatistics(const std::string& session,
                                                       const std::vector<StatisticUpdate>& updates) override;
    BackendResult<LeaderboardResult> GetLeaderboard(const std::string& session,
                                                    const LeaderboardRequest& request) override;
    BackendResult<LeaderboardResult> GetLeaderboardAroundPlayer(const std::string& session,
                                                                const LeaderboardAroundPlayerRequest& request) override;
    BackendResult<TitleDataResult> GetTitleData(const std::string& session,
                                                const std::vector<std::string>& keys) override;
    BackendResult<CreateMatchmakingTicketResult> CreateMatchmakingTicket(
        const std::string& entityToken, const CreateMatchmakingTicketRequest& request) override;
    BackendResult<MatchmakingTicketResult> GetMatchmakingTicket(const std::string& entityToken,
                                                                const std::string& ticketId,
                                                                const std::string& queueName) override;
    BackendResult<MatchResult> GetMatch(const std::string& entityToken, const std::string& matchId,
                                        const std::string& queueName, bool returnMemberAttributes) override;
    BackendResult<BackendEmpty> CancelAllMatchmakingTickets(const std::string& entityToken, const EntityKey& entity,
                                                            const std::string& queueName) override;

private:
    struct Transport;
    struct Workers;

    /// Posts `body` to the operation's address with the credential in `header` (none when null), and reads the answer.
    template <class T>
    BackendResult<T> Send(const char* operation, const char* header, const std::string& credential,
                          const nlohmann::ordered_json& body);

    BackendUrl url_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<Workers> workers_;
};

}  // namespace platform
