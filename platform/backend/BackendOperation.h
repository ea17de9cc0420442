/*
 * Keeps one spelling of each operation name for code that passes names around as text.
 * BackendHarness compares them as whole strings, case included, so a rule with a misspelled name
 * matches no call and raises no error. Using these constants instead of literals turns such a slip
 * into a compile error. Changing a value also changes which rules written as plain text still
 * match.
 */
#pragma once

// The names of the backend's operations, as fault and latency rules name them.
namespace platform::BackendOperation {
inline constexpr const char* LoginWithDeviceId = "LoginWithDeviceId";
inline constexpr const char* LoginWithCustomId = "LoginWithCustomId";
inline constexpr const char* GetPlayerProfile = "GetPlayerProfile";
inline constexpr const char* GetUserData = "GetUserData";
inline constexpr const char* UpdateUserData = "UpdateUserData";
inline constexpr const char* UpdateDisplayName = "UpdateDisplayName";
inline constexpr const char* UpdateAvatarUrl = "UpdateAvatarUrl";
inline constexpr const char* UpdatePlayerStatistics = "UpdatePlayerStatistics";
inline constexpr const char* GetLeaderboard = "GetLeaderboard";
inline constexpr const char* GetLeaderboardAroundPlayer = "GetLeaderboardAroundPlayer";
inline constexpr const char* GetTitleData = "GetTitleData";
inline constexpr const char* CreateMatchmakingTicket = "CreateMatchmakingTicket";
inline constexpr const char* GetMatchmakingTicket = "GetMatchmakingTicket";
inline constexpr const char* GetMatch = "GetMatch";
inline constexpr const char* CancelAllMatchmakingTickets = "CancelAllMatchmakingTickets";
}  // namespace platform::BackendOperation
