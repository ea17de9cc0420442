/*
 * Defines one interface for the backend's operations, so that callers need not know whether a
 * local store or a server answers. A login comes first: its result holds the session ticket for
 * the player calls and the entity token for the matchmaking calls. Each operation returns its
 * answer directly, so a caller asks Remote whether to wrap the call in Submit to keep the main
 * thread from waiting. StoreOperations implements the interface over a shared store and keeps the
 * defaults of both: it is not remote, and a submitted job runs at once on the calling thread.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/BackendRecords.h"
#include "platform/backend/BackendResult.h"

namespace platform {

// A forward declaration is enough here because the header only holds and passes a shared_ptr to
// the store; code that calls into the store needs its full header.
class BackendStore;

/// The backend's operations, each answered when it returns: the store of this process, or a backend server
/// over the network. `session` is a login's session ticket; the matchmaking calls take its entity token.
class BackendOperations {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~BackendOperations() = default;

    /// True when the calls wait on the network: callers then make them off the main thread (see Submit).
    virtual bool Remote() const { return false; }
    /// Runs `job` on one of the operations' worker threads (remote operations only).
    virtual void Submit(std::function<void()> job) { job(); }

    /// Logs in by device id; `country` is the location the account is seen from.
    virtual BackendResult<LoginResult> LoginWithDeviceId(const DeviceLoginRequest& request,
                                                         const std::string& country) = 0;
    // Works like the device login, but the account is found by an id the caller chooses. Both
    // requests leave CreateAccount false by default, so a first login has to ask for the account
    // to be made.
    virtual BackendResult<LoginResult> LoginWithCustomId(const CustomIdLoginRequest& request,
                                                         const std::string& country) = 0;
    // All parts of the profile are off by default in the constraints; a caller turns on each one
    // it wants to show.
    virtual BackendResult<PlayerProfile> GetPlayerProfile(const std::string& session, const std::string& playerId,
                                                          const ProfileConstraints& constraints) = 0;
    // The player id is separate from the session because the data of another player can be read
    // too, limited to that player's public keys.
    virtual BackendResult<UserDataResult> GetUserData(const std::string& session, const std::string& playerId,
                                                      const std::vector<std::string>& keys) = 0;
    virtual BackendResult<BackendEmpty> UpdateUserData(const std::string& session,
                                                       const std::map<std::string, std::string>& data,
                                                       UserDataPermission permission) = 0;
    virtual BackendResult<std::string> UpdateDisplayName(const std::string& session, const std::string& name) = 0;
    virtual BackendResult<BackendEmpty> UpdateAvatarUrl(const std::string& session, const std::string& url) = 0;
    // Whether a posted value replaces the stored one or is added to it depends on the statistic's
    // configured aggregation: posting 5 over 10 gives 5 with Last and 15 with Sum.
    virtual BackendResult<BackendEmpty> UpdatePlayerStatistics(const std::string& session,
                                                               const std::vector<StatisticUpdate>& updates) = 0;
    // Positions count from 0. The request's defaults ask for positions 0 to 99, so the next page
    // begins at StartPosition 100. Without a Version the current one is read, which may change
    // between two pages if the statistic resets; passing the Version of the first answer keeps the
    // pages together.
    virtual BackendResult<LeaderboardResult> GetLeaderboard(const std::string& session,
                                                            const LeaderboardRequest& request) = 0;
    // Takes a player instead of a start position, and its default MaxResultsCount is 1, not 100.
    virtual BackendResult<LeaderboardResult> GetLeaderboardAroundPlayer(
        const std::string& session, const LeaderboardAroundPlayerRequest& request) = 0;
    virtual BackendResult<TitleDataResult> GetTitleData(const std::string& session,
                                                        const std::vector<std::string>& keys) = 0;
    // Gives back only a ticket id. Callers keep it together with the queue name, since the later
    // ticket query takes both.
    virtual BackendResult<CreateMatchmakingTicketResult> CreateMatchmakingTicket(
        const std::string& entityToken, const CreateMatchmakingTicketRequest& request) = 0;
    // The interface has no notification of a match, so a waiting caller asks again until the
    // status is Matched or Canceled. MatchId is set only once the ticket is matched and is then
    // the input of GetMatch.
    virtual BackendResult<MatchmakingTicketResult> GetMatchmakingTicket(const std::string& entityToken,
                                                                        const std::string& ticketId,
                                                                        const std::string& queueName) = 0;
    virtual BackendResult<MatchResult> GetMatch(const std::string& entityToken, const std::string& matchId,
                                                const std::string& queueName, bool returnMemberAttributes) = 0;
    virtual BackendResult<BackendEmpty> CancelAllMatchmakingTickets(const std::string& entityToken,
                                                                    const EntityKey& entity,
                                                                    const std::string& queueName) = 0;
};

/// The operations of a store in this process.
class StoreOperations : public BackendOperations {
public:
    // Shares ownership, so the store lives at least as long as this object. The pointer must not
    // be null, as the calls use it unchecked.
    explicit StoreOperations(std::shared_ptr<BackendStore> store) : store_(std::move(store)) {}

    // Returns a reference to the member; copy the shared_ptr to keep the store beyond the life of
    // this object.
    const std::shared_ptr<BackendStore>& Store() const { return store_; }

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
    std::shared_ptr<BackendStore> store_;
};

}  // namespace platform
