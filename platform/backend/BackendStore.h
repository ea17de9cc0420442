#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendResult.h"

namespace platform {

/// The backend's state: accounts, user data, statistics, title data and matchmaking. Two stores keep it: a
/// SQLite file (SqliteBackendStore) and a PostgreSQL database that several servers share (PostgresBackendStore);
/// OpenBackendStore picks one by its location. Every operation answers at once; the asynchronous face is
/// BackendClient. Calls other than the logins need the session ticket (or, for matchmaking, the entity token) of
/// a login. A store may be called from several threads; its calls then take turns.
class BackendStore {
public:
    /// UTC seconds since 1970.
    using Clock = std::function<std::int64_t()>;

    virtual ~BackendStore() = default;

    virtual const BackendConfig& Config() const = 0;
    /// Where the state is kept, fit for a log line (never a password).
    virtual std::string Describe() const = 0;
    /// What was repaired when the store was opened, for the user; empty when nothing was.
    virtual std::string OpenNotice() const = 0;

    /// Logs in by device id; `country` is the location the account is seen from.
    virtual BackendResult<LoginResult> LoginWithDeviceId(const DeviceLoginRequest& request,
                                                         const std::string& country) = 0;
    virtual BackendResult<LoginResult> LoginWithCustomId(const CustomIdLoginRequest& request,
                                                         const std::string& country) = 0;

    virtual BackendResult<PlayerProfile> GetPlayerProfile(const std::string& session, const std::string& playerId,
                                                          const ProfileConstraints& constraints) = 0;
    /// `playerId` empty or equal to the caller reads every key; another player's read sees public keys only.
    /// No keys asks for all of them.
    virtual BackendResult<UserDataResult> GetUserData(const std::string& session, const std::string& playerId,
                                                      const std::vector<std::string>& keys) = 0;
    virtual BackendResult<BackendEmpty> UpdateUserData(const std::string& session,
                                                       const std::map<std::string, std::string>& data,
                                                       UserDataPermission permission) = 0;
    /// Answers the stored (trimmed) name.
    virtual BackendResult<std::string> UpdateDisplayName(const std::string& session, const std::string& name) = 0;
    virtual BackendResult<BackendEmpty> UpdateAvatarUrl(const std::string& session, const std::string& url) = 0;

    virtual BackendResult<BackendEmpty> UpdatePlayerStatistics(const std::string& session,
                                                               const std::vector<StatisticUpdate>& updates) = 0;
    virtual BackendResult<LeaderboardResult> GetLeaderboard(const std::string& session,
                                                            const LeaderboardRequest& request) = 0;
    /// Always holds the asked player's own entry (value 0 when the player has none).
    virtual BackendResult<LeaderboardResult> GetLeaderboardAroundPlayer(
            const std::string& session, const LeaderboardAroundPlayerRequest& request) = 0;
    /// No keys asks for all of them.
    virtual BackendResult<TitleDataResult> GetTitleData(const std::string& session,
                                                        const std::vector<std::string>& keys) = 0;

    virtual BackendResult<CreateMatchmakingTicketResult> CreateMatchmakingTicket(
            const std::string& entityToken, const CreateMatchmakingTicketRequest& request) = 0;
    virtual BackendResult<MatchmakingTicketResult> GetMatchmakingTicket(const std::string& entityToken,
                                                                        const std::string& ticketId,
                                                                        const std::string& queueName) = 0;
    virtual BackendResult<MatchResult> GetMatch(const std::string& entityToken, const std::string& matchId,
                                                const std::string& queueName, bool returnMemberAttributes) = 0;
    virtual BackendResult<BackendEmpty> CancelAllMatchmakingTickets(const std::string& entityToken,
                                                                    const EntityKey& entity,
                                                                    const std::string& queueName) = 0;

    /// Operator hook: closes the statistic's current period now (a week, a season); answers the new version.
    virtual BackendResult<int> CloseStatisticPeriod(const std::string& statisticName) = 0;
    virtual BackendResult<int> CurrentStatisticVersion(const std::string& statisticName) = 0;
};

}  // namespace platform
