/*
 * Answers login, player data, leaderboard and matchmaking requests from a SQL database that other
 * servers may be using at the same time. A public method first checks what it can without the
 * database, then hands a body to Guard, which takes the mutex, reruns the body when it collides
 * with another writer and turns a storage exception into an error result. Request bodies look up
 * the caller from a session ticket or entity token, both handed out by Login, before they read or
 * change data. Changes take effect at Commit, so a body that returns an error earlier leaves
 * nothing half done. Statistics move to a new version, and waiting tickets expire, when a request
 * next touches them; no timer does it.
 */
#include "platform/backend/SqlBackendStore.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendOperation.h"
#include "platform/backend/DisplayNameRule.h"
#include "platform/backend/RandomToken.h"
#include "platform/backend/StatisticSchedule.h"
#include "platform/backend/Utf8.h"

namespace platform {

namespace Op = BackendOperation;
namespace Code = BackendErrorCode;

namespace {

// Text limits count bytes, not letters, so a name in a non-Latin script reaches them sooner. The
// error messages below spell these numbers out as text, so changing a limit means changing its
// message too.
constexpr std::size_t MaxIdLength = 100;
constexpr std::size_t MaxKeyLength = 100;
constexpr std::size_t MaxKeysPerCall = 20;
constexpr std::size_t MaxValueBytes = 1 << 20;
constexpr std::size_t MaxUrlLength = 1000;
constexpr std::size_t MaxAttributesBytes = 8 * 1024;
constexpr int MaxLeaderboardResults = 100;
constexpr std::size_t MaxStatisticUpdates = 25;
/// How often an operation that collided with another writer's is run in all.
constexpr int MaxAttempts = 5;
/// How many waiting tickets a new ticket tries to claim before it waits itself.
constexpr int MaxClaims = 5;

/// The leaderboard entry columns, read from a subquery of ranked rows (named v) joined with the accounts.
constexpr const char* EntryColumns =
        "SELECT v.player_id, v.value, COALESCE(a.display_name, ''), a.avatar_url, a.country FROM ";
// The outer ORDER BY settles the final order, best entry first. GetLeaderboardAroundPlayer relies
// on it: its subquery picks the rows ahead of the player in descending order, and this turns them
// round again.
constexpr const char* EntryJoin = " v JOIN accounts a ON a.player_id = v.player_id ORDER BY v.rank_key, v.seq";

/// Writes a posted statistic value: `value` is the SQL of the value to keep, from the stored row (stat_values)
/// and the posted one (excluded). A value equal to the stored one is not written again, so that it keeps its
/// place among equal values.
std::string UpsertValue(const std::string& value) {
    // rank_key is the value negated, so ascending order puts the highest value first: 50 is stored
    // with rank_key -50 and comes before 30 with -30. With HeldSum, a stored 30 and a posted 12
    // give 42 and a new seq; a posted 0 leaves the sum at 30, so the row and its seq stay
    // untouched. The expression is pasted in after a minus sign, so a compound one needs its own
    // parentheses, as HeldSum has.
    return "INSERT INTO stat_values(name, version, player_id, value, rank_key, seq) VALUES(?1, ?2, ?3, ?4, -?4, ?5) "
           "ON CONFLICT(name, version, player_id) DO UPDATE SET value = " + value + ", rank_key = -" + value +
           ", seq = excluded.seq WHERE stat_values.value <> " + value;
}

/// A "Sum" statistic's new value: the sum held to 32 bits.
constexpr const char* HeldSum =
        "(CASE WHEN stat_values.value + excluded.value > 2147483647 THEN 2147483647 "
        "WHEN stat_values.value + excluded.value < -2147483648 THEN -2147483648 "
        "ELSE stat_values.value + excluded.value END)";

BackendError Fail(const char* operation, int code, const char* error, std::string message) {
    return BackendError::Make(operation, code, error, std::move(message));
}

BackendError NotLoggedIn(const char* operation) {
    return Fail(operation, Code::NotLoggedIn, "NotLoggedIn", "The session is missing or no longer valid.");
}

BackendError UnknownStatistic(const char* operation, const std::string& name) {
    return Fail(operation, Code::StatisticNotFound, "StatisticNotFound", "There is no statistic \"" + name + "\".");
}

BackendError UnknownPlayer(const char* operation, const std::string& id) {
    return Fail(operation, Code::AccountNotFound, "AccountNotFound", "No player has the id " + id + ".");
}

BackendError Invalid(const char* operation, std::string message) {
    return Fail(operation, Code::InvalidRequest, "InvalidRequest", std::move(message));
}

// Accepts 1 to maxLength bytes of storable text without control characters below 0x20. The cast
// matters where char is signed: the bytes of a multi-byte UTF-8 character would be negative there,
// compare as less than 0x20 and be refused.
bool PlainText(const std::string& text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength || !IsStorableText(text)) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
}

// Narrows a stored 64-bit value to the 32 bits of a leaderboard entry by holding it at the nearest
// limit rather than wrapping: 3000000000 becomes 2147483647.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// The integer of the one row a statement with RETURNING gives, if any, with the statement run to its end.
std::optional<std::int64_t> Returned(SqlStatement& st) {
    // Stays empty when the statement changed no row, because ON CONFLICT DO NOTHING skipped it or
    // its WHERE matched nothing. Callers use that to learn whether they won a race, so they must
    // test the optional and not the number in it.
    std::optional<std::int64_t> value;
    if (st.Step()) {
        value = st.Int(0);
        st.Run();
    }
    return value;
}

}  // namespace

// The part of an accounts row that profiles and leaderboard entries need. FindAccount and
// ReadEntries fill it by position, and as all four fields are strings, the compiler will not
// notice if a reordering here is not followed there.
struct SqlBackendStore::Account {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string Country;
};

// The clock must count in seconds, since ticket lifetimes in seconds are added to it; an empty one
// is replaced by the system clock. The constructor does not set db_, which has to point to an open
// database before SeedFromConfig or any request runs.
SqlBackendStore::SqlBackendStore(BackendConfig config, Clock clock)
    : config_(std::move(config)), clock_(std::move(clock)) {
    if (!clock_)
        clock_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
        };
}

SqlBackendStore::~SqlBackendStore() = default;

std::int64_t SqlBackendStore::Now() const { return clock_(); }

// Runs a request body under the lock and reruns it after a collision. Because a body may run
// several times, its results must be built inside it and its changes made in a transaction that
// the failed run never committed; a list declared outside would collect entries twice.
template <class T, class Body>
BackendResult<T> SqlBackendStore::Guard(const char* operation, Body&& body) {
    // Held through all attempts, so requests on this object take turns on the shared db_. Bodies
    // therefore call the private helpers, such as RollStatistic, and not another guarded method,
    // which would try to lock again.
    std::lock_guard lock(mutex_);
    for (int attempt = 1;; ++attempt) {
        try {
            // An error the body returns, such as NotLoggedIn, is a finished answer and is passed
            // on without another attempt. Only exceptions reach the handler below, and by then the
            // body's transaction object has been destroyed.
            return body();
        } catch (const SqlError& e) {
            // Collisions on attempts 1 to 4 go round again at once, without a pause. One on
            // attempt 5 falls through and is reported as ServiceUnavailable, so a busy database
            // cannot hold the caller for ever.
            if (e.What() == SqlError::Kind::Retry && attempt < MaxAttempts) continue;
            // Session strings, player ids and the keys of a read are not checked before they are
            // bound, so text the database layer refuses is reported from here as the caller's
            // mistake rather than as a storage failure.
            if (e.What() == SqlError::Kind::Value)
                return Invalid(operation, "The request holds text that is not UTF-8 or that holds a NUL character.");
            return Fail(operation, Code::ServiceUnavailable, "ServiceUnavailable",
                        std::string("The backend storage failed: ") + e.what());
        }
    }
}

// Returns an empty string when the database fits this program and otherwise the reason why not. It
// works on the database passed in, not on db_, and needs the meta table to exist already.
std::string SqlBackendStore::CheckSchemaVersion(SqlDatabase& db) {
    SqlStatement get(db, "SELECT value FROM meta WHERE key = 'schema'");
    if (get.Step()) {
        if (get.Int(0) == SchemaVersion) return {};
        return "the backend database has version " + std::to_string(get.Int(0)) + ", this program reads version " +
               std::to_string(SchemaVersion);
    }
    // No schema row means a new database: it is stamped with this program's version, and the seq
    // entry starts at 0. An existing database never gets this far, so its seq entry is not set
    // back.
    SqlStatement(db, "INSERT INTO meta(key, value) VALUES('schema', ?1)").Bind(1, SchemaVersion).Run();
    SqlStatement(db, "INSERT INTO meta(key, value) VALUES('seq', 0)").Run();
    return {};
}

// Brings the tables in line with the configuration. Statistics are only added: one that is already
// stored keeps its version and period, and one that the configuration no longer names keeps its
// row.
void SqlBackendStore::SeedFromConfig() {
    SqlTransaction tx(*db_);
    // Servers starting together on one database seed it one after the other.
    LockKey("seed");
    // A new statistic starts at version 0 in the period that is running now. Were period stored as
    // 0 while the current index is 500, the first roll would count 500 ended periods and jump to
    // version 500.
    SqlStatement stat(*db_, "INSERT INTO statistics(name, version, period) VALUES(?1, 0, ?2) ON CONFLICT DO NOTHING");
    for (const auto& s : config_.Statistics) {
        stat.Bind(1, s.Name).Bind(2, StatisticSchedule::PeriodIndex(s.Reset, Now())).Run();
        stat.Reset();
    }
    // The configuration is the only source of title data: keys it no longer names go.
    db_->Execute("DELETE FROM title_data");
    SqlStatement title(*db_, "INSERT INTO title_data(key, value) VALUES(?1, ?2)");
    for (const auto& [key, value] : config_.TitleData) {
        title.Bind(1, key).Bind(2, value).Run();
        title.Reset();
    }
    // Deleting and refilling the title data become visible together, so another server reads
    // either the old set or the new one and not an empty table in between.
    tx.Commit();
}

// Finds the player behind a session ticket; callers turn an empty result into NotLoggedIn.
// Profile, data and leaderboard requests use this, matchmaking uses PlayerOfEntityToken.
std::optional<std::string> SqlBackendStore::PlayerOfSession(const std::string& session) {
    if (session.empty()) return std::nullopt;
    SqlStatement st(*db_, "SELECT player_id FROM sessions WHERE ticket = ?1");
    st.Bind(1, session);
    if (!st.Step()) return std::nullopt;
    return st.Text(0);
}

// Looks in a different column of the same sessions row, so a session ticket given here finds
// nobody, and an entity token given to PlayerOfSession does not either.
std::optional<std::string> SqlBackendStore::PlayerOfEntityToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    SqlStatement st(*db_, "SELECT player_id FROM sessions WHERE entity_token = ?1");
    st.Bind(1, token);
    if (!st.Step()) return std::nullopt;
    return st.Text(0);
}

// A player who has not chosen a name yet has none in the row, as Login does not fill display_name
// when it makes an account. COALESCE turns that NULL into an empty string.
std::optional<SqlBackendStore::Account> SqlBackendStore::FindAccount(const std::string& playerId) {
    SqlStatement st(*db_,
                    "SELECT player_id, COALESCE(display_name, ''), avatar_url, country FROM accounts "
                    "WHERE player_id = ?1");
    st.Bind(1, playerId);
    if (!st.Step()) return std::nullopt;
    return Account{st.Text(0), st.Text(1), st.Text(2), st.Text(3)};
}

// The player id is filled in whatever the constraints say; a field that was not asked for keeps
// its default. An unknown country gives an empty list of locations rather than one blank location.
PlayerProfile SqlBackendStore::MakeProfile(const Account& account, const ProfileConstraints& constraints) const {
    PlayerProfile profile;
    profile.PlayerId = account.PlayerId;
    if (constraints.ShowDisplayName) profile.DisplayName = account.DisplayName;
    if (constraints.ShowAvatarUrl) profile.AvatarUrl = account.AvatarUrl;
    if (constraints.ShowLocations && !account.Country.empty()) profile.Locations.push_back({account.Country});
    return profile;
}

// The common path of both logins: find the account by its id column, make it if allowed, then open
// a new session. Earlier sessions of the player are left in place, so a login on one device does
// not end the session on another.
BackendResult<LoginResult> SqlBackendStore::Login(const char* operation, const std::string& titleId,
                                                  const char* idColumn, const std::string& id, bool create,
                                                  const InfoRequestParams& info, const std::string& country) {
    if (titleId != config_.TitleId)
        return Fail(operation, Code::WrongTitle, "WrongTitle", "The title id \"" + titleId + "\" is not this title's.");
    if (!PlainText(id, MaxIdLength)) return Invalid(operation, "The login id must be 1 to 100 printable characters.");
    if (!IsStorableText(country)) return Invalid(operation, "The country must be UTF-8 text.");
    return Guard<LoginResult>(operation, [&]() -> BackendResult<LoginResult> {
        SqlTransaction tx(*db_);
        LoginResult result;
        // idColumn is one of this file's two column names, never outside input.
        SqlStatement find(*db_, std::string("SELECT player_id FROM accounts WHERE ") + idColumn + " = ?1");
        find.Bind(1, id);
        // The statement stays on its row, because the player id is read from it further down. That
        // read works the same whether this first search succeeded or the second one after a lost
        // race.
        bool found = find.Step();
        if (!found) {
            if (!create)
                return Fail(operation, Code::AccountNotFound, "AccountNotFound", "No account has this login id.");
            // 8 random bytes give an id of 16 hexadecimal characters.
            const std::string fresh = RandomToken::Hex(8);
            SqlStatement insert(*db_, std::string("INSERT INTO accounts(player_id, ") + idColumn +
                                              ", country, created) VALUES(?1, ?2, ?3, ?4) ON CONFLICT DO NOTHING "
                                              "RETURNING created");
            insert.Bind(1, fresh).Bind(2, id).Bind(3, country).Bind(4, Now());
            // A returned row means this call made the account. No row means a unique value was
            // already there, normally the login id that another server stored since the search
            // above.
            if (Returned(insert)) {
                result.PlayerId = fresh;
                result.NewlyCreated = true;
            } else {
                // Another server made the account for this id a moment ago: log in to that one.
                find.Reset();
                find.Bind(1, id);
                found = find.Step();
                // Reached when the insert was refused and yet no account has this login id, for
                // example because the fresh player id was already in use. Guard does not repeat
                // errors of this kind, so the caller gets ServiceUnavailable.
                if (!found) throw SqlError(SqlError::Kind::Other, "the new account could not be stored");
            }
        }
        if (found) {
            result.PlayerId = find.Text(0);
            // An existing account takes the country of the latest login. This also covers the
            // account another server has just made, whereas one made here already got the country
            // with its INSERT.
            SqlStatement(*db_, "UPDATE accounts SET country = ?2 WHERE player_id = ?1")
                    .Bind(1, result.PlayerId)
                    .Bind(2, country)
                    .Run();
        }
        // 32 random bytes each, so the ticket and the entity token are 64 characters long. They
        // are drawn separately, and neither can be worked out from the other.
        result.SessionTicket = RandomToken::Hex(32);
        result.EntityToken.Entity = {result.PlayerId, PlayerEntityType};
        result.EntityToken.EntityToken = RandomToken::Hex(32);
        SqlStatement(*db_, "INSERT INTO sessions(ticket, entity_token, player_id, created) VALUES(?1, ?2, ?3, ?4)")
                .Bind(1, result.SessionTicket)
                .Bind(2, result.EntityToken.EntityToken)
                .Bind(3, result.PlayerId)
                .Bind(4, Now())
                .Run();
        // The result is dereferenced without a check because the account was found or inserted in
        // this same transaction. Reading it after the UPDATE makes the profile show the new
        // country.
        if (info.GetPlayerProfile)
            result.PlayerProfile = MakeProfile(*FindAccount(result.PlayerId), info.ProfileConstraints);
        // Tokens are returned only after the session row is committed; a client never holds a
        // ticket from a login that was rolled back.
        tx.Commit();
        return result;
    });
}

BackendResult<LoginResult> SqlBackendStore::LoginWithDeviceId(const DeviceLoginRequest& request,
                                                              const std::string& country) {
    // Device ids and custom ids live in separate columns, so the same text used for both kinds of
    // login leads to two different accounts. The column name is joined into the SQL as it stands
    // and must remain a literal.
    return Login(Op::LoginWithDeviceId, request.TitleId, "device_id", request.DeviceId, request.CreateAccount,
                 request.InfoRequestParameters, country);
}

BackendResult<LoginResult> SqlBackendStore::LoginWithCustomId(const CustomIdLoginRequest& request,
                                                              const std::string& country) {
    return Login(Op::LoginWithCustomId, request.TitleId, "custom_id", request.CustomId, request.CreateAccount,
                 request.InfoRequestParameters, country);
}

BackendResult<PlayerProfile> SqlBackendStore::GetPlayerProfile(const std::string& session,
                                                               const std::string& playerId,
                                                               const ProfileConstraints& constraints) {
    const char* op = Op::GetPlayerProfile;
    return Guard<PlayerProfile>(op, [&]() -> BackendResult<PlayerProfile> {
        // The session and the account are read from one state of the database. Nothing is written,
        // so there is no commit.
        SqlTransaction tx(*db_, SqlTransactionKind::Read);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        // An empty playerId asks for the caller's own profile.
        const auto account = FindAccount(playerId.empty() ? *self : playerId);
        if (!account) return UnknownPlayer(op, playerId);
        return MakeProfile(*account, constraints);
    });
}

BackendResult<UserDataResult> SqlBackendStore::GetUserData(const std::string& session, const std::string& playerId,
                                                           const std::vector<std::string>& keys) {
    const char* op = Op::GetUserData;
    if (keys.size() > MaxKeysPerCall) return Invalid(op, "At most 20 keys can be read at once.");
    return Guard<UserDataResult>(op, [&]() -> BackendResult<UserDataResult> {
        SqlTransaction tx(*db_, SqlTransactionKind::Read);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        const std::string owner = playerId.empty() ? *self : playerId;
        // Without this check, a mistyped player id would look like a player who has stored no
        // data.
        if (!FindAccount(owner)) return UnknownPlayer(op, owner);
        // Another player's private keys are never read, whatever is asked.
        const bool publicOnly = owner != *self;
        UserDataResult result;
        // With ?2 bound to 0 the permission test lets everything through; with 1 it leaves only
        // public rows. The ?3 condition is added only when keys are given, which is why read binds
        // it only for a key.
        SqlStatement st(*db_, std::string("SELECT key, value, public FROM user_data WHERE player_id = ?1 AND "
                                          "(?2 = 0 OR public = 1)") +
                                      (keys.empty() ? "" : " AND key = ?3"));
        // Runs the one prepared statement once for a key, or once for all keys when given null. A
        // key that is absent, or private to another player, is left out of the result without an
        // error, and a key asked for twice still gives one entry.
        const auto read = [&](const std::string* key) {
            st.Bind(1, owner).Bind(2, publicOnly ? 1 : 0);
            if (key) st.Bind(3, *key);
            while (st.Step())
                result.Data[st.Text(0)] = {st.Text(1), st.Int(2) ? UserDataPermission::Public
                                                                 : UserDataPermission::Private};
            st.Reset();
        };
        if (keys.empty()) read(nullptr);
        for (const auto& key : keys) read(&key);
        return result;
    });
}

BackendResult<BackendEmpty> SqlBackendStore::UpdateUserData(const std::string& session,
                                                            const std::map<std::string, std::string>& data,
                                                            UserDataPermission permission) {
    const char* op = Op::UpdateUserData;
    if (data.empty() || data.size() > MaxKeysPerCall)
        return Invalid(op, "Between 1 and 20 keys can be written at once.");
    // All entries are checked before any is written, so one bad key refuses the whole call.
    for (const auto& [key, value] : data) {
        if (!PlainText(key, MaxKeyLength)) return Invalid(op, "A key must be 1 to 100 printable characters.");
        if (value.size() > MaxValueBytes) return Invalid(op, "The value of \"" + key + "\" is larger than 1 MiB.");
        if (!IsStorableText(value))
            return Invalid(op, "The value of \"" + key + "\" is not UTF-8 text or holds a NUL character.");
    }
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        SqlTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        // Keys the player already has but which are not in this call stay as they are. For keys in
        // the call the permission is replaced along with the value, so writing a public key again
        // as Private hides it from other players.
        SqlStatement st(*db_,
                        "INSERT INTO user_data(player_id, key, value, public) VALUES(?1, ?2, ?3, ?4) "
                        "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, public = excluded.public");
        for (const auto& [key, value] : data) {
            st.Bind(1, *self).Bind(2, key).Bind(3, value).Bind(4, permission == UserDataPermission::Public ? 1 : 0);
            st.Run();
            st.Reset();
        }
        tx.Commit();
        return BackendEmpty{};
    });
}

BackendResult<std::string> SqlBackendStore::UpdateDisplayName(const std::string& session, const std::string& name) {
    const char* op = Op::UpdateDisplayName;
    // The trimmed text is what gets checked, stored and returned, so the caller must show the
    // returned name and not the one it sent.
    const std::string trimmed = DisplayNameRule::Trim(name);
    if (const auto refusal = DisplayNameRule::Check(trimmed))
        return Fail(op, Code::InvalidDisplayName, "InvalidDisplayName", *refusal);
    const auto taken = [&] { return Fail(op, Code::NameNotAvailable, "NameNotAvailable", "This name is already taken."); };
    return Guard<std::string>(op, [&]() -> BackendResult<std::string> {
        SqlTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        const std::string key = DisplayNameRule::UniquenessKey(trimmed);
        // Names are compared by their uniqueness key, while display_name keeps the spelling the
        // player chose. Leaving out the caller's own row lets players change the spelling of their
        // name when its key stays the same.
        SqlStatement holder(*db_, "SELECT 1 FROM accounts WHERE name_key = ?1 AND player_id <> ?2");
        holder.Bind(1, key).Bind(2, *self);
        if (holder.Step()) return taken();
        // A unique violation is handled here because Guard would report it as ServiceUnavailable.
        // Other errors are thrown on, so that a collision still gets its further attempts.
        try {
            SqlStatement(*db_, "UPDATE accounts SET display_name = ?2, name_key = ?3 WHERE player_id = ?1")
                    .Bind(1, *self)
                    .Bind(2, trimmed)
                    .Bind(3, key)
                    .Run();
        } catch (const SqlError& e) {
            // Another server gave the name away between the look and the change.
            if (e.What() != SqlError::Kind::Unique) throw;
            return taken();
        }
        tx.Commit();
        return trimmed;
    });
}

BackendResult<BackendEmpty> SqlBackendStore::UpdateAvatarUrl(const std::string& session, const std::string& url) {
    const char* op = Op::UpdateAvatarUrl;
    if (url.size() > MaxUrlLength) return Invalid(op, "The avatar URL is longer than 1000 characters.");
    if (!IsStorableText(url)) return Invalid(op, "The avatar URL is not UTF-8 text or holds a NUL character.");
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        SqlTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        SqlStatement(*db_, "UPDATE accounts SET avatar_url = ?2 WHERE player_id = ?1").Bind(1, *self).Bind(2, url).Run();
        tx.Commit();
        return BackendEmpty{};
    });
}

// Brings a statistic up to the current period and returns its version. The caller must have a
// write transaction open and commit it, or the roll is lost.
int SqlBackendStore::RollStatisticInTransaction(const StatisticDefinition& statistic) {
    // With version 7 stored for period 100 and a current index of 103, the row moves to version 10
    // and period 103: periods in which nobody called are counted too and leave empty versions. If
    // the clock steps back, period < ?2 fails, so the version never goes down.
    const std::int64_t now = StatisticSchedule::PeriodIndex(statistic.Reset, Now());
    // Only a row still in an earlier period changes, so that servers seeing a period end together count it once.
    SqlStatement roll(*db_,
                      "UPDATE statistics SET version = version + (?2 - period), period = ?2 "
                      "WHERE name = ?1 AND period < ?2 RETURNING version");
    roll.Bind(1, statistic.Name).Bind(2, now);
    if (const auto rolled = Returned(roll)) {
        // With VersionsKept at 2, reaching version 10 deletes version 8 and below, leaving 9 and
        // 10. CheckVersion uses the same cut, so the two must change together.
        SqlStatement(*db_, "DELETE FROM stat_values WHERE name = ?1 AND version <= ?2")
                .Bind(1, statistic.Name)
                .Bind(2, *rolled - statistic.VersionsKept)
                .Run();
        return static_cast<int>(*rolled);
    }
    // Nothing was rolled, because the row is already in the current period, perhaps thanks to
    // another server. A missing row is a storage fault, since SeedFromConfig adds one for each
    // configured statistic.
    SqlStatement get(*db_, "SELECT version FROM statistics WHERE name = ?1");
    get.Bind(1, statistic.Name);
    if (!get.Step()) throw SqlError(SqlError::Kind::Other, "statistic " + statistic.Name + " has no row");
    return static_cast<int>(get.Int(0));
}

// Like RollStatisticInTransaction, but with a transaction of its own, so it must not be called
// while one is open.
int SqlBackendStore::RollStatistic(const StatisticDefinition& statistic) {
    {
        // In the usual case, where the period has not ended, this read gives the answer and no
        // write transaction is needed. The braces end the statement before the transaction below
        // begins.
        SqlStatement get(*db_, "SELECT version, period FROM statistics WHERE name = ?1");
        get.Bind(1, statistic.Name);
        if (get.Step() && StatisticSchedule::PeriodIndex(statistic.Reset, Now()) <= get.Int(1))
            return static_cast<int>(get.Int(0));
    }
    SqlTransaction tx(*db_);
    // The period is compared again inside the transaction, so it does no harm if another server
    // rolled the statistic after the quick read.
    const int version = RollStatisticInTransaction(statistic);
    tx.Commit();
    return version;
}

// Picks the version to read, the current one if none was asked for, and returns an error if it is
// not kept. It may roll the statistic in its own transaction, so callers must open theirs
// afterwards.
std::optional<BackendError> SqlBackendStore::CheckVersion(const char* operation, const StatisticDefinition& statistic,
                                                          std::optional<int> asked, int& version) {
    const int current = RollStatistic(statistic);
    version = asked.value_or(current);
    // With current version 10 and 3 versions kept, 8, 9 and 10 pass while 7 and 11 are refused.
    if (version > current || version <= current - statistic.VersionsKept)
        return Fail(operation, Code::StatisticVersionNotAvailable, "StatisticVersionNotAvailable",
                    "Version " + std::to_string(version) + " of statistic \"" + statistic.Name + "\" is not available.");
    return std::nullopt;
}

BackendResult<BackendEmpty> SqlBackendStore::UpdatePlayerStatistics(const std::string& session,
                                                                    const std::vector<StatisticUpdate>& updates) {
    const char* op = Op::UpdatePlayerStatistics;
    if (updates.empty() || updates.size() > MaxStatisticUpdates)
        return Invalid(op, "Between 1 and 25 statistics can be updated at once.");
    // One unknown name refuses the whole call before anything is written, and it is what allows
    // the loop below to dereference FindStatistic without a check.
    for (const auto& u : updates)
        if (!config_.FindStatistic(u.StatisticName)) return UnknownStatistic(op, u.StatisticName);
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        SqlTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        // One statement reads and writes each value, so that two servers posting for one player add up.
        SqlStatement last(*db_, UpsertValue("excluded.value"));
        SqlStatement sum(*db_, UpsertValue(HeldSum));
        // Updates apply in the order given. If one statistic appears twice with 5 and then 3, a
        // Sum grows by 8, while any other aggregation ends at 3.
        for (const auto& u : updates) {
            const auto& statistic = *config_.FindStatistic(u.StatisticName);
            // Rolling in the same transaction as the write puts the value in the version that is
            // current now, not in one whose period has already ended.
            const int version = RollStatisticInTransaction(statistic);
            auto& put = statistic.Aggregation == StatisticAggregation::Sum ? sum : last;
            // NextOrder supplies the seq that ranks equal values: whoever reached the value first
            // has the lower number and stays ahead.
            put.Bind(1, statistic.Name).Bind(2, version).Bind(3, *self).Bind(4, u.Value).Bind(5, NextOrder()).Run();
            put.Reset();
        }
        tx.Commit();
        return BackendEmpty{};
    });
}

// Turns rows into entries numbered upwards from firstPosition. Equal values still get different
// positions, because seq has already put them in order.
std::vector<LeaderboardEntry> SqlBackendStore::ReadEntries(SqlStatement& rows, int firstPosition,
                                                           const ProfileConstraints& constraints) {
    std::vector<LeaderboardEntry> entries;
    int position = firstPosition;
    while (rows.Step()) {
        // The indexes follow EntryColumns: 0 is the player id, 1 the value, 2 the name, 3 the
        // avatar and 4 the country. The entry itself always carries the display name; the
        // constraints govern only the profile inside it.
        const Account account{rows.Text(0), rows.Text(2), rows.Text(3), rows.Text(4)};
        entries.push_back({account.PlayerId, account.DisplayName, position++, Saturate(rows.Int(1)),
                           MakeProfile(account, constraints)});
    }
    return entries;
}

BackendResult<LeaderboardResult> SqlBackendStore::GetLeaderboard(const std::string& session,
                                                                 const LeaderboardRequest& request) {
    const char* op = Op::GetLeaderboard;
    const auto* statistic = config_.FindStatistic(request.StatisticName);
    if (!statistic) return UnknownStatistic(op, request.StatisticName);
    if (request.StartPosition < 0) return Invalid(op, "The start position must not be negative.");
    if (request.MaxResultsCount < 1 || request.MaxResultsCount > MaxLeaderboardResults)
        return Invalid(op, "Between 1 and 100 entries can be read at once.");
    return Guard<LeaderboardResult>(op, [&]() -> BackendResult<LeaderboardResult> {
        // No transaction is open at this point because CheckVersion may need to start one.
        if (!PlayerOfSession(session)) return NotLoggedIn(op);
        LeaderboardResult result;
        if (auto error = CheckVersion(op, *statistic, request.Version, result.Version)) return *error;
        // The page is cut in the subquery, so accounts are joined for at most 100 rows however
        // long the board is. A start position beyond the end gives an empty list.
        SqlStatement rows(*db_, std::string(EntryColumns) +
                                        "(SELECT player_id, value, rank_key, seq FROM stat_values WHERE name = ?1 AND "
                                        "version = ?2 ORDER BY rank_key, seq LIMIT ?3 OFFSET ?4)" + EntryJoin);
        rows.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, request.MaxResultsCount);
        // Positions count from 0, so the offset is also the position of the first entry returned.
        rows.Bind(4, request.StartPosition);
        result.Leaderboard = ReadEntries(rows, request.StartPosition, request.ProfileConstraints);
        return result;
    });
}

BackendResult<LeaderboardResult> SqlBackendStore::GetLeaderboardAroundPlayer(
        const std::string& session, const LeaderboardAroundPlayerRequest& request) {
    const char* op = Op::GetLeaderboardAroundPlayer;
    const auto* statistic = config_.FindStatistic(request.StatisticName);
    if (!statistic) return UnknownStatistic(op, request.StatisticName);
    if (request.MaxResultsCount < 1 || request.MaxResultsCount > MaxLeaderboardResults)
        return Invalid(op, "Between 1 and 100 entries can be read at once.");
    return Guard<LeaderboardResult>(op, [&]() -> BackendResult<LeaderboardResult> {
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        LeaderboardResult result;
        // Comes before the read transaction below, since rolling the statistic opens a write
        // transaction of its own.
        if (auto error = CheckVersion(op, *statistic, request.Version, result.Version)) return *error;
        // The position and the entries around it come from one state of the board.
        SqlTransaction tx(*db_, SqlTransactionKind::Read);
        const std::string playerId = request.PlayerId.empty() ? *self : request.PlayerId;
        const auto account = FindAccount(playerId);
        if (!account) return UnknownPlayer(op, playerId);

        // Entries rank by rank_key (the value negated), then by the order in which the values were reached.
        std::int64_t key = std::numeric_limits<std::int64_t>::max(), seq = 0;
        bool ranked = false;
        {
            SqlStatement own(*db_,
                             "SELECT rank_key, seq FROM stat_values WHERE name = ?1 AND version = ?2 AND player_id = ?3");
            own.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, playerId);
            if (own.Step()) ranked = true, key = own.Int(0), seq = own.Int(1);
        }
        // Pairs compare by rank_key first and by seq only when the keys are equal, so (-50, 4) is
        // ahead of (-50, 9). The number of rows ahead is the player's position counted from 0.
        SqlStatement ahead(*db_,
                           "SELECT COUNT(*) FROM stat_values WHERE name = ?1 AND version = ?2 AND "
                           "(rank_key, seq) < (?3, ?4)");
        ahead.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, key).Bind(4, seq);
        ahead.Step();
        // A player without a value ranks after everyone who has one.
        const int position = static_cast<int>(ahead.Int(0));
        const int max = request.MaxResultsCount;
        // With max 10, a player at position 20 gets 4 entries before, 16 to 19. At position 2 only
        // 2 exist, and the space left over goes to the entries after. A player without a value
        // comes last, so up to 9 entries go before.
        const int wantedBefore = std::min(ranked ? (max - 1) / 2 : max - 1, position);

        // Descending order with a limit takes the rows closest to the player; in ascending order
        // the limit would pick the top of the board instead.
        SqlStatement before(*db_, std::string(EntryColumns) +
                                          "(SELECT player_id, value, rank_key, seq FROM stat_values WHERE name = ?1 "
                                          "AND version = ?2 AND (rank_key, seq) < (?3, ?4) ORDER BY rank_key DESC, "
                                          "seq DESC LIMIT ?5)" + EntryJoin);
        before.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, key).Bind(4, seq).Bind(5, wantedBefore);
        result.Leaderboard = ReadEntries(before, position - wantedBefore, request.ProfileConstraints);
        // In the example of position 20 this leaves 6 places: the player and positions 21 to 25.
        // Near the end of the board the list is simply shorter; it is not filled up with more
        // entries from before.
        const int rest = max - static_cast<int>(result.Leaderboard.size());
        if (ranked) {
            // The comparison is >= so that the first row here is the player's own.
            SqlStatement after(*db_, std::string(EntryColumns) +
                                             "(SELECT player_id, value, rank_key, seq FROM stat_values WHERE name = ?1 "
                                             "AND version = ?2 AND (rank_key, seq) >= (?3, ?4) ORDER BY rank_key, seq "
                                             "LIMIT ?5)" + EntryJoin);
            after.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, key).Bind(4, seq).Bind(5, rest);
            for (auto& entry : ReadEntries(after, position, request.ProfileConstraints))
                result.Leaderboard.push_back(std::move(entry));
        } else {
            // Nothing is stored for this player, so the entry is made up with value 0 at the
            // position after the last one.
            result.Leaderboard.push_back(
                    {account->PlayerId, account->DisplayName, position, 0, MakeProfile(*account, request.ProfileConstraints)});
        }
        return result;
    });
}

BackendResult<TitleDataResult> SqlBackendStore::GetTitleData(const std::string& session,
                                                             const std::vector<std::string>& keys) {
    const char* op = Op::GetTitleData;
    if (keys.size() > MaxKeysPerCall) return Invalid(op, "At most 20 keys can be read at once.");
    return Guard<TitleDataResult>(op, [&]() -> BackendResult<TitleDataResult> {
        SqlTransaction tx(*db_, SqlTransactionKind::Read);
        if (!PlayerOfSession(session)) return NotLoggedIn(op);
        TitleDataResult result;
        // The second form has one parameter, bound anew for each key. Keys that do not exist are
        // left out of the result without an error.
        SqlStatement st(*db_, keys.empty() ? "SELECT key, value FROM title_data"
                                           : "SELECT key, value FROM title_data WHERE key = ?1");
        const auto read = [&] {
            while (st.Step()) result.Data[st.Text(0)] = st.Text(1);
            st.Reset();
        };
        if (keys.empty()) read();
        for (const auto& key : keys) {
            st.Bind(1, key);
            read();
        }
        return result;
    });
}

// Cancels waiting tickets of all players and queues whose time is up: one made at second 1000 with
// 30 seconds to wait is cancelled by a call from second 1030 on. It runs in the caller's
// transaction and lasts only if that commits. Matched tickets are not touched.
void SqlBackendStore::ExpireTickets() {
    SqlStatement(*db_, "UPDATE tickets SET status = ?1 WHERE status = ?2 AND give_up_at <= ?3")
            .Bind(1, TicketStatus::Canceled)
            .Bind(2, TicketStatus::WaitingForMatch)
            .Bind(3, Now())
            .Run();
}

// Stores a ticket and tries at once to pair it with one already waiting. The result holds only the
// ticket id even when a partner was found, so the client learns of the match through
// GetMatchmakingTicket.
BackendResult<CreateMatchmakingTicketResult> SqlBackendStore::CreateMatchmakingTicket(
        const std::string& entityToken, const CreateMatchmakingTicketRequest& request) {
    const char* op = Op::CreateMatchmakingTicket;
    const auto* queue = config_.FindQueue(request.QueueName);
    if (!queue)
        return Fail(op, Code::QueueNotFound, "QueueNotFound", "There is no queue \"" + request.QueueName + "\".");
    if (request.GiveUpAfterSeconds < 1 || request.GiveUpAfterSeconds > queue->MaxGiveUpSeconds)
        return Invalid(op, "The give-up time must be 1 to " + std::to_string(queue->MaxGiveUpSeconds) + " seconds.");
    if (request.Creator.Attributes.size() > MaxAttributesBytes)
        return Invalid(op, "The attributes are larger than 8 KiB.");
    // The last argument turns parse exceptions off; malformed JSON comes back as a discarded
    // value, which the next line refuses.
    const auto attributes = nlohmann::json::parse(request.Creator.Attributes, nullptr, false);
    if (attributes.is_discarded() || !attributes.is_object()) return Invalid(op, "The attributes must be a JSON object.");
    const auto equal = attributes.find(queue->EqualAttribute);
    if (equal == attributes.end()) return Invalid(op, "The attributes lack \"" + queue->EqualAttribute + "\".");
    std::optional<std::string> distinct;
    // A ticket without the distinct attribute is accepted but stored with a NULL distinct_key. It
    // neither looks for a partner nor is found by others, and waits until it expires or is
    // cancelled.
    if (!queue->DistinctAttribute.empty())
        if (auto it = attributes.find(queue->DistinctAttribute); it != attributes.end()) distinct = it->dump();
    // Attributes are compared as compact JSON text. Spacing in the request makes no difference,
    // but types do: the number 1 and the string "1" give different keys and do not pair.
    const std::string matchKey = equal->dump();

    return Guard<CreateMatchmakingTicketResult>(op, [&]() -> BackendResult<CreateMatchmakingTicketResult> {
        SqlTransaction tx(*db_);
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        if (request.Creator.Entity.Id != *self || request.Creator.Entity.Type != PlayerEntityType)
            return Fail(op, Code::AccessDenied, "AccessDenied", "A ticket can only be made for the caller's own entity.");
        // Tickets with one code are made one after the other, whichever server takes them, so that two that
        // arrive together still find each other.
        LockKey(queue->Name + '\n' + matchKey);
        // Runs before the search, so that a ticket whose player has stopped waiting is not chosen
        // as a partner.
        ExpireTickets();
        // A new ticket replaces the player's waiting ones in this queue.
        SqlStatement(*db_, "UPDATE tickets SET status = ?1 WHERE queue = ?2 AND entity_id = ?3 AND status = ?4")
                .Bind(1, TicketStatus::Canceled)
                .Bind(2, queue->Name)
                .Bind(3, *self)
                .Bind(4, TicketStatus::WaitingForMatch)
                .Run();

        CreateMatchmakingTicketResult result{RandomToken::Hex(16)};
        // The ticket is stored as waiting before the search starts. If no partner turns up it
        // simply stays, ready for a later caller to find.
        SqlStatement insert(*db_,
                            "INSERT INTO tickets(ticket_id, queue, entity_id, attributes, match_key, distinct_key, "
                            "created, give_up_at, status) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        insert.Bind(1, result.TicketId).Bind(2, queue->Name).Bind(3, *self).Bind(4, request.Creator.Attributes);
        insert.Bind(5, matchKey);
        if (distinct) insert.Bind(6, *distinct);
        else insert.BindNull(6);
        insert.Bind(7, Now()).Bind(8, Now() + request.GiveUpAfterSeconds).Bind(9, TicketStatus::WaitingForMatch).Run();

        // Pair with the oldest waiting ticket of another player whose attributes fit. The claim only takes a
        // ticket that is still waiting, so a ticket cancelled or claimed meanwhile is passed over.
        const bool canPair = queue->DistinctAttribute.empty() || distinct.has_value();
        // Made before the search because the claim writes it into the partner's ticket. Without a
        // partner it goes unused.
        const std::string matchId = RandomToken::Hex(16);
        std::optional<std::array<std::string, 2>> partner;  // entity id, attributes
        // The longest waiting ticket comes first; created counts whole seconds, so rowid orders
        // tickets from the same second. With ?5 at 0 the distinct test is off and ?6 has no
        // effect.
        SqlStatement find(*db_,
                          "SELECT ticket_id, entity_id, attributes FROM tickets WHERE queue = ?1 AND status = ?2 "
                          "AND match_key = ?3 AND entity_id <> ?4 AND (?5 = 0 OR (distinct_key IS NOT NULL "
                          "AND distinct_key <> ?6)) ORDER BY created, rowid LIMIT 1");
        SqlStatement claim(*db_,
                           "UPDATE tickets SET status = ?1, match_id = ?2 WHERE ticket_id = ?3 AND status = ?4 "
                           "RETURNING created");
        // If a claim changes no row, the ticket was taken or cancelled after it was read, and the
        // next search finds another. After 5 failed claims the new ticket stays waiting.
        for (int tries = 0; canPair && !partner && tries < MaxClaims; ++tries) {
            find.Bind(1, queue->Name).Bind(2, TicketStatus::WaitingForMatch).Bind(3, matchKey).Bind(4, *self);
            find.Bind(5, distinct ? 1 : 0).Bind(6, distinct.value_or(""));
            if (!find.Step()) break;
            const std::string ticket = find.Text(0);
            const std::array<std::string, 2> found{find.Text(1), find.Text(2)};
            // The texts are copied out first, as the statement is cleared here before the claim
            // changes the table it was reading.
            find.Reset();
            claim.Bind(1, TicketStatus::Matched).Bind(2, matchId).Bind(3, ticket).Bind(4, TicketStatus::WaitingForMatch);
            if (Returned(claim)) partner = found;
            claim.Reset();
        }
        if (partner) {
            SqlStatement(*db_, "INSERT INTO matches(match_id, queue, created) VALUES(?1, ?2, ?3)")
                    .Bind(1, matchId)
                    .Bind(2, queue->Name)
                    .Bind(3, Now())
                    .Run();
            SqlStatement member(*db_,
                                "INSERT INTO match_members(match_id, ordinal, entity_id, entity_type, attributes) "
                                "VALUES(?1, ?2, ?3, ?4, ?5)");
            // The player who was waiting gets ordinal 0 and the new one 1. GetMatch sorts by
            // ordinal, so both clients see the members in the same order and can rely on it to
            // divide roles.
            member.Bind(1, matchId).Bind(2, 0).Bind(3, (*partner)[0]).Bind(4, PlayerEntityType).Bind(5, (*partner)[1]);
            member.Run();
            member.Reset();
            member.Bind(1, matchId).Bind(2, 1).Bind(3, *self).Bind(4, PlayerEntityType).Bind(5, request.Creator.Attributes);
            member.Run();
            // The new ticket gets the same match id as the claimed one. As all of this commits
            // together, neither player can see a matched ticket before its match and members
            // exist.
            SqlStatement(*db_, "UPDATE tickets SET status = ?1, match_id = ?2 WHERE ticket_id = ?3")
                    .Bind(1, TicketStatus::Matched)
                    .Bind(2, matchId)
                    .Bind(3, result.TicketId)
                    .Run();
        }
        tx.Commit();
        return result;
    });
}

BackendResult<MatchmakingTicketResult> SqlBackendStore::GetMatchmakingTicket(const std::string& entityToken,
                                                                             const std::string& ticketId,
                                                                             const std::string& queueName) {
    const char* op = Op::GetMatchmakingTicket;
    return Guard<MatchmakingTicketResult>(op, [&]() -> BackendResult<MatchmakingTicketResult> {
        // A write transaction although the method only answers a question, because polling also
        // expires tickets. A client that keeps asking thus sees its own ticket turn to Canceled
        // once the time is up.
        SqlTransaction tx(*db_);
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        ExpireTickets();
        SqlStatement st(*db_,
                        "SELECT status, match_id FROM tickets WHERE ticket_id = ?1 AND queue = ?2 AND entity_id = ?3");
        st.Bind(1, ticketId).Bind(2, queueName).Bind(3, *self);
        // Another player's ticket answers as unknown.
        if (!st.Step()) return Fail(op, Code::TicketNotFound, "TicketNotFound", "There is no such ticket in this queue.");
        MatchmakingTicketResult result{ticketId, queueName, st.Text(0), st.Text(1)};
        // Runs the query to its end before the commit; the row's texts were copied into the result
        // above.
        st.Run();
        tx.Commit();
        return result;
    });
}

BackendResult<MatchResult> SqlBackendStore::GetMatch(const std::string& entityToken, const std::string& matchId,
                                                     const std::string& queueName, bool returnMemberAttributes) {
    const char* op = Op::GetMatch;
    return Guard<MatchResult>(op, [&]() -> BackendResult<MatchResult> {
        SqlTransaction tx(*db_, SqlTransactionKind::Read);
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        SqlStatement st(*db_,
                        "SELECT m.entity_id, m.entity_type, m.attributes FROM match_members m "
                        "JOIN matches x ON x.match_id = m.match_id WHERE m.match_id = ?1 AND x.queue = ?2 "
                        "ORDER BY m.ordinal");
        st.Bind(1, matchId).Bind(2, queueName);
        MatchResult result{matchId, {}};
        bool member = false;
        while (st.Step()) {
            // Membership is known only after all rows are read, so the list is built first and
            // dropped if the caller is not in it. An unknown match, a wrong queue and another
            // player's match all get the same answer, which does not reveal whether the match
            // exists.
            member = member || st.Text(0) == *self;
            result.Members.push_back({{st.Text(0), st.Text(1)}, returnMemberAttributes ? st.Text(2) : std::string()});
        }
        // Only the match's members may read it.
        if (!member) return Fail(op, Code::MatchNotFound, "MatchNotFound", "There is no such match in this queue.");
        return result;
    });
}

BackendResult<BackendEmpty> SqlBackendStore::CancelAllMatchmakingTickets(const std::string& entityToken,
                                                                         const EntityKey& entity,
                                                                         const std::string& queueName) {
    const char* op = Op::CancelAllMatchmakingTickets;
    if (!config_.FindQueue(queueName))
        return Fail(op, Code::QueueNotFound, "QueueNotFound", "There is no queue \"" + queueName + "\".");
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        SqlTransaction tx(*db_);
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        if (entity.Id != *self || entity.Type != PlayerEntityType)
            return Fail(op, Code::AccessDenied, "AccessDenied", "Only the caller's own tickets can be cancelled.");
        // Only waiting tickets change: a pairing that has already happened stands. Having nothing
        // to cancel is a success, so a client may repeat the call.
        SqlStatement(*db_, "UPDATE tickets SET status = ?1 WHERE queue = ?2 AND entity_id = ?3 AND status = ?4")
                .Bind(1, TicketStatus::Canceled)
                .Bind(2, queueName)
                .Bind(3, *self)
                .Bind(4, TicketStatus::WaitingForMatch)
                .Run();
        tx.Commit();
        return BackendEmpty{};
    });
}

// Ends the running version early. It takes no session, unlike the player requests, and is meant to
// be called with a statistic's name alone.
BackendResult<int> SqlBackendStore::CloseStatisticPeriod(const std::string& statisticName) {
    const char* op = "CloseStatisticPeriod";
    const auto* statistic = config_.FindStatistic(statisticName);
    if (!statistic) return UnknownStatistic(op, statisticName);
    return Guard<int>(op, [&]() -> BackendResult<int> {
        SqlTransaction tx(*db_);
        // Periods that have already ended are counted first, and the closing then adds one more:
        // version 7 with one period overdue becomes 8 and then 9. The period itself is not
        // advanced, so its regular end still starts another version.
        RollStatisticInTransaction(*statistic);
        SqlStatement next(*db_, "UPDATE statistics SET version = version + 1 WHERE name = ?1 RETURNING version");
        next.Bind(1, statistic->Name);
        const auto version = Returned(next);
        if (!version) throw SqlError(SqlError::Kind::Other, "statistic " + statistic->Name + " has no row");
        SqlStatement(*db_, "DELETE FROM stat_values WHERE name = ?1 AND version <= ?2")
                .Bind(1, statistic->Name)
                .Bind(2, *version - statistic->VersionsKept)
                .Run();
        tx.Commit();
        return static_cast<int>(*version);
    });
}

BackendResult<int> SqlBackendStore::CurrentStatisticVersion(const std::string& statisticName) {
    const char* op = "CurrentStatisticVersion";
    const auto* statistic = config_.FindStatistic(statisticName);
    if (!statistic) return UnknownStatistic(op, statisticName);
    // Asking for the version may also write, since an ended period is rolled first. No transaction
    // is opened here because RollStatistic opens its own when it needs one.
    return Guard<int>(op, [&]() -> BackendResult<int> { return RollStatistic(*statistic); });
}

}  // namespace platform
