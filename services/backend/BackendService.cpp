/*
 * Carries the game's traffic with the backend: login, profile storage, statistics, leaderboards
 * and friend matchmaking. Requests go out through Client() and their answers arrive in callbacks,
 * which put the results in this service's fields, in the hub or in the local profile. Login comes
 * first, because the player id and entity id it stores go into the keys and requests of later
 * calls. A posted statistic sets off a refresh of the leaderboards, and a created ticket is polled
 * until it is matched or canceled.
 */
#include "services/backend/BackendService.h"

#include <exception>

#include "app/profile/Player.h"
#include "app/profile/PlayerJson.h"
#include "app/profile/PublicProfile.h"
#include "app/records/RecordsJson.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/DeviceIdFile.h"
#include "platform/backend/RandomToken.h"
#include "services/backend/MainThreadBackendDispatcher.h"
#include "services/backend/MatchmakingAttributes.h"

namespace vq {

using platform::BackendClient;
using platform::BackendError;
using platform::LeaderboardEntry;
using platform::LeaderboardResult;

namespace {

constexpr const char* ApiWarning = "Something went wrong with your API call. Here's some debug information:";
// Names the stored id that AuthenticateByCustomID logs in with. Under another name the old id
// would not be found, and the device would log in with a new one.
constexpr const char* CustomIdPreference = "device_customID";
// Both the number of entries asked for and the step between pages: the all-time list is read from
// positions 0, 100 and 200.
constexpr int PageSize = 100;

/// A new GUID in its 36-character hyphenated form (random, version 4).
std::string NewGuid() {
    // The indexes and cuts below count on 32 digits, split 8-4-4-4-12.
    std::string hex = platform::RandomToken::Hex(16);
    // Lower case has to come first, since the variant digit below is worked out from 'a' to 'f'
    // only.
    for (char& c : hex)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    // Index 12 opens the third group, where a GUID holds its version.
    hex[12] = '4';
    // Keeps the digit's low two bits and sets the variant in the upper ones, so the result is 8,
    // 9, a or b. For example, 'e' is 14, 14 & 3 is 2, which gives 'a'; '7' gives 'b'.
    hex[16] = "89ab"[(hex[16] >= 'a' ? hex[16] - 'a' + 10 : hex[16] - '0') & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

}  // namespace

// Wiring ------------------------------------------------------------------------------------------------------

void BackendService::Configure(platform::BackendSettings settings) { configured_ = std::move(settings); }

// Fills in the paths left empty, on a copy, so configured_ keeps just what Configure was given.
platform::BackendSettings BackendService::EffectiveSettings() {
    platform::BackendSettings settings = configured_.value_or(platform::BackendSettings{});
    if (settings.File.empty())
        settings.File = platform::BackendSettings::DefaultFile(engine::Application::persistentDataPath());
    if (settings.ConfigFile.empty())
        settings.ConfigFile = std::filesystem::path(VQ_ASSETS_DIR) / "Backend" / "BackendConfig.json";
    return settings;
}

// Opens the client on first use and keeps it, so settings given to Configure after that no longer
// reach it. The dispatcher is handed over by reference and therefore has to exist before the
// client is opened.
BackendClient& BackendService::Client() {
    if (!client_) {
        dispatcher_ = std::make_unique<MainThreadBackendDispatcher>();
        client_ = BackendClient::Open(EffectiveSettings(), *dispatcher_);
        // A client that is not usable is kept and returned all the same. Its report is logged
        // once, here, and stays available through StartupProblem.
        if (!client_->OpenReport().empty()) {
            if (client_->Usable()) engine::Debug::LogWarning(client_->OpenReport());
            else engine::Debug::LogError(client_->OpenReport());
        }
    }
    return *client_;
}

// A client set here takes the place of the one Client() would open, so neither the settings nor
// the dispatcher are used for it. Setting null makes the next Client() call open one.
void BackendService::UseClient(std::unique_ptr<BackendClient> client) { client_ = std::move(client); }

// Empty both when the client is usable and when none has been opened yet, so it tells something
// only after the first use of Client().
std::string BackendService::StartupProblem() const {
    return client_ && !client_->Usable() ? client_->OpenReport() : std::string();
}

// Searches again on each call, so a hub that becomes active later is picked up. Until then ownHub_
// stands in, which lets callers write flags and results without a null check; its contents are not
// copied to the hub found later.
BackendHub& BackendService::Hub() {
    if (auto* e = engine::Engine::TryCurrent())
        if (auto* hub = e->FindFirstActive<BackendHub>()) return *hub;
    return ownHub_;
}

// Wraps a handler so that an answer arriving after this component is gone is dropped. The service
// is passed in as an argument: handlers should use that `s` and not capture `this`, which would
// get round the check.
template <class T>
BackendClient::Success<T> BackendService::Alive(std::function<void(BackendService&, const T&)> handler) {
    engine::Ref<BackendService> self(this);
    return [self, handler = std::move(handler)](const T& value) {
        if (BackendService* s = self.get()) handler(*s, value);
    };
}

// A failure handler is the same wrapper with BackendError as its value.
BackendClient::Failure BackendService::AliveFailure(std::function<void(BackendService&, const BackendError&)> handler) {
    return Alive<BackendError>(std::move(handler));
}

// Login ---------------------------------------------------------------------------------------------------------

void BackendService::Login(
    std::function<void(BackendClient&, BackendClient::Success<platform::LoginResult>, BackendClient::Failure)> send,
    LoginCallback callback) {
    // Both kinds of login share these two handlers; `send` only chooses the client call and its
    // request.
    send(Client(),
         Alive<platform::LoginResult>([callback](BackendService& s, const platform::LoginResult& result) {
             // The ids are stored before the callback runs, so the callback can go straight on to
             // LoadProfile, which needs backendPlayerId.
             s.backendPlayerId = result.PlayerId;
             SessionTicket = result.SessionTicket;
             EntityId = result.EntityToken.Entity.Id;
             EntityToken = result.EntityToken.EntityToken;
             // The pointer leads to the answer being handled, so a callback should copy what it
             // wants to keep.
             if (callback) callback(&result);
         }),
         AliveFailure([callback](BackendService&, const BackendError& error) {
             // Null is how the caller learns of a failed login; the reason goes only to the log.
             if (callback) callback(nullptr);
             engine::Debug::LogError(error.Report);
         }));
}

void BackendService::GuestAuthenticate(LoginCallback callback) {
    // The device's own id, kept in the data folder, stands in for the Android id.
    std::string deviceId;
    try {
        std::string report;
        // Can return an id and fill the report as well; the login then goes on with that id after
        // the warning. Only an exception leaves deviceId empty.
        deviceId = platform::DeviceIdFile::LoadOrCreate(
            platform::DeviceIdFile::DefaultFile(engine::Application::persistentDataPath()), &report);
        if (!report.empty()) engine::Debug::LogWarning(report);
    } catch (const std::exception& e) {
        // The login then fails through the backend like any other, with its answer in a later frame.
        engine::Debug::LogError(e.what());
    }
    const auto& facts = engine::Application::facts();
    platform::DeviceLoginRequest request{Client().TitleId(), deviceId, facts.deviceModel, facts.operatingSystem, true,
                                         InfoRequestParams};
    Login([request](BackendClient& c, auto ok, auto fail) { c.LoginWithDeviceId(request, ok, fail); },
          std::move(callback));
}

void BackendService::AuthenticateByCustomID(LoginCallback callback) {
    std::string customId = engine::PlayerPrefs::GetString(CustomIdPreference, "");
    // HasKey decides, not the text, so a new id is made only when none was ever stored.
    if (!engine::PlayerPrefs::HasKey(CustomIdPreference)) customId = NewGuid();
    engine::PlayerPrefs::SetString(CustomIdPreference, customId);
    // The id is written out before the login is sent. If the login fails or the game closes, the
    // next attempt uses the same id instead of making another.
    engine::PlayerPrefs::Save();
    platform::CustomIdLoginRequest request{Client().TitleId(), customId, true, InfoRequestParams};
    Login([request](BackendClient& c, auto ok, auto fail) { c.LoginWithCustomId(request, ok, fail); },
          std::move(callback));
}

// Profile storage -------------------------------------------------------------------------------------------------

std::string BackendService::GetCombinedProfileKey() const { return "Profile" + backendPlayerId; }

// Takes the first location only. A profile without locations leaves the Country read earlier.
void BackendService::TakeCountry(const platform::PlayerProfile& profile) {
    if (!profile.Locations.empty()) Country = profile.Locations.front().CountryCode;
}

// Call after login, as both reads use backendPlayerId. They are sent together and may be answered
// in either order; each answer clears only its own loading flag, so a caller has to wait for both.
void BackendService::LoadProfile() {
    Hub().LoadingProfile = true;
    RequestPlayerProfile(true, false);
    RequestCloudProfile(false);
}

void BackendService::RequestPlayerProfile(bool takeDisplayName, bool isRetry) {
    Client().GetPlayerProfile(
        backendPlayerId, ProfileConstraints,
        Alive<platform::PlayerProfile>([takeDisplayName](BackendService& s, const platform::PlayerProfile& profile) {
            s.TakeCountry(profile);
            if (takeDisplayName) s.DisplayName = profile.DisplayName;
            // Cleared last, so code waiting for the flag finds the country and name already in
            // place.
            s.Hub().LoadingProfile = false;
        }),
        AliveFailure([isRetry](BackendService& s, const BackendError& error) {
            s.StartupReadFailed(error, isRetry, &BackendService::ProfileRetry, &BackendHub::LoadingProfile);
        }));
}

void BackendService::RequestCloudProfile(bool isRetry) {
    // Worked out once and captured, so the answer is searched under the key that was asked for
    // even if backendPlayerId changes meanwhile.
    const std::string key = GetCombinedProfileKey();
    Client().GetUserData(
        backendPlayerId, {key},
        Alive<platform::UserDataResult>([key](BackendService& s, const platform::UserDataResult& result) {
            // A player with nothing saved has no such key: Profile stays as it was, and the read
            // still counts as finished.
            if (auto it = result.Data.find(key); it != result.Data.end()) s.Profile = it->second.Value;
            s.Hub().LoadingData = false;
        }),
        AliveFailure([isRetry](BackendService& s, const BackendError& error) {
            s.StartupReadFailed(error, isRetry, &BackendService::DataRetry, &BackendHub::LoadingData);
        }));
}

// Shared by both start-up reads, which pass in their own retry routine and hub flag. The first
// failure only starts the retry and leaves the flag raised, so start-up goes on waiting. If the
// retry fails too, the error is set and the flag drops; there is no third attempt.
void BackendService::StartupReadFailed(const BackendError& error, bool isRetry, engine::Routine (BackendService::*retry)(),
                                       bool BackendHub::*loadingFlag) {
    engine::Debug::LogError("ERROR: " + error.Report);
    if (!isRetry) {
        StartCoroutine((this->*retry)());
        return;
    }
    // Set before the flag is cleared, so whoever waits for the flag can see at once that the read
    // failed.
    Hub().BackendLoadingError = true;
    Hub().*loadingFlag = false;
}

engine::Routine BackendService::ProfileRetry() {
    // The pause counts from the failure: a read that fails after 2 seconds is sent again at about
    // 5.
    co_await engine::WaitForSeconds{3.0f};
    // The retry takes only the country; the display name stays as it was.
    RequestPlayerProfile(false, true);
}

engine::Routine BackendService::DataRetry() {
    co_await engine::WaitForSeconds{3.0f};
    // Passing true marks this as the last attempt, so another failure ends in BackendLoadingError
    // instead of a new routine.
    RequestCloudProfile(true);
}

// Overwrites the entry that RequestCloudProfile reads, so the id must be the one from login. The
// handlers only log and use no member, hence no Alive; the caller is not told the outcome.
void BackendService::SaveProfile(const std::string& jsonData) {
    Client().UpdateUserData(
        {{GetCombinedProfileKey(), jsonData}}, platform::UserDataPermission::Private,
        [](const platform::BackendEmpty&) { engine::Debug::Log("Saved"); },
        [](const BackendError& error) { engine::Debug::LogError("ERROR: " + error.Report); });
}

void BackendService::SavePublicProfile() {
    Player* player = Hub().LocalProfile();
    if (!player) {
        engine::Debug::LogError("ERROR: there is no local profile to publish");
        return;
    }
    // This entry is written with public permission, so the player is first cut down to a
    // PublicProfile. LoadPublicPlayerData reads it back under the same prefix and the player's id.
    const std::string json = PlayerJson::ToJson(PublicProfile(*player));
    Client().UpdateUserData(
        {{"PublicProfile" + backendPlayerId, json}}, platform::UserDataPermission::Public,
        [](const platform::BackendEmpty&) { engine::Debug::Log("Public Saved"); },
        [](const BackendError& error) { engine::Debug::LogError("ERROR: " + error.Report); });
}

void BackendService::LoadPublicPlayerData(const std::string& Id) { LoadPublicPlayerData(Id, {}); }

// Loading and CustomPlayerData are shared by all calls, so with two loads under way the fields
// show whichever was answered last. `done` gets the text of its own request.
void BackendService::LoadPublicPlayerData(const std::string& Id, std::function<void(const std::string&)> done) {
    Loading = true;
    const std::string key = "PublicProfile" + Id;
    Client().GetUserData(
        Id, {key},
        Alive<platform::UserDataResult>([key, done](BackendService& s, const platform::UserDataResult& result) {
            auto it = result.Data.find(key);
            // A player who has published nothing gives an empty text, the same as a failed read,
            // so `done` cannot tell the two apart.
            s.CustomPlayerData = it == result.Data.end() ? std::string() : it->second.Value;
            s.Loading = false;
            // Runs after the fields are set, so it may read them or start the next load.
            if (done) done(s.CustomPlayerData);
        }),
        AliveFailure([done](BackendService& s, const BackendError& error) {
            engine::Debug::LogError("ERROR: " + error.Report);
            s.CustomPlayerData.clear();
            s.Loading = false;
            if (done) done(std::string());
        }));
}

// The callback's text depends on its flag: with true it is the name as the backend returned it,
// which is the one to show; with false it is the error message. Failures are not logged here.
void BackendService::UpdateDisplayName(const std::string& name, NameCallback callback) {
    Client().UpdateDisplayName(
        name,
        [callback](const std::string& stored) {
            if (callback) callback(true, stored);
        },
        [callback](const BackendError& error) {
            if (callback) callback(false, error.ErrorMessage);
        });
}

void BackendService::UpdateCharacter(int id) {
    // The character id travels as the text of the avatar URL: 7 is stored as "7". Code that reads
    // the avatar back has to expect a number, not an address.
    Client().UpdateAvatarUrl(std::to_string(id), {}, [](const BackendError& error) {
        engine::Debug::LogWarning(ApiWarning);
        engine::Debug::LogError(error.Report);
    });
}

// Statistics and leaderboards ------------------------------------------------------------------------------------

void BackendService::ReportFailure(const BackendError& error) {
    engine::Debug::LogWarning(ApiWarning);
    engine::Debug::LogError(error.Report);
}

// The lists are read again only once the backend has accepted the value. One post therefore costs
// at least four further requests, and a failed post leaves the lists and ranks as they are.
void BackendService::PostStatistic(const std::string& name, int value) {
    Client().UpdatePlayerStatistics(
        {{name, value}}, Alive<platform::BackendEmpty>([](BackendService& s, const auto&) { s.RequestLeaderboard(); }),
        AliveFailure([](BackendService& s, const BackendError& error) { s.ReportFailure(error); }));
}

void BackendService::UpdateLeaderboard() {
    Player* player = Hub().LocalProfile();
    if (!player) {
        engine::Debug::LogError("ERROR: there is no local profile to post the cups of");
        return;
    }
    // Reads the cups at the moment of the call, so the profile must be updated first.
    PostStatistic(totalLeaderBoardName, player->Cups);
}

void BackendService::UpdateWeeklyLeaderboard(int cups) { PostStatistic(weeklyLeaderBoardName, cups); }

void BackendService::UpdateBattleRoyaleLeaderboard(int wins) { PostStatistic(battleRoyaleLeaderBoardName, wins); }

void BackendService::UpdateMontlyEventLeaderboard(int score) { PostStatistic(monthlyEventLeaderBoardName, score); }

// Hands `take` the player's own entry. The top page already at hand is searched first, which saves
// a request and calls `take` before this method returns; otherwise `take` runs when the answer
// comes. On failure it is not called.
void BackendService::FindOwnRank(const std::string& statistic, const LeaderboardResult& top,
                                 std::function<void(BackendService&, const LeaderboardEntry&)> take) {
    for (const auto& entry : top.Leaderboard) {
        if (entry.PlayerId == backendPlayerId) {
            take(*this, entry);
            return;
        }
    }
    // Asks for a single entry around the player, which is the player's own. Someone ranked 150th
    // is not in the first page of 100 and is found this way.
    Client().GetLeaderboardAroundPlayer(
        {statistic, backendPlayerId, 1, ProfileConstraints, {}},
        Alive<LeaderboardResult>([take](BackendService& s, const LeaderboardResult& around) {
            // An answer without the player's own entry is treated as a failed read: nothing changes.
            if (around.Leaderboard.empty()) {
                s.ReportFailure(BackendError::Make(platform::BackendOperation::GetLeaderboardAroundPlayer,
                                                   platform::BackendErrorCode::InvalidRequest, "NoEntry",
                                                   "The answer holds no entry for the player."));
                return;
            }
            take(s, around.Leaderboard.front());
        }),
        AliveFailure([](BackendService& s, const BackendError& error) { s.ReportFailure(error); }));
}

// Adds the page that begins at `start` to the end of `target`. The shared pointer keeps the list
// alive until the answer arrives, even if the hub has since moved to a newer one.
void BackendService::RequestAllTimePage(std::shared_ptr<LeaderboardResult> target, int start) {
    // Pages go to the result of the refresh that asked for them, whatever later refreshes stored meanwhile.
    Client().GetLeaderboard(
        {totalLeaderBoardName, start, PageSize, ProfileConstraints, {}},
        Alive<LeaderboardResult>([target](BackendService& s, const LeaderboardResult& page) {
            target->Leaderboard.insert(target->Leaderboard.end(), page.Leaderboard.begin(), page.Leaderboard.end());
            // Only the page that begins at position 100 asks for another. The one from 200 begins
            // at 200 and ends the chain, so the list holds at most 300 entries; an empty page ends
            // it too. Asking only after the insert keeps the pages in order.
            if (!page.Leaderboard.empty() && page.Leaderboard.front().Position == PageSize)
                s.RequestAllTimePage(target, 2 * PageSize);
        }),
        AliveFailure([](BackendService& s, const BackendError& error) { s.ReportFailure(error); }));
}

// Refreshes four leaderboards with independent requests, whose answers may come in any order. Each
// answer becomes a new result object, so code still holding the old one is not disturbed, and a
// failed request leaves that board's last result in the hub.
void BackendService::RequestLeaderboard() {
    // These two helpers use `this` only while this method runs; what the client keeps is their
    // results, with the failure handler wrapped by Alive.
    auto top = [this](const std::string& statistic) {
        return platform::LeaderboardRequest{statistic, 0, PageSize, ProfileConstraints, {}};
    };
    auto failure = [this] { return AliveFailure([](BackendService& s, const BackendError& e) { s.ReportFailure(e); }); };

    Client().GetLeaderboard(
        top(totalLeaderBoardName), Alive<LeaderboardResult>([](BackendService& s, const LeaderboardResult& answer) {
            // The hub and the page requests share this one object, so the later pages show up in
            // the hub's list without being stored again.
            auto stored = std::make_shared<LeaderboardResult>(answer);
            s.Hub().LeaderBoardData = stored;
            s.RequestAllTimePage(stored, PageSize);
            s.FindOwnRank(s.totalLeaderBoardName, *stored, [](BackendService& s, const LeaderboardEntry& own) {
                // Positions count from 0 and ranks from 1, so position 0 becomes rank 1. Without a
                // local profile the rank is dropped, but WorldRankingLoaded still runs.
                if (Player* player = s.Hub().LocalProfile()) player->WorldRanking = own.Position + 1;
                s.WorldRankingLoaded();
            });
        }),
        failure());

    Client().GetLeaderboard(
        top(weeklyLeaderBoardName), Alive<LeaderboardResult>([](BackendService& s, const LeaderboardResult& answer) {
            auto stored = std::make_shared<LeaderboardResult>(answer);
            s.Hub().WeeklyLeaderBoardData = stored;
            // Works as for the all-time list but without further pages. WeeklyRankingLoaded runs
            // only if the player's entry is found, so a failed read keeps the last rank and gives
            // no notice.
            s.FindOwnRank(s.weeklyLeaderBoardName, *stored, [](BackendService& s, const LeaderboardEntry& own) {
                if (Player* player = s.Hub().LocalProfile()) player->WeeklyRanking = own.Position + 1;
                s.WeeklyRankingLoaded();
            });
        }),
        failure());

    // Only the list is kept here; no rank is looked up and no hook is called.
    Client().GetLeaderboard(top(battleRoyaleLeaderBoardName),
                            Alive<LeaderboardResult>([](BackendService& s, const LeaderboardResult& answer) {
                                s.Hub().BattleRoyaleLeaderBoardData = std::make_shared<LeaderboardResult>(answer);
                            }),
                            failure());

    Client().GetLeaderboard(
        top(monthlyEventLeaderBoardName), Alive<LeaderboardResult>([](BackendService& s, const LeaderboardResult& answer) {
            auto stored = std::make_shared<LeaderboardResult>(answer);
            s.Hub().MonthlyEventLeaderBoardData = stored;
            // Tells of the list alone. The player's rank is looked up afterwards and may arrive
            // much later, so code run from here should not expect a new MonthlyEventRanking.
            s.MonthlyEventLoaded();
            s.FindOwnRank(s.monthlyEventLeaderBoardName, *stored, [](BackendService& s, const LeaderboardEntry& own) {
                // A player without a point has no rank: position 4 with a score of 0 gives -1,
                // with a score of 3 it gives 5.
                if (Player* player = s.Hub().LocalProfile())
                    player->MonthlyEventRanking = own.StatValue < 1 ? -1 : own.Position + 1;
            });
        }),
        failure());
}

// Reports a player's rank, counted from 1, to the callback alone; neither the hub nor the local
// profile changes. A rank of -1 stands for both a failed read and an answer without an entry.
void BackendService::RequestPosition(const std::string& statistic, const std::string& Id, RankCallback callback) {
    Client().GetLeaderboardAroundPlayer(
        {statistic, Id, 1, ProfileConstraints, {}},
        Alive<LeaderboardResult>([callback](BackendService& s, const LeaderboardResult& around) {
            if (around.Leaderboard.empty()) {
                if (callback) callback(-1);
                s.ReportFailure(BackendError::Make(platform::BackendOperation::GetLeaderboardAroundPlayer,
                                                   platform::BackendErrorCode::InvalidRequest, "NoEntry",
                                                   "The answer holds no entry for the player."));
                return;
            }
            if (callback) callback(around.Leaderboard.front().Position + 1);
        }),
        AliveFailure([callback](BackendService& s, const BackendError& error) {
            if (callback) callback(-1);
            s.ReportFailure(error);
        }));
}

void BackendService::GetWeeklyLeaderboardPosition(const std::string& Id, RankCallback callback) {
    RequestPosition(weeklyLeaderBoardName, Id, std::move(callback));
}

void BackendService::GetWorldLeaderboardPosition(const std::string& Id, RankCallback callback) {
    RequestPosition(totalLeaderBoardName, Id, std::move(callback));
}

// The callback receives the rank, the score, whether an entry was found, and whether the asked
// version is unavailable. Position 2 with a score of 40 gives (3, 40, true, false). The handlers
// are not wrapped by Alive, so the callback can run after this service is gone and must keep alive
// what it captures.
void BackendService::GetMonthlyEventResultLeaderboardPosition(int leadeboardId, MonthlyResultCallback callback) {
    Client().GetLeaderboardAroundPlayer(
        {monthlyEventLeaderBoardName, backendPlayerId, 1, ProfileConstraints, leadeboardId},
        [callback](const LeaderboardResult& around) {
            if (!callback) return;
            // No entry is reported without an error: both flags are false, as after an ordinary
            // failure.
            if (around.Leaderboard.empty()) {
                callback(0, 0, false, false);
                return;
            }
            const auto& own = around.Leaderboard.front();
            callback(own.Position + 1, own.StatValue, true, false);
        },
        [callback](const BackendError& error) {
            // Only this one error code sets the last flag, which lets the caller tell a version
            // that cannot be had from, say, a lost connection.
            if (callback)
                callback(0, 0, false, error.Code == platform::BackendErrorCode::StatisticVersionNotAvailable);
        });
}

void BackendService::GetHallOfFame() {
    static constexpr const char* key = "HallOfFame";
    Client().GetTitleData(
        {key},
        Alive<platform::TitleDataResult>([](BackendService& s, const platform::TitleDataResult& result) {
            auto it = result.Data.find(key);
            // A missing entry is an expected answer, so it is only logged and the hub keeps the
            // hall of fame it had.
            if (it == result.Data.end()) {
                engine::Debug::Log("No HallOfFame");
                return;
            }
            try {
                // The text is parsed in full before the hub's pointer changes, so readers do not
                // see a half-filled result.
                s.Hub().HallOfFame = std::make_shared<vq::HallOfFame>(RecordsJson::HallOfFameFromJson(it->second));
            } catch (const std::exception& e) {
                // A hall of fame that cannot be read leaves the last one in place.
                engine::Debug::LogError(std::string("ERROR: the hall of fame cannot be read: ") + e.what());
            }
        }),
        AliveFailure([](BackendService& s, const BackendError& error) { s.ReportFailure(error); }));
}

// Friend matchmaking -------------------------------------------------------------------------------------------

void BackendService::CreateMatch() {
    static constexpr const char* letters[] = {"R", "G", "B"};
    matchPassword.clear();
    // The range must match the three letters, as the number drawn is used as an index. Six draws
    // give one of 3^6 = 729 passwords, such as "RGBBRG".
    for (int i = 0; i < 6; ++i) matchPassword += letters[engine::Random::Range(0, 3)];
    // The creator is side 0 and JoinMatch is side 1. ReadOpponent tells the two players apart by
    // these numbers, so they have to change together.
    RequestTicket(0, matchPassword);
}

void BackendService::JoinMatch(const std::string& password) { RequestTicket(1, password); }

void BackendService::RequestTicket(int id, const std::string& password) {
    Player* player = Hub().LocalProfile();
    if (!player) {
        engine::Debug::LogError("ERROR: there is no local profile to make a ticket from");
        return;
    }
    // Copies the player's data as it is now; later changes to the profile do not reach a ticket
    // already sent.
    const MatchmakingAttributes attributes{password, player->Name,        player->Cups,          id,
                                           player->CharacterId, player->Country, player->SelectedBallId};
    // EntityId comes from the login, so a ticket can only be made after it.
    platform::CreateMatchmakingTicketRequest request{
        {{EntityId, platform::PlayerEntityType}, attributes.ToJson()}, TicketGiveUpSeconds, FriendMatchQueue};
    Client().CreateMatchmakingTicket(
        request,
        Alive<platform::CreateMatchmakingTicketResult>(
            [](BackendService& s, const platform::CreateMatchmakingTicketResult& created) {
                // Set before the poll starts, because PollTicket reads the field on each turn and
                // RequestTicketState compares answers with it.
                s.TicketId = created.TicketId;
                // A new ticket replaces the old one's poll, so at most one runs at a time.
                s.StopTicketPoll();
                s.pollTicketRoutine = s.StartCoroutine(s.PollTicket());
                s.TicketCreated(s.matchPassword);
            }),
        [](const BackendError& error) { engine::Debug::LogError(error.Report); });
}

void BackendService::StopTicketPoll() {
    if (pollTicketRoutine) StopCoroutine(pollTicketRoutine);
    // Clearing the handle makes a second call do nothing.
    pollTicketRoutine = {};
}

engine::Routine BackendService::PollTicket() {
    // Each read goes out on time, whether or not the previous one has been answered.
    while (true) {
        // Reads before the first wait, so a ticket matched at once is noticed without the delay.
        // The loop has no end of its own: StopTicketPoll ends it.
        RequestTicketState(TicketId);
        co_await engine::WaitForSeconds{TicketPollSeconds};
    }
}

void BackendService::RequestTicketState(const std::string& ticketId) {
    Client().GetMatchmakingTicket(
        ticketId, FriendMatchQueue,
        Alive<platform::MatchmakingTicketResult>([ticketId](BackendService& s, const platform::MatchmakingTicketResult& ticket) {
            // The state of a ticket that a newer one has replaced leaves the newer ticket's poll running.
            if (ticketId != s.TicketId) return;
            // Any other status leaves the poll running. On a match it is stopped first, and the
            // opponent's data is then fetched by a request of its own.
            if (ticket.Status == platform::TicketStatus::Matched) {
                s.StopTicketPoll();
                s.ReadMatch(ticket.MatchId);
            } else if (ticket.Status == platform::TicketStatus::Canceled) {
                s.StopTicketPoll();
            }
        }),
        [](const BackendError& error) { engine::Debug::LogError(error.Report); });
}

void BackendService::ReadMatch(const std::string& matchId) {
    Client().GetMatch(matchId, FriendMatchQueue, true,
                      Alive<platform::MatchResult>([](BackendService& s, const platform::MatchResult& match) {
                          // Stored before MatchStarted runs, so that hook can already call
                          // ReadOpponent.
                          s.matchDetails = match;
                          s.MatchStarted();
                      }),
                      [](const BackendError& error) { engine::Debug::LogError(error.Report); });
}

// Cancels the tickets on the backend only. The local poll goes on until it reads the canceled
// state and stops itself.
void BackendService::CloseAllTickets() {
    Client().CancelAllMatchmakingTickets({EntityId, platform::PlayerEntityType}, FriendMatchQueue, {},
                                         [](const BackendError& error) { engine::Debug::LogError(error.Report); });
}

// Looks through the stored match for the member on the other side: the host (0) looks for id 1,
// the joiner for id 0. Needs the details that ReadMatch stores. Use Opponent only when this
// returns true, since after false it may hold the last member that could be read, such as the
// player's own entry.
bool BackendService::ReadOpponent(bool isHost) {
    const int otherSide = isHost ? 1 : 0;
    // Starts from a blank opponent, so nothing from an earlier match remains when no member can be
    // read.
    Opponent = vq::Opponent();
    for (const auto& member : matchDetails.Members) {
        try {
            Opponent = RecordsJson::OpponentFromJson(member.Attributes);
        } catch (const std::exception& e) {
            // The attributes come from the other device: what cannot be read is not taken.
            engine::Debug::LogWarning(std::string("A match member's attributes cannot be read: ") + e.what());
            continue;
        }
        if (Opponent.id == otherSide) return true;
    }
    return false;
}

}  // namespace vq
