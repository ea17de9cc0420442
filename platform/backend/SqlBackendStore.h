#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/BackendStore.h"
#include "platform/backend/SqlDatabase.h"

namespace platform {

/// The backend's rules over a SQL database, written once for both stores: the SQL is what SQLite and
/// PostgreSQL both read, and each store adds how it opens its database, its schema and its locks. Every change
/// is one transaction and reads that must agree share one, so that servers sharing a database keep the rules:
/// name uniqueness and account creation rest on unique constraints, a statistic value is read and written by one
/// statement, versions roll by a conditional update, tickets of one code are made in turn, and a waiting ticket
/// is claimed by an update that only succeeds while it is still waiting.
class SqlBackendStore : public BackendStore {
public:
    ~SqlBackendStore() override;
    SqlBackendStore(const SqlBackendStore&) = delete;
    SqlBackendStore& operator=(const SqlBackendStore&) = delete;

    const BackendConfig& Config() const override { return config_; }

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
    BackendResult<int> CloseStatisticPeriod(const std::string& statisticName) override;
    BackendResult<int> CurrentStatisticVersion(const std::string& statisticName) override;

protected:
    /// The schema version both stores write into their meta table.
    static constexpr int SchemaVersion = 1;

    SqlBackendStore(BackendConfig config, Clock clock);

    /// Writes the schema version into a new database, or checks the one found; inside the caller's transaction.
    /// Answers why the database cannot be used, or nothing.
    static std::string CheckSchemaVersion(SqlDatabase& db);
    /// Makes the statistics and title data the configuration's; the store calls it once its database is open.
    void SeedFromConfig();
    std::int64_t Now() const;

    /// Inside a write transaction: waits until no other writer's transaction holds `key`, and holds it until
    /// this one ends.
    virtual void LockKey(std::string_view key) = 0;
    /// The next value of the counter that orders equal statistic values by when they were reached.
    virtual std::int64_t NextOrder() = 0;

    std::unique_ptr<SqlDatabase> db_;

private:
    struct Account;

    /// Runs one operation body with the store to itself; a collision with another writer runs it again, and a
    /// storage failure becomes a ServiceUnavailable answer.
    template <class T, class Body>
    BackendResult<T> Guard(const char* operation, Body&& body);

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
    std::vector<LeaderboardEntry> ReadEntries(SqlStatement& rows, int firstPosition,
                                              const ProfileConstraints& constraints);
    void ExpireTickets();

    BackendConfig config_;
    Clock clock_;
    std::mutex mutex_;
};

}  // namespace platform
