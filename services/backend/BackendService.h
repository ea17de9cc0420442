#pragma once
// The game's wrapper around the backend client: login, the cloud copy of the profile, the public profile,
// display name and avatar, statistics, leaderboards, the hall of fame and friend matchmaking. Every answer
// arrives later, on the main thread, through the backend client's callbacks.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/records/Opponent.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/base/MonoSingleton.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendSettings.h"
#include "services/backend/BackendHub.h"

namespace vq {

class BackendService : public MonoSingleton<BackendService> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    using LoginCallback = std::function<void(const platform::LoginResult*)>;
    using NameCallback = std::function<void(bool, const std::string&)>;
    using RankCallback = std::function<void(int)>;
    /// Rank, score, ok, version missing.
    using MonthlyResultCallback = std::function<void(int, int, bool, bool)>;

    /// The backend settings every BackendService of this run opens its client with (set by the executable
    /// before the first scene). Empty paths mean the data folder's backend file and the game's configuration.
    static void Configure(platform::BackendSettings settings);
    /// The settings a client is opened with now: the configured ones with the defaults filled in.
    static platform::BackendSettings EffectiveSettings();

    // Fields of the login and the profile -----------------------------------------------------------------
    /// Sent with every login; set in the scene data.
    platform::InfoRequestParams InfoRequestParams{true, {true, true, true}};
    /// Sent with every player-profile and leaderboard request; set in the scene data.
    platform::ProfileConstraints ProfileConstraints{true, true, true};
    static inline std::string SessionTicket;
    /// The logged-in player's entity id (the matchmaking entity).
    static inline std::string EntityId;
    static inline std::string EntityToken;
    /// The cloud profile JSON found at start-up; empty when there is none.
    std::string Profile;
    /// The public profile JSON of the last other player read; empty when there is none.
    std::string CustomPlayerData;
    /// The player's country code as the backend reports it.
    std::string Country;
    /// The player's backend display name.
    std::string DisplayName;
    /// True while a public-profile read is in flight.
    bool Loading = false;

    /// The backend player id of the last successful login.
    const std::string& BackendPlayerId() const { return backendPlayerId; }

    // Statistic names, fixed at construction ---------------------------------------------------------------
    const std::string totalLeaderBoardName = "TrophiesTotal";
    const std::string weeklyLeaderBoardName = "TrophiesWeekly";
    const std::string battleRoyaleLeaderBoardName = "BattleRoyaleTotal";
    const std::string monthlyEventLeaderBoardName = "MonthlyEvent";

    /// Raised after `WorldRanking` was set.
    engine::Event<> WorldRankingLoaded;
    /// Raised after `WeeklyRanking` was set.
    engine::Event<> WeeklyRankingLoaded;
    /// Raised when the monthly top 100 has arrived, before the own monthly rank is known.
    engine::Event<> MonthlyEventLoaded;

    // Login and profile storage -----------------------------------------------------------------------------
    /// Logs in by the device's id, creating the account when there is none; the callback gets null on failure.
    void GuestAuthenticate(LoginCallback callback);
    /// The same with the custom id kept in the preference "device_customID".
    void AuthenticateByCustomID(LoginCallback callback);
    /// Reads the player profile (country, display name) and the cloud profile record, retrying each once.
    void LoadProfile();
    /// Stores the JSON under "Profile" + player id (private).
    void SaveProfile(const std::string& jsonData);
    /// Stores the public profile of `Player1` under "PublicProfile" + player id, readable by every player.
    void SavePublicProfile();
    /// Reads another player's public profile into `CustomPlayerData`; `Loading` until the answer has come.
    void LoadPublicPlayerData(const std::string& Id);
    /// The same, and `done` (may be empty) gets this read's own answer: the stored JSON, or empty text when
    /// there is none or the read failed. An answer that arrives after a later read started still reaches its
    /// own caller, whatever `CustomPlayerData` holds by then.
    void LoadPublicPlayerData(const std::string& Id, std::function<void(const std::string&)> done);
    /// Sets the display name; the callback (may be empty) gets (true, stored name) or (false, error message).
    void UpdateDisplayName(const std::string& name, NameCallback callback = {});
    /// Stores the character id as the avatar URL.
    void UpdateCharacter(int id);
    /// "Profile" + player id.
    std::string GetCombinedProfileKey() const;

    // Statistics, leaderboards and the hall of fame -----------------------------------------------------------
    /// Posts the profile's cups to "TrophiesTotal".
    void UpdateLeaderboard();
    void UpdateWeeklyLeaderboard(int cups);
    void UpdateBattleRoyaleLeaderboard(int wins);
    void UpdateMontlyEventLeaderboard(int score);
    /// Reads the four leaderboards and the own ranks.
    void RequestLeaderboard();
    void GetWeeklyLeaderboardPosition(const std::string& Id, RankCallback callback = {});
    void GetWorldLeaderboardPosition(const std::string& Id, RankCallback callback = {});
    /// The local player's rank and points in version `leadeboardId` of the monthly statistic.
    void GetMonthlyEventResultLeaderboardPosition(int leadeboardId, MonthlyResultCallback callback);
    /// Reads the hall of fame into the hub's `HallOfFame`.
    void GetHallOfFame();

    // Friend matchmaking --------------------------------------------------------------------------------------
    static constexpr const char* FriendMatchQueue = "FriendMatch";
    /// How long a ticket waits for its partner.
    static constexpr int TicketGiveUpSeconds = 3599;
    /// Seconds between two reads of the ticket's state.
    static constexpr float TicketPollSeconds = 7.0f;

    /// Raised with `matchPassword` when the backend has created a ticket.
    engine::Event<const std::string&> TicketCreated;
    /// Raised when the match of a matched ticket has been read into `matchDetails`.
    engine::Event<> MatchStarted;
    /// The id of the last ticket created.
    std::string TicketId;
    /// The last match read: its id (the real-time room) and its members with their attributes.
    platform::MatchResult matchDetails;
    /// The other player of the match, as ReadOpponent found it.
    vq::Opponent Opponent;
    /// The running ticket poll, if any.
    engine::Coroutine pollTicketRoutine;
    /// The code made by the last CreateMatch.
    std::string matchPassword;

    /// Makes a new six-letter code of R, G and B and asks for a ticket as the match's creator (id 0).
    void CreateMatch();
    /// Asks for a ticket with the friend's code as the match's joiner (id 1).
    void JoinMatch(const std::string& password);
    /// Cancels every waiting ticket of the player in the friend queue.
    void CloseAllTickets();
    /// Replaces `Opponent` from `matchDetails`: members are read in order and the first one of the other side
    /// (id 1 for the host, 0 for the joiner) is kept; when there is none the last member read stays. A member
    /// whose attributes cannot be read is passed over. Answers whether the other side was found.
    bool ReadOpponent(bool isHost);

    // Wiring -----------------------------------------------------------------------------------------------
    /// The backend client, opened from the settings at first use.
    platform::BackendClient& Client();
    /// Replaces the client (tests use one on a store of their own).
    void UseClient(std::unique_ptr<platform::BackendClient> client);
    /// Why the backend could not be opened at all (what, where and what to do); empty when it could, or before
    /// the first use.
    std::string StartupProblem() const;

private:
    /// The first active BackendHub component, else this service's own stand-in.
    BackendHub& Hub();
    /// Wraps an answer handler so that it does nothing once this service is gone.
    template <class T>
    platform::BackendClient::Success<T> Alive(std::function<void(BackendService&, const T&)> handler);
    platform::BackendClient::Failure AliveFailure(std::function<void(BackendService&, const platform::BackendError&)> handler);

    void Login(std::function<void(platform::BackendClient&, platform::BackendClient::Success<platform::LoginResult>,
                                  platform::BackendClient::Failure)> send,
               LoginCallback callback);
    void RequestPlayerProfile(bool takeDisplayName, bool isRetry);
    void RequestCloudProfile(bool isRetry);
    /// A failed start-up read: the first failure starts its retry, a failed retry sets the loading error.
    void StartupReadFailed(const platform::BackendError& error, bool isRetry, engine::Routine (BackendService::*retry)(),
                           bool BackendHub::*loadingFlag);
    engine::Routine ProfileRetry();
    engine::Routine DataRetry();
    void TakeCountry(const platform::PlayerProfile& profile);

    void PostStatistic(const std::string& name, int value);
    /// Reads the own rank on a board from the top 100 or, when absent, from an around-player read.
    void FindOwnRank(const std::string& statistic, const platform::LeaderboardResult& top,
                     std::function<void(BackendService&, const platform::LeaderboardEntry&)> take);
    void RequestAllTimePage(std::shared_ptr<platform::LeaderboardResult> target, int start);
    void ReportFailure(const platform::BackendError& error);
    void RequestPosition(const std::string& statistic, const std::string& Id, RankCallback callback);

    void RequestTicket(int id, const std::string& password);
    engine::Routine PollTicket();
    void StopTicketPoll();
    void RequestTicketState(const std::string& ticketId);
    void ReadMatch(const std::string& matchId);

    std::string backendPlayerId;
    std::unique_ptr<platform::BackendClient> client_;
    std::unique_ptr<platform::BackendDispatcher> dispatcher_;
    /// Stands in for the hub while no hub component is active.
    BackendHub ownHub_;
    static inline std::optional<platform::BackendSettings> configured_;
};

}  // namespace vq
