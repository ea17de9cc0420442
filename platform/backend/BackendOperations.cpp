/*
 * Answers the backend operations from a store in the same process by passing each call straight to
 * the store method of the same name. No arguments are checked or changed here and no state is kept
 * besides the store pointer, so the rules of an operation belong in the store. Every method
 * dereferences that pointer without a test, so the object needs a non-null store. The store's full
 * header is included here because the class header only forward-declares it.
 */
#include "platform/backend/BackendOperations.h"

#include "platform/backend/BackendStore.h"

namespace platform {

BackendResult<LoginResult> StoreOperations::LoginWithDeviceId(const DeviceLoginRequest& request,
                                                              const std::string& country) {
    return store_->LoginWithDeviceId(request, country);
}

BackendResult<LoginResult> StoreOperations::LoginWithCustomId(const CustomIdLoginRequest& request,
                                                              const std::string& country) {
    return store_->LoginWithCustomId(request, country);
}

BackendResult<PlayerProfile> StoreOperations::GetPlayerProfile(const std::string& session, const std::string& playerId,
                                                               const ProfileConstraints& constraints) {
    return store_->GetPlayerProfile(session, playerId, constraints);
}

// The answer maps only the keys that exist, so callers have to expect a requested key to be absent
// from it.
BackendResult<UserDataResult> StoreOperations::GetUserData(const std::string& session, const std::string& playerId,
                                                           const std::vector<std::string>& keys) {
    return store_->GetUserData(session, playerId, keys);
}

// The single permission travels with the whole map; giving keys different permissions takes
// separate calls.
BackendResult<BackendEmpty> StoreOperations::UpdateUserData(const std::string& session,
                                                            const std::map<std::string, std::string>& data,
                                                            UserDataPermission permission) {
    return store_->UpdateUserData(session, data, permission);
}

// Unlike the avatar update, this one answers with a string, so its result type cannot be swapped
// for BackendEmpty.
BackendResult<std::string> StoreOperations::UpdateDisplayName(const std::string& session, const std::string& name) {
    return store_->UpdateDisplayName(session, name);
}

BackendResult<BackendEmpty> StoreOperations::UpdateAvatarUrl(const std::string& session, const std::string& url) {
    return store_->UpdateAvatarUrl(session, url);
}

BackendResult<BackendEmpty> StoreOperations::UpdatePlayerStatistics(const std::string& session,
                                                                    const std::vector<StatisticUpdate>& updates) {
    return store_->UpdatePlayerStatistics(session, updates);
}

BackendResult<LeaderboardResult> StoreOperations::GetLeaderboard(const std::string& session,
                                                                 const LeaderboardRequest& request) {
    return store_->GetLeaderboard(session, request);
}

BackendResult<LeaderboardResult> StoreOperations::GetLeaderboardAroundPlayer(
    const std::string& session, const LeaderboardAroundPlayerRequest& request) {
    return store_->GetLeaderboardAroundPlayer(session, request);
}

BackendResult<TitleDataResult> StoreOperations::GetTitleData(const std::string& session,
                                                             const std::vector<std::string>& keys) {
    return store_->GetTitleData(session, keys);
}

// From here on the first argument is the entity token, not the session ticket. Both are plain
// strings, so the compiler does not notice when one is passed for the other.
BackendResult<CreateMatchmakingTicketResult> StoreOperations::CreateMatchmakingTicket(
    const std::string& entityToken, const CreateMatchmakingTicketRequest& request) {
    return store_->CreateMatchmakingTicket(entityToken, request);
}

// Three strings in a row: the order is token, ticket, queue, and a swap would still compile.
BackendResult<MatchmakingTicketResult> StoreOperations::GetMatchmakingTicket(const std::string& entityToken,
                                                                             const std::string& ticketId,
                                                                             const std::string& queueName) {
    return store_->GetMatchmakingTicket(entityToken, ticketId, queueName);
}

// With returnMemberAttributes false, the members come back with empty Attributes, which is not a
// JSON object and should not be parsed as one.
BackendResult<MatchResult> StoreOperations::GetMatch(const std::string& entityToken, const std::string& matchId,
                                                     const std::string& queueName, bool returnMemberAttributes) {
    return store_->GetMatch(entityToken, matchId, queueName, returnMemberAttributes);
}

// The entity is passed beside the token and forwarded as given; nothing here compares the two.
BackendResult<BackendEmpty> StoreOperations::CancelAllMatchmakingTickets(const std::string& entityToken,
                                                                         const EntityKey& entity,
                                                                         const std::string& queueName) {
    return store_->CancelAllMatchmakingTickets(entityToken, entity, queueName);
}

}  // namespace platform
