#pragma once

// The plain request and answer records of the backend's operations.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// Which parts of a player's profile an answer carries.
struct ProfileConstraints {
    bool ShowDisplayName = false;
    bool ShowAvatarUrl = false;
    bool ShowLocations = false;
};

struct Location {
    /// Two-letter country code.
    std::string CountryCode;
};

struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<Location> Locations;
};

/// Extra information a login answer carries.
struct InfoRequestParams {
    bool GetPlayerProfile = false;
    platform::ProfileConstraints ProfileConstraints;
};

/// The entity type of a player's account in entity calls (matchmaking).
inline constexpr const char* PlayerEntityType = "title_player_account";

struct EntityKey {
    std::string Id;
    std::string Type;
};

struct EntityTokenResult {
    EntityKey Entity;
    std::string EntityToken;
};

struct DeviceLoginRequest {
    std::string TitleId;
    std::string DeviceId;
    std::string DeviceModel;
    std::string OS;
    bool CreateAccount = false;
    InfoRequestParams InfoRequestParameters;
};

struct CustomIdLoginRequest {
    std::string TitleId;
    std::string CustomId;
    bool CreateAccount = false;
    InfoRequestParams InfoRequestParameters;
};

struct LoginResult {
    std::string PlayerId;
    std::string SessionTicket;
    EntityTokenResult EntityToken;
    bool NewlyCreated = false;
    /// Present when the login asked for it.
    std::optional<platform::PlayerProfile> PlayerProfile;
};

enum class UserDataPermission { Private, Public };

struct UserDataRecord {
    std::string Value;
    UserDataPermission Permission = UserDataPermission::Private;
};

struct UserDataResult {
    /// Only the keys that exist (and, for another player, only the public ones).
    std::map<std::string, UserDataRecord> Data;
};

struct StatisticUpdate {
    std::string StatisticName;
    std::int32_t Value = 0;
};

struct LeaderboardRequest {
    std::string StatisticName;
    int StartPosition = 0;
    int MaxResultsCount = 100;
    platform::ProfileConstraints ProfileConstraints;
    /// The statistic version to read; the current one when absent.
    std::optional<int> Version;
};

struct LeaderboardAroundPlayerRequest {
    std::string StatisticName;
    std::string PlayerId;
    int MaxResultsCount = 1;
    platform::ProfileConstraints ProfileConstraints;
    std::optional<int> Version;
};

struct LeaderboardEntry {
    std::string PlayerId;
    std::string DisplayName;
    /// 0-based and contiguous.
    int Position = 0;
    std::int32_t StatValue = 0;
    PlayerProfile Profile;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> Leaderboard;
    /// The statistic version the entries belong to.
    int Version = 0;
};

struct TitleDataResult {
    std::map<std::string, std::string> Data;
};

struct MatchmakingPlayer {
    EntityKey Entity;
    /// A JSON object, as text.
    std::string Attributes;
};

struct CreateMatchmakingTicketRequest {
    MatchmakingPlayer Creator;
    int GiveUpAfterSeconds = 0;
    std::string QueueName;
};

struct CreateMatchmakingTicketResult {
    std::string TicketId;
};

/// Ticket status texts.
namespace TicketStatus {
inline constexpr const char* WaitingForMatch = "WaitingForMatch";
inline constexpr const char* Matched = "Matched";
inline constexpr const char* Canceled = "Canceled";
}  // namespace TicketStatus

struct MatchmakingTicketResult {
    std::string TicketId;
    std::string QueueName;
    std::string Status;
    /// Set once the ticket is matched.
    std::string MatchId;
};

struct MatchMember {
    EntityKey Entity;
    /// A JSON object as text; empty when the attributes were not asked for.
    std::string Attributes;
};

struct MatchResult {
    std::string MatchId;
    std::vector<MatchMember> Members;
};

/// The answer of an operation that returns nothing.
struct BackendEmpty {};

}  // namespace platform
