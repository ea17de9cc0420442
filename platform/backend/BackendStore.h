#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendResult.h"

namespace platform {

class SqliteDatabase;
class SqliteStatement;

/// The backend's state in one SQLite file (WAL mode), shared by every process that opens the same file.
/// Every operation answers at once; the asynchronous face is BackendClient.
/// Calls other than the logins need the session ticket (or, for matchmaking, the entity token) of a login.
class BackendStore {
public:
    /// UTC seconds since 1970.
    using Clock = std::function<std::int64_t()>;

    /// Opens or creates `file`; any number of processes may do so at once. A file that is not a sound database
    /// (a file cut short included) is moved aside (see SetAsideFile) and a new one is made. The title data become
    /// the configuration's. Throws SqliteError when the file cannot be used.
    BackendStore(std::filesystem::path file, BackendConfig config, Clock clock = {});
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    /// Where a damaged file found at opening was moved; empty when there was none.
    const std::filesystem::path& SetAsideFile() const { return setAside_; }
    /// What was wrong with that file ("it is cut to 1 byte").
    const std::string& Damage() const { return damage_; }
    const BackendConfig& Config() const { return config_; }

    /// Logs in by device id; `country` is the location the account is seen from.
    BackendResult<LoginResult> LoginWithDeviceId(const DeviceLoginRequest& request, const std::string& country);
    BackendResult<LoginResult> LoginWithCustomId(const CustomIdLoginRequest& request, const std::string& country);

    BackendResult<PlayerProfile> GetPlayerProfile(const std::string& session, const std::string& playerId,
                                                  const ProfileConstraints& constraints);
    /// `playerId` empty or equal to the caller reads every key; another player's read sees public keys only.
    /// No keys asks for all of them.
    BackendResult<UserDataResult> GetUserData(const std::string& session, const std::string& playerId,
                                              const std::vector<std::string>& keys);
    BackendResult<BackendEmpty> UpdateUserData(const std::string& session,
                                               const std::map<std::string, std::string>& data,
                                               UserDataPermission permission);
    /// Answers the stored (trimmed) name.
    BackendResult<std::string> UpdateDisplayName(const std::string& session, const std::string& name);
    BackendResult<BackendEmpty> UpdateAvatarUrl(const std::string& session, const std::string& url);

    BackendResult<BackendEmpty> UpdatePlayerStatistics(const std::string& session,
                                                       const std::vector<StatisticUpdate>& updates);
    BackendResult<LeaderboardResult> GetLeaderboard(const std::string& session, const LeaderboardRequest& request);
    /// Always holds the asked player's own entry (value 0 when the player has none).
    BackendResult<LeaderboardResult> GetLeaderboardAroundPlayer(const std::string& session,
                                                                const LeaderboardAroundPlayerRequest& request);
    /// No keys asks for all of them.
    BackendResult<TitleDataResult> GetTitleData(const std::string& session, const std::vector<std::string>& keys);

    BackendResult<CreateMatchmakingTicketResult> CreateMatchmakingTicket(const std::string& entityToken,
                                                                         const CreateMatchmakingTicketRequest& request);
    BackendResult<MatchmakingTicketResult> GetMatchmakingTicket(const std::string& entityToken,
                                                                const std::string& ticketId,
                                                                const std::string& queueName);
    BackendResult<MatchResult> GetMatch(const std::string& entityToken, const std::string& matchId,
                                        const std::string& queueName, bool returnMemberAttributes);
    BackendResult<BackendEmpty> CancelAllMatchmakingTickets(const std::string& entityToken, const EntityKey& entity,
                                                            const std::string& queueName);

    /// Operator hook: closes the statistic's current period now (a week, a season); answers the new version.
    BackendResult<int> CloseStatisticPeriod(const std::string& statisticName);
    BackendResult<int> CurrentStatisticVersion(const std::string& statisticName);

private:
    struct Account;

    void OpenChecked();
    /// Makes a new, whole file at the store's path unless another process made one first.
    void CreateFile();
    static void CreateSchema(SqliteDatabase& db);
    void SeedFromConfig();
    std::int64_t Now() const;

    std::optional<std::string> PlayerOfSession(const std::string& session);
    std::optional<std::string> PlayerOfEntityToken(const std::string& token);
    std::optional<Account> FindAccount(const std::string& playerId);
    BackendResult<LoginResult> Login(const char* operation, const std::string& titleId, const char* idColumn,
                                     const std::string& id, bool create, const InfoRequestParams& info,
                                     const std::string& country);
    PlayerProfile MakeProfile(const Account& account, const ProfileConstraints& constraints) const;
    /// The statistic's current version after every period that has ended since it was last looked at.
    int RollStatistic(const StatisticDefinition& statistic);
    int RollStatisticInTransaction(const StatisticDefinition& statistic);
    std::optional<BackendError> CheckVersion(const char* operation, const StatisticDefinition& statistic,
                                             std::optional<int> asked, int& version);
    /// Entries from a query of EntryColumns, numbered from `firstPosition`.
    std::vector<LeaderboardEntry> ReadEntries(SqliteStatement& rows, int firstPosition,
                                              const ProfileConstraints& constraints);
    void ExpireTickets();

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    std::string damage_;
    BackendConfig config_;
    Clock clock_;
    std::unique_ptr<SqliteDatabase> db_;
};

}  // namespace platform
