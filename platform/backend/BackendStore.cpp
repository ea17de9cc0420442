/*
 * Answers the backend's operations (logins, profiles, user data, statistics, leaderboards,
 * matchmaking) from one SQLite file that several processes may share. The constructor opens or
 * creates the file, makes the tables and copies in the configuration before an operation can run.
 * An operation refuses bad arguments first where it can do so without the database, then runs a
 * body inside Guard that finds the caller by session ticket or entity token and works through db_.
 * Nothing runs in the background: statistics move to their current period when they are used, and
 * tickets expire when one is created or polled.
 */
#include "platform/backend/BackendStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/files/SafeFile.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/DisplayNameRule.h"
#include "platform/backend/RandomToken.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/backend/StatisticSchedule.h"

namespace platform {

namespace Op = BackendOperation;
namespace Code = BackendErrorCode;

namespace {

// Stored in the meta table of a new file. CreateSchema refuses a file whose stored number differs,
// whether higher or lower, so raising this number shuts out existing files unless something
// converts them first.
constexpr int SchemaVersion = 1;
// The refusal messages further down repeat these limits in words ("1 to 100", "At most 20 keys",
// "1 MiB"), so a changed limit needs its text changed too.
constexpr std::size_t MaxIdLength = 100;
constexpr std::size_t MaxKeyLength = 100;
constexpr std::size_t MaxKeysPerCall = 20;
constexpr std::size_t MaxValueBytes = 1 << 20;
constexpr std::size_t MaxUrlLength = 1000;
constexpr std::size_t MaxAttributesBytes = 8 * 1024;
constexpr int MaxLeaderboardResults = 100;
constexpr std::size_t MaxStatisticUpdates = 25;

/// The leaderboard entry columns, read from a subquery of ranked rows (named v) joined with the accounts.
constexpr const char* EntryColumns =
        "SELECT v.player_id, v.value, IFNULL(a.display_name, ''), a.avatar_url, a.country FROM ";
// The outer ORDER BY is needed because a join does not promise to keep the order of its subquery.
// It also turns rows that were picked in descending order back into rank order. A subquery placed
// between the two pieces has to supply player_id, value, rank_key and seq.
constexpr const char* EntryJoin = " v JOIN accounts a ON a.player_id = v.player_id ORDER BY v.rank_key, v.seq";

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

/// Runs one operation body; a storage failure becomes a ServiceUnavailable answer.
template <class T, class Body>
BackendResult<T> Guard(const char* operation, Body&& body) {
    // Refusals are ordinary return values of the body and pass through unchanged. Only SqliteError
    // is caught, so another exception, such as std::bad_alloc, still reaches the caller.
    try {
        return body();
    } catch (const SqliteError& e) {
        return Fail(operation, Code::ServiceUnavailable, "ServiceUnavailable",
                    std::string("The backend storage failed: ") + e.what());
    }
}

// The length counts bytes, so a UTF-8 character of three bytes uses up three of the limit. The
// cast matters where char is signed: bytes from 0x80 up would be negative there and fail the
// comparison, which would refuse every name or key with an accented letter.
bool PlainText(const std::string& text, std::size_t maxLength) {
    if (text.empty() || text.size() > maxLength) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
}

// Clamps to the 32-bit range instead of wrapping: 2147483647 + 1 stays 2147483647, where a plain
// cast would give a negative number.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A missing source is no error, since a database need not have journal files beside it. A failed
// look and a failed rename both end in the throw, because a journal left at the old path would lie
// next to the database made there afterwards.
void MoveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
    if (ec) throw SqliteError(SQLITE_CANTOPEN, "cannot move " + from.string() + " aside: " + ec.message());
}

/// The first 16 bytes of every SQLite database.
constexpr std::string_view DatabaseHeader{"SQLite format 3\0", 16};

/// Why `file` cannot be a database judging by its first bytes (SQLite itself takes a file cut to a few bytes
/// for a new, empty database); empty when it can.
std::string HeaderDamage(const std::filesystem::path& file) {
    // A file of 7 bytes gives "it is cut to 7 bytes" and an empty one "0 bytes"; only a file with
    // at least 16 bytes gets as far as the comparison.
    std::ifstream in(file, std::ios::binary);
    std::array<char, 16> head{};
    in.read(head.data(), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < head.size()) return "it is cut to " + std::to_string(got) + (got == 1 ? " byte" : " bytes");
    // Both sides carry an explicit length because the header ends in a zero byte, which a
    // comparison of C strings would leave out.
    if (std::string_view(head.data(), head.size()) != DatabaseHeader) return "it does not start as a database";
    return {};
}

/// Runs `work`, trying again while another connection holds the lock SQLite needs, up to the busy timeout:
/// some statements (the change of the journal mode among them) fail at once instead of waiting.
template <class Work>
auto WithBusyRetry(Work&& work) {
    // The deadline is looked at only after a failure, so `work` runs at least once. It is called
    // again from its start on each try, so it must be something that can be repeated. Errors other
    // than BUSY and LOCKED are passed on at once, without waiting.
    const auto deadline = std::chrono::steady_clock::now() + SqliteDatabase::BusyTimeout;
    for (;;) {
        try {
            return work();
        } catch (const SqliteError& e) {
            if ((e.Code() != SQLITE_BUSY && e.Code() != SQLITE_LOCKED) || std::chrono::steady_clock::now() > deadline)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The login ids and name_key may be NULL, and SQLite's UNIQUE accepts many NULLs, so accounts with
// only one kind of login id, or with no name yet, can stand side by side. stat_rank serves the
// leaderboards: rank_key is the negated value, so reading the index upwards gives the highest
// value first and, among equals, the lowest seq. The tickets table declares no rowid column of its
// own; the pairing query uses the one SQLite keeps.
const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
  player_id TEXT PRIMARY KEY,
  device_id TEXT UNIQUE,
  custom_id TEXT UNIQUE,
  display_name TEXT,
  name_key TEXT UNIQUE,
  avatar_url TEXT NOT NULL DEFAULT '',
  country TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(
  ticket TEXT PRIMARY KEY,
  entity_token TEXT NOT NULL UNIQUE,
  player_id TEXT NOT NULL,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data(
  player_id TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  public INTEGER NOT NULL,
  PRIMARY KEY(player_id, key));
CREATE TABLE IF NOT EXISTS statistics(
  name TEXT PRIMARY KEY,
  version INTEGER NOT NULL,
  period INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS stat_values(
  name TEXT NOT NULL,
  version INTEGER NOT NULL,
  player_id TEXT NOT NULL,
  value INTEGER NOT NULL,
  rank_key INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  PRIMARY KEY(name, version, player_id));
CREATE INDEX IF NOT EXISTS stat_rank ON stat_values(name, version, rank_key, seq);
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tickets(
  ticket_id TEXT PRIMARY KEY,
  queue TEXT NOT NULL,
  entity_id TEXT NOT NULL,
  attributes TEXT NOT NULL,
  match_key TEXT NOT NULL,
  distinct_key TEXT,
  created INTEGER NOT NULL,
  give_up_at INTEGER NOT NULL,
  status TEXT NOT NULL,
  match_id TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS tickets_waiting ON tickets(queue, status, match_key);
CREATE INDEX IF NOT EXISTS tickets_entity ON tickets(entity_id, queue, status);
CREATE TABLE IF NOT EXISTS matches(match_id TEXT PRIMARY KEY, queue TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS match_members(
  match_id TEXT NOT NULL,
  ordinal INTEGER NOT NULL,
  entity_id TEXT NOT NULL,
  entity_type TEXT NOT NULL,
  attributes TEXT NOT NULL,
  PRIMARY KEY(match_id, ordinal));
)sql";

}  // namespace

// The account columns a profile is made from. FindAccount and ReadEntries fill the fields by
// position, and since they are all strings, a changed order would still compile and put values in
// the wrong places. A display name that is NULL in the table is an empty string here.
struct BackendStore::Account {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string Country;
};

// The order of the three calls matters. OpenChecked sets db_, CreateSchema makes sure the tables
// are there and the version fits, also for a file that already existed, and SeedFromConfig needs
// the tables and the clock. A failure in any of them leaves the constructor as an exception, so a
// store that exists is ready for use.
BackendStore::BackendStore(std::filesystem::path file, BackendConfig config, Clock clock)
    : file_(std::move(file)), config_(std::move(config)), clock_(std::move(clock)) {
    // Times in this store are whole seconds since the Unix epoch. A clock passed in has to count
    // in seconds too, because GiveUpAfterSeconds is added directly to its reading.
    if (!clock_)
        clock_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                    .count();
        };
    OpenChecked();
    CreateSchema(*db_);
    SeedFromConfig();
}

BackendStore::~BackendStore() = default;

std::int64_t BackendStore::Now() const { return clock_(); }

// Loops until db_ is an open database that passed its check, or until something throws. Each turn
// looks at the path afresh: a missing file is created, a sound one ends the loop, and a damaged
// one is moved aside so that the next turn finds the path free and makes a new file.
void BackendStore::OpenChecked() {
    // A new file is made whole under a name of its own and then linked into place, so that every process sees
    // either no file or a finished one; anything else found at the path is damage.
    for (int attempt = 0;; ++attempt) {
        std::error_code ec;
        const auto status = std::filesystem::status(file_, ec);
        if (std::filesystem::is_directory(status))
            throw SqliteError(SQLITE_CANTOPEN, file_.string() + " is a folder, not a backend file");
        if (!std::filesystem::exists(status)) {
            // CreateFile leaves db_ unset. The next turn opens whatever is at the path by then,
            // which may be a file that another process finished first.
            CreateFile();
            continue;
        }
        std::string damage = HeaderDamage(file_);
        if (damage.empty()) {
            try {
                db_ = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::OpenExisting);
                // SQLite answers this check with the single word "ok" for a sound database. Any
                // other answer counts as damage and is quoted in the reason.
                const auto check = WithBusyRetry([&] { return db_->QueryText("PRAGMA quick_check"); });
                if (check != "ok") damage = "it failed the integrity check (" + check.value_or("no answer") + ")";
            } catch (const SqliteError& e) {
                db_.reset();
                // Moved aside by another process between the look and the opening: look again.
                if (e.Code() == SQLITE_CANTOPEN && attempt < 3 && !std::filesystem::exists(file_, ec)) continue;
                // Only these two codes say that the contents are bad. Other errors, such as a lock
                // that outlasts the retries, tell nothing about the contents, so they are thrown
                // and the file stays where it is.
                if (e.Code() != SQLITE_NOTADB && e.Code() != SQLITE_CORRUPT) throw;
                damage = std::string("it is not a database (") + e.what() + ")";
            }
        }
        if (damage.empty()) break;
        // Keep the damaged file (and its journal) for inspection; never write over it.
        db_.reset();
        if (!std::filesystem::exists(file_, ec)) continue;  // another process kept it aside first
        std::filesystem::path aside;
        try {
            aside = engine::KeepAside(file_, ".damaged");
        } catch (const std::filesystem::filesystem_error& e) {
            throw SqliteError(SQLITE_CANTOPEN,
                              "cannot move the damaged " + file_.string() + " aside: " + e.code().message());
        }
        // SQLite finds the journal files by adding -wal and -shm to the database's own path. They
        // have to take the new name along with the file, or the kept copy would lose the changes
        // that are still in its journal.
        MoveAside(std::filesystem::path(file_.string() + "-wal"), std::filesystem::path(aside.string() + "-wal"));
        MoveAside(std::filesystem::path(file_.string() + "-shm"), std::filesystem::path(aside.string() + "-shm"));
        // Recorded only once all the moves have succeeded. If a later turn meets another damaged
        // file, the newer one replaces this record.
        setAside_ = aside;
        damage_ = damage;
    }
    // When SQLite cannot switch the mode, it may answer with the mode still in force instead of
    // failing, so the answer itself has to be compared. A file already in WAL mode simply answers
    // "wal" again.
    const auto mode = WithBusyRetry([&] { return db_->QueryText("PRAGMA journal_mode=WAL"); });
    if (mode != "wal") throw SqliteError(SQLITE_ERROR, "the backend file cannot use WAL mode: " + mode.value_or(""));
    // This setting belongs to the connection and is not stored in the file, so it is made at each
    // opening. Together with WAL, NORMAL keeps the database consistent through a power loss,
    // although the latest commits may be gone afterwards.
    db_->Execute("PRAGMA synchronous=NORMAL");
}

// Builds a complete database, schema included, under a temporary name and gives it the real name
// in one step at the end. A storage error before that removes the temporary file and is passed on,
// so a half-made database does not appear at file_.
void BackendStore::CreateFile() {
    const std::filesystem::path fresh = engine::TemporaryFileFor(file_);
    std::error_code ec;
    try {
        SqliteDatabase db(fresh);
        const auto mode = db.QueryText("PRAGMA journal_mode=WAL");
        if (mode != "wal")
            throw SqliteError(SQLITE_ERROR, "the backend file cannot use WAL mode: " + mode.value_or(""));
        CreateSchema(db);
    } catch (const SqliteError&) {
        std::filesystem::remove(fresh, ec);
        throw;
    }  // closing the only connection moves everything into the file itself
    // Closing the last connection normally deletes these two files already. The calls clear up
    // what may be left, so their errors are ignored.
    std::filesystem::remove(fresh.string() + "-wal", ec);
    std::filesystem::remove(fresh.string() + "-shm", ec);
    // A link never replaces: when another process made the file first, its file is the one used.
    std::filesystem::create_hard_link(fresh, file_, ec);
    // The rename is used only when the link failed and the path is still free. If a file is there
    // by now, another process was faster and the function ends without an error.
    if (ec && ec != std::errc::file_exists && !std::filesystem::exists(file_)) {
        std::filesystem::rename(fresh, file_, ec);  // a file system without hard links
        if (ec)
            throw SqliteError(SQLITE_CANTOPEN, "cannot make the backend file " + file_.string() + ": " + ec.message());
        return;
    }
    // After a successful link both names belong to the same file, so removing this one leaves the
    // data under file_. After a lost race it discards the copy that is not needed.
    std::filesystem::remove(fresh, ec);
}

// Runs on the fresh file in CreateFile and again on each file the constructor opens, so it has to
// be repeatable: existing tables are skipped, and the version row decides between checking the
// file and filling it for the first time. With one transaction around it, no other connection sees
// the tables without their version row.
void BackendStore::CreateSchema(SqliteDatabase& db) {
    SqliteTransaction tx(db);
    db.Execute(Schema);
    SqliteStatement get(db, "SELECT value FROM meta WHERE key='schema'");
    if (get.Step()) {
        if (get.Int(0) != SchemaVersion)
            throw SqliteError(SQLITE_MISMATCH, "the backend file has version " + std::to_string(get.Int(0)) +
                                                       ", this program reads version " + std::to_string(SchemaVersion));
    } else {
        SqliteStatement(db, "INSERT INTO meta(key, value) VALUES('schema', ?1)").Bind(1, SchemaVersion).Run();
        // The counter behind stat_values.seq. UpdatePlayerStatistics raises it before use, so the
        // first value posted gets 1, and it relies on this row being there.
        SqliteStatement(db, "INSERT INTO meta(key, value) VALUES('seq', 0)").Run();
    }
    tx.Commit();
}

// Brings the tables in line with the configuration at each opening. OR IGNORE keeps the row of a
// statistic that is already known, so reopening the file does not restart its versions; a new
// statistic starts at version 0 in the period that is running now. A statistic dropped from the
// configuration keeps its rows, but the operations look names up in config_ and so no longer reach
// it.
void BackendStore::SeedFromConfig() {
    SqliteTransaction tx(*db_);
    SqliteStatement stat(*db_, "INSERT OR IGNORE INTO statistics(name, version, period) VALUES(?1, 0, ?2)");
    for (const auto& s : config_.Statistics) {
        stat.Bind(1, s.Name).Bind(2, StatisticSchedule::PeriodIndex(s.Reset, Now())).Run();
        // SQLite refuses to bind parameters to a statement that has run and not been reset, so
        // each loop that reuses a statement resets it after every run.
        stat.Reset();
    }
    // The configuration is the only source of title data: keys it no longer names go.
    db_->Execute("DELETE FROM title_data");
    SqliteStatement title(*db_, "INSERT INTO title_data(key, value) VALUES(?1, ?2)");
    for (const auto& [key, value] : config_.TitleData) {
        title.Bind(1, key).Bind(2, value).Run();
        title.Reset();
    }
    // Emptying and refilling title_data under one commit means that another process reads either
    // the old set of keys or the new one, and not the empty table in between.
    tx.Commit();
}

// Finds the player a session ticket belongs to. An empty ticket and an unknown one both give
// nullopt, which the operations answer with NotLoggedIn.
std::optional<std::string> BackendStore::PlayerOfSession(const std::string& session) {
    if (session.empty()) return std::nullopt;
    SqliteStatement st(*db_, "SELECT player_id FROM sessions WHERE ticket = ?1");
    st.Bind(1, session);
    if (!st.Step()) return std::nullopt;
    return st.Text(0);
}

// The same lookup by the entity token, which Login stores in the same row as the ticket. The
// matchmaking operations take this token and the others take the ticket; each is compared with its
// own column, so one does not work in place of the other.
std::optional<std::string> BackendStore::PlayerOfEntityToken(const std::string& token) {
    if (token.empty()) return std::nullopt;
    SqliteStatement st(*db_, "SELECT player_id FROM sessions WHERE entity_token = ?1");
    st.Bind(1, token);
    if (!st.Step()) return std::nullopt;
    return st.Text(0);
}

// Copies the row, so the result stays usable after the statement is gone. An unknown id gives
// nullopt, which a caller has to test wherever the id came from a request.
std::optional<BackendStore::Account> BackendStore::FindAccount(const std::string& playerId) {
    SqliteStatement st(*db_,
                       "SELECT player_id, IFNULL(display_name, ''), avatar_url, country FROM accounts "
                       "WHERE player_id = ?1");
    st.Bind(1, playerId);
    if (!st.Step()) return std::nullopt;
    return Account{st.Text(0), st.Text(1), st.Text(2), st.Text(3)};
}

// PlayerId is filled in whatever the constraints say, while the other fields keep their defaults
// unless asked for. An account without a country gets no location at all instead of a blank one.
PlayerProfile BackendStore::MakeProfile(const Account& account, const ProfileConstraints& constraints) const {
    PlayerProfile profile;
    profile.PlayerId = account.PlayerId;
    if (constraints.ShowDisplayName) profile.DisplayName = account.DisplayName;
    if (constraints.ShowAvatarUrl) profile.AvatarUrl = account.AvatarUrl;
    if (constraints.ShowLocations && !account.Country.empty()) profile.Locations.push_back({account.Country});
    return profile;
}

// The common body of both logins, which differ only in the column that holds the id. It finds the
// account, or makes one when `create` is set, and then adds a new session row; the player's
// earlier sessions are left in place, so several devices can be logged in at once. One transaction
// covers all of it, so a new account is not stored without its first session.
BackendResult<LoginResult> BackendStore::Login(const char* operation, const std::string& titleId, const char* idColumn,
                                               const std::string& id, bool create, const InfoRequestParams& info,
                                               const std::string& country) {
    if (titleId != config_.TitleId)
        return Fail(operation, Code::WrongTitle, "WrongTitle", "The title id \"" + titleId + "\" is not this title's.");
    if (!PlainText(id, MaxIdLength)) return Invalid(operation, "The login id must be 1 to 100 printable characters.");
    return Guard<LoginResult>(operation, [&]() -> BackendResult<LoginResult> {
        SqliteTransaction tx(*db_);
        LoginResult result;
        // idColumn is one of this file's two column names, never outside input.
        SqliteStatement find(*db_, std::string("SELECT player_id FROM accounts WHERE ") + idColumn + " = ?1");
        find.Bind(1, id);
        if (find.Step()) {
            result.PlayerId = find.Text(0);
            // A known account takes over the country of this login, so a profile shows where the
            // player last logged in from.
            SqliteStatement(*db_, "UPDATE accounts SET country = ?2 WHERE player_id = ?1")
                    .Bind(1, result.PlayerId)
                    .Bind(2, country)
                    .Run();
        } else {
            if (!create)
                return Fail(operation, Code::AccountNotFound, "AccountNotFound", "No account has this login id.");
            // player_id is the table's primary key, so an id that came up twice would be refused
            // by the insert and could not lead into someone else's account.
            result.PlayerId = RandomToken::Hex(8);
            result.NewlyCreated = true;
            SqliteStatement(*db_, std::string("INSERT INTO accounts(player_id, ") + idColumn +
                                          ", country, created) VALUES(?1, ?2, ?3, ?4)")
                    .Bind(1, result.PlayerId)
                    .Bind(2, id)
                    .Bind(3, country)
                    .Bind(4, Now())
                    .Run();
        }
        result.SessionTicket = RandomToken::Hex(32);
        result.EntityToken.Entity = {result.PlayerId, PlayerEntityType};
        result.EntityToken.EntityToken = RandomToken::Hex(32);
        SqliteStatement(*db_, "INSERT INTO sessions(ticket, entity_token, player_id, created) VALUES(?1, ?2, ?3, ?4)")
                .Bind(1, result.SessionTicket)
                .Bind(2, result.EntityToken.EntityToken)
                .Bind(3, result.PlayerId)
                .Bind(4, Now())
                .Run();
        // Read inside the same transaction, so the row just inserted or updated is visible. That
        // is why the result is dereferenced without a test.
        if (info.GetPlayerProfile)
            result.PlayerProfile = MakeProfile(*FindAccount(result.PlayerId), info.ProfileConstraints);
        tx.Commit();
        return result;
    });
}

// Device ids and custom ids are kept in separate columns, so the same text sent through both
// logins leads to two different accounts.
BackendResult<LoginResult> BackendStore::LoginWithDeviceId(const DeviceLoginRequest& request,
                                                           const std::string& country) {
    return Login(Op::LoginWithDeviceId, request.TitleId, "device_id", request.DeviceId, request.CreateAccount,
                 request.InfoRequestParameters, country);
}

BackendResult<LoginResult> BackendStore::LoginWithCustomId(const CustomIdLoginRequest& request,
                                                           const std::string& country) {
    return Login(Op::LoginWithCustomId, request.TitleId, "custom_id", request.CustomId, request.CreateAccount,
                 request.InfoRequestParameters, country);
}

BackendResult<PlayerProfile> BackendStore::GetPlayerProfile(const std::string& session, const std::string& playerId,
                                                            const ProfileConstraints& constraints) {
    const char* op = Op::GetPlayerProfile;
    return Guard<PlayerProfile>(op, [&]() -> BackendResult<PlayerProfile> {
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        // An empty id means the caller. A logged-in player may also name someone else; the
        // constraints in the request decide which fields come back.
        const auto account = FindAccount(playerId.empty() ? *self : playerId);
        if (!account) return UnknownPlayer(op, playerId);
        return MakeProfile(*account, constraints);
    });
}

// Reads the caller's own data or another player's public data. An empty key list asks for every
// key the caller may see, and a requested key without a readable row is simply absent from the
// answer, so a private key looks the same as one that does not exist.
BackendResult<UserDataResult> BackendStore::GetUserData(const std::string& session, const std::string& playerId,
                                                        const std::vector<std::string>& keys) {
    const char* op = Op::GetUserData;
    if (keys.size() > MaxKeysPerCall) return Invalid(op, "At most 20 keys can be read at once.");
    return Guard<UserDataResult>(op, [&]() -> BackendResult<UserDataResult> {
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        const std::string owner = playerId.empty() ? *self : playerId;
        if (!FindAccount(owner)) return UnknownPlayer(op, owner);
        // Another player's private keys are never read, whatever is asked.
        const bool publicOnly = owner != *self;
        UserDataResult result;
        // ?2 and ?3 are switches that turn a condition off when they are 0. The owner asking for
        // "a" and "b" binds 0 and 1: private rows are let through, and only those two keys are
        // returned. The keys travel as one JSON array that json_each unpacks, so the SQL text is
        // the same for any number of them.
        SqliteStatement st(*db_,
                           "SELECT key, value, public FROM user_data WHERE player_id = ?1 AND (?2 = 0 OR public = 1) "
                           "AND (?3 = 0 OR key IN (SELECT value FROM json_each(?4)))");
        // By default dump() throws on text that is not valid UTF-8, and Guard would not catch that
        // exception. The replace handler puts U+FFFD in place of the bad bytes instead.
        st.Bind(1, owner)
                .Bind(2, publicOnly ? 1 : 0)
                .Bind(3, keys.empty() ? 0 : 1)
                .Bind(4, nlohmann::json(keys).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        while (st.Step())
            result.Data[st.Text(0)] = {st.Text(1),
                                       st.Int(2) ? UserDataPermission::Public : UserDataPermission::Private};
        return result;
    });
}

// Writes all the given keys or none: each one is checked before the transaction starts, and there
// is a single commit. The permission applies to every key in the call and overwrites the one
// stored before, so writing a public key again as Private hides it. Keys that the call does not
// name stay as they are.
BackendResult<BackendEmpty> BackendStore::UpdateUserData(const std::string& session,
                                                         const std::map<std::string, std::string>& data,
                                                         UserDataPermission permission) {
    const char* op = Op::UpdateUserData;
    if (data.empty() || data.size() > MaxKeysPerCall)
        return Invalid(op, "Between 1 and 20 keys can be written at once.");
    for (const auto& [key, value] : data) {
        if (!PlainText(key, MaxKeyLength)) return Invalid(op, "A key must be 1 to 100 printable characters.");
        if (value.size() > MaxValueBytes) return Invalid(op, "The value of \"" + key + "\" is larger than 1 MiB.");
    }
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        SqliteTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        SqliteStatement st(
                *db_,
                "INSERT INTO user_data(player_id, key, value, public) VALUES(?1, ?2, ?3, ?4) "
                "ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value, public = excluded.public");
        for (const auto& [key, value] : data) {
            st.Bind(1, *self)
                    .Bind(2, key)
                    .Bind(3, value)
                    .Bind(4, permission == UserDataPermission::Public ? 1 : 0)
                    .Run();
            st.Reset();
        }
        tx.Commit();
        return BackendEmpty{};
    });
}

// Stores the name in two forms: the trimmed text, which is shown and returned to the caller, and
// the key from UniquenessKey, by which names are compared. The rule is checked on the trimmed
// text, so what is checked is exactly what is stored.
BackendResult<std::string> BackendStore::UpdateDisplayName(const std::string& session, const std::string& name) {
    const char* op = Op::UpdateDisplayName;
    const std::string trimmed = DisplayNameRule::Trim(name);
    if (const auto refusal = DisplayNameRule::Check(trimmed))
        return Fail(op, Code::InvalidDisplayName, "InvalidDisplayName", *refusal);
    return Guard<std::string>(op, [&]() -> BackendResult<std::string> {
        SqliteTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        const std::string key = DisplayNameRule::UniquenessKey(trimmed);
        // The caller's own row is left out, so a player can save the current name again or change
        // it to a variant with the same key. The UNIQUE constraint on name_key would stop a
        // duplicate too, but this look gives the clearer answer NameNotAvailable.
        SqliteStatement taken(*db_, "SELECT 1 FROM accounts WHERE name_key = ?1 AND player_id <> ?2");
        taken.Bind(1, key).Bind(2, *self);
        if (taken.Step()) return Fail(op, Code::NameNotAvailable, "NameNotAvailable", "This name is already taken.");
        SqliteStatement(*db_, "UPDATE accounts SET display_name = ?2, name_key = ?3 WHERE player_id = ?1")
                .Bind(1, *self)
                .Bind(2, trimmed)
                .Bind(3, key)
                .Run();
        tx.Commit();
        return trimmed;
    });
}

// An empty URL is accepted and brings the column back to its default. The write is a single
// statement, which SQLite carries out whole or not at all, so no transaction is opened around it.
BackendResult<BackendEmpty> BackendStore::UpdateAvatarUrl(const std::string& session, const std::string& url) {
    const char* op = Op::UpdateAvatarUrl;
    if (url.size() > MaxUrlLength) return Invalid(op, "The avatar URL is longer than 1000 characters.");
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        SqliteStatement(*db_, "UPDATE accounts SET avatar_url = ?2 WHERE player_id = ?1")
                .Bind(1, *self)
                .Bind(2, url)
                .Run();
        return BackendEmpty{};
    });
}

// Moves a statistic on to the period the clock is in and returns its current version. The caller
// must have a transaction open, because the read, the new version and the deletion belong
// together. The version grows by the number of periods passed, even when nobody posted a value in
// them: version 3 stored with period 10 becomes version 5 when it is next used in period 12.
int BackendStore::RollStatisticInTransaction(const StatisticDefinition& statistic) {
    std::int64_t version = 0, period = 0;
    {
        // The inner scope ends this read before the same row is updated below.
        SqliteStatement get(*db_, "SELECT version, period FROM statistics WHERE name = ?1");
        get.Bind(1, statistic.Name);
        if (!get.Step()) throw SqliteError(SQLITE_CORRUPT, "statistic " + statistic.Name + " has no row");
        version = get.Int(0);
        period = get.Int(1);
    }
    const std::int64_t now = StatisticSchedule::PeriodIndex(statistic.Reset, Now());
    // A clock that stands behind the stored period changes nothing, so a version does not go
    // backwards.
    if (now > period) {
        version += now - period;
        SqliteStatement(*db_, "UPDATE statistics SET version = ?2, period = ?3 WHERE name = ?1")
                .Bind(1, statistic.Name)
                .Bind(2, version)
                .Bind(3, now)
                .Run();
        // VersionsKept includes the current version. At version 5 with 2 kept, everything up to
        // version 3 is deleted and versions 4 and 5 stay. CheckVersion refuses versions by the
        // same bound.
        SqliteStatement(*db_, "DELETE FROM stat_values WHERE name = ?1 AND version <= ?2")
                .Bind(1, statistic.Name)
                .Bind(2, version - statistic.VersionsKept)
                .Run();
    }
    return static_cast<int>(version);
}

// Does the same for callers without a transaction. It opens its own, and SQLite does not nest
// transactions, so it must not be called from inside one.
int BackendStore::RollStatistic(const StatisticDefinition& statistic) {
    {
        // A plain read comes first, so looking at a leaderboard takes no write lock while the
        // period lasts. If the period has passed, the row is read again inside the transaction:
        // another process may have moved it on in the meantime, and then the version is not raised
        // a second time.
        SqliteStatement get(*db_, "SELECT version, period FROM statistics WHERE name = ?1");
        get.Bind(1, statistic.Name);
        if (get.Step() && StatisticSchedule::PeriodIndex(statistic.Reset, Now()) <= get.Int(1))
            return static_cast<int>(get.Int(0));
    }
    SqliteTransaction tx(*db_);
    const int version = RollStatisticInTransaction(statistic);
    tx.Commit();
    return version;
}

// Puts the version to read into `version`, the current one when none was asked for, and returns an
// error when it lies outside those kept. With current version 5 and 2 kept, 4 and 5 pass while 3
// and 6 are refused. The statistic is rolled first, so the limits are those of the present period
// and not of the last use.
std::optional<BackendError> BackendStore::CheckVersion(const char* operation, const StatisticDefinition& statistic,
                                                       std::optional<int> asked, int& version) {
    const int current = RollStatistic(statistic);
    version = asked.value_or(current);
    if (version > current || version <= current - statistic.VersionsKept)
        return Fail(
                operation, Code::StatisticVersionNotAvailable, "StatisticVersionNotAvailable",
                "Version " + std::to_string(version) + " of statistic \"" + statistic.Name + "\" is not available.");
    return std::nullopt;
}

// Applies all the updates or none. They run in the order given, and a statistic named twice is
// handled twice, with the second update seeing the result of the first.
BackendResult<BackendEmpty> BackendStore::UpdatePlayerStatistics(const std::string& session,
                                                                 const std::vector<StatisticUpdate>& updates) {
    const char* op = Op::UpdatePlayerStatistics;
    if (updates.empty() || updates.size() > MaxStatisticUpdates)
        return Invalid(op, "Between 1 and 25 statistics can be updated at once.");
    // With every name checked here, the loop below can dereference FindStatistic without testing
    // it again.
    for (const auto& u : updates)
        if (!config_.FindStatistic(u.StatisticName)) return UnknownStatistic(op, u.StatisticName);
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        SqliteTransaction tx(*db_);
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        SqliteStatement get(*db_, "SELECT value FROM stat_values WHERE name = ?1 AND version = ?2 AND player_id = ?3");
        // One counter serves all statistics and players. Only the order of its numbers counts, a
        // lower one meaning that the value was reached earlier, so gaps within a single
        // leaderboard do no harm.
        SqliteStatement seq(*db_, "UPDATE meta SET value = value + 1 WHERE key = 'seq' RETURNING value");
        // rank_key is the value negated, so ascending order puts the best first: 50 is stored with
        // -50 and comes before 30 with -30. A changed value also takes the new seq, which places
        // the player behind those who already had that value.
        SqliteStatement put(*db_,
                            "INSERT INTO stat_values(name, version, player_id, value, rank_key, seq) "
                            "VALUES(?1, ?2, ?3, ?4, -?4, ?5) ON CONFLICT(name, version, player_id) DO UPDATE SET "
                            "value = excluded.value, rank_key = excluded.rank_key, seq = excluded.seq");
        for (const auto& u : updates) {
            const auto& statistic = *config_.FindStatistic(u.StatisticName);
            const int version = RollStatisticInTransaction(statistic);
            get.Bind(1, statistic.Name).Bind(2, version).Bind(3, *self);
            std::optional<std::int64_t> old;
            if (get.Step()) old = get.Int(0);
            get.Reset();
            std::int64_t value = u.Value;
            // With 100 stored and 20 posted, Sum gives 120 and any other aggregation gives 20. The
            // first value of a version has nothing to be added to and is taken as it is, so a new
            // period starts a sum afresh.
            if (statistic.Aggregation == StatisticAggregation::Sum && old) value = Saturate(*old + u.Value);
            if (old && *old == value) continue;  // an unchanged value keeps its place among equal values
            // The first step already performs the update, and RETURNING hands back the raised
            // number. It has to be read before the reset, which gives up the row.
            seq.Step();
            const std::int64_t order = seq.Int(0);
            seq.Reset();
            put.Bind(1, statistic.Name).Bind(2, version).Bind(3, *self).Bind(4, value).Bind(5, order).Run();
            put.Reset();
        }
        tx.Commit();
        return BackendEmpty{};
    });
}

// Turns ranked rows into entries. The columns must come in the order of EntryColumns and the rows
// in rank order, because positions are not read from the database but counted up from
// firstPosition. The best entry has position 0.
std::vector<LeaderboardEntry> BackendStore::ReadEntries(SqliteStatement& rows, int firstPosition,
                                                        const ProfileConstraints& constraints) {
    std::vector<LeaderboardEntry> entries;
    int position = firstPosition;
    while (rows.Step()) {
        const Account account{rows.Text(0), rows.Text(2), rows.Text(3), rows.Text(4)};
        entries.push_back({account.PlayerId, account.DisplayName, position++, Saturate(rows.Int(1)),
                           MakeProfile(account, constraints)});
    }
    return entries;
}

BackendResult<LeaderboardResult> BackendStore::GetLeaderboard(const std::string& session,
                                                              const LeaderboardRequest& request) {
    const char* op = Op::GetLeaderboard;
    const auto* statistic = config_.FindStatistic(request.StatisticName);
    if (!statistic) return UnknownStatistic(op, request.StatisticName);
    if (request.StartPosition < 0) return Invalid(op, "The start position must not be negative.");
    if (request.MaxResultsCount < 1 || request.MaxResultsCount > MaxLeaderboardResults)
        return Invalid(op, "Between 1 and 100 entries can be read at once.");
    return Guard<LeaderboardResult>(op, [&]() -> BackendResult<LeaderboardResult> {
        if (!PlayerOfSession(session)) return NotLoggedIn(op);
        LeaderboardResult result;
        if (auto error = CheckVersion(op, *statistic, request.Version, result.Version)) return *error;
        // The limit and offset apply inside the subquery, so accounts are joined only for the rows
        // of this page. A start of 20 with 10 results gives positions 20 to 29, and a start beyond
        // the last entry gives an empty list.
        SqliteStatement rows(*db_,
                             std::string(EntryColumns) +
                                     "(SELECT player_id, value, rank_key, seq FROM stat_values WHERE name = ?1 AND "
                                     "version = ?2 ORDER BY rank_key, seq LIMIT ?3 OFFSET ?4)" +
                                     EntryJoin);
        rows.Bind(1, statistic->Name)
                .Bind(2, result.Version)
                .Bind(3, request.MaxResultsCount)
                .Bind(4, request.StartPosition);
        result.Leaderboard = ReadEntries(rows, request.StartPosition, request.ProfileConstraints);
        return result;
    });
}

// Shows a player among the neighbours in rank. The number of entries ahead gives the player's
// position; the list is then put together from the nearest entries ahead, followed by the player
// and those behind. A player without a value is shown last with value 0, and that entry is only
// part of the answer, not stored.
BackendResult<LeaderboardResult> BackendStore::GetLeaderboardAroundPlayer(
        const std::string& session, const LeaderboardAroundPlayerRequest& request) {
    const char* op = Op::GetLeaderboardAroundPlayer;
    const auto* statistic = config_.FindStatistic(request.StatisticName);
    if (!statistic) return UnknownStatistic(op, request.StatisticName);
    if (request.MaxResultsCount < 1 || request.MaxResultsCount > MaxLeaderboardResults)
        return Invalid(op, "Between 1 and 100 entries can be read at once.");
    return Guard<LeaderboardResult>(op, [&]() -> BackendResult<LeaderboardResult> {
        const auto self = PlayerOfSession(session);
        if (!self) return NotLoggedIn(op);
        const std::string playerId = request.PlayerId.empty() ? *self : request.PlayerId;
        const auto account = FindAccount(playerId);
        if (!account) return UnknownPlayer(op, playerId);
        LeaderboardResult result;
        if (auto error = CheckVersion(op, *statistic, request.Version, result.Version)) return *error;

        // Entries rank by rank_key (the value negated), then by the order in which the values were reached.
        std::int64_t key = std::numeric_limits<std::int64_t>::max(), seq = 0;
        bool ranked = false;
        {
            SqliteStatement own(
                    *db_, "SELECT rank_key, seq FROM stat_values WHERE name = ?1 AND version = ?2 AND player_id = ?3");
            own.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, playerId);
            if (own.Step()) ranked = true, key = own.Int(0), seq = own.Int(1);
        }
        // The pairs compare by rank_key first and by seq only on a tie, just as the leaderboard is
        // sorted: (-50, 7) is ahead of (-50, 9), and both are ahead of (-30, 2). An unranked
        // player's key is the largest 64-bit number, so every stored value counts as ahead.
        SqliteStatement ahead(
                *db_,
                "SELECT COUNT(*) FROM stat_values WHERE name = ?1 AND version = ?2 AND (rank_key, seq) < (?3, ?4)");
        ahead.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, key).Bind(4, seq);
        ahead.Step();
        // A player without a value ranks after everyone who has one.
        const int position = static_cast<int>(ahead.Int(0));
        const int max = request.MaxResultsCount;
        // A ranked player is put in the middle: of 10 results, 4 go ahead, which leaves 6 for the
        // player and 5 followers. Behind an unranked player there is nobody, so all places but the
        // player's own go to those ahead.
        const int wantedBefore = ranked ? (max - 1) / 2 : max - 1;

        // Descending order picks the entries closest to the player; ascending order with the same
        // limit would pick the leaders of the whole board. EntryJoin then sorts the chosen rows
        // back into rank order.
        SqliteStatement before(*db_,
                               std::string(EntryColumns) +
                                       "(SELECT player_id, value, rank_key, seq FROM stat_values WHERE name = ?1 AND "
                                       "version = ?2 AND (rank_key, seq) < (?3, ?4) ORDER BY rank_key DESC, seq DESC "
                                       "LIMIT ?5)" +
                                       EntryJoin);
        before.Bind(1, statistic->Name)
                .Bind(2, result.Version)
                .Bind(3, key)
                .Bind(4, seq)
                .Bind(5, std::min(wantedBefore, position));
        result.Leaderboard =
                ReadEntries(before, position - std::min(wantedBefore, position), request.ProfileConstraints);
        // Places that the front could not fill go to the back. With 10 results and a player at
        // position 2, only 2 entries are ahead, the list starts at position 0, and 8 places
        // remain. The reverse does not happen: near the end of the board the list is just shorter.
        const int rest = max - static_cast<int>(result.Leaderboard.size());
        if (ranked) {
            // The comparison includes equality, so the first row is the player's own, and counting
            // from `position` gives it the right place.
            SqliteStatement after(
                    *db_, std::string(EntryColumns) +
                                  "(SELECT player_id, value, rank_key, seq FROM stat_values WHERE name = ?1 AND "
                                  "version = ?2 AND (rank_key, seq) >= (?3, ?4) ORDER BY rank_key, seq LIMIT ?5)" +
                                  EntryJoin);
            after.Bind(1, statistic->Name).Bind(2, result.Version).Bind(3, key).Bind(4, seq).Bind(5, rest);
            for (auto& entry : ReadEntries(after, position, request.ProfileConstraints))
                result.Leaderboard.push_back(std::move(entry));
        } else {
            result.Leaderboard.push_back({account->PlayerId, account->DisplayName, position, 0,
                                          MakeProfile(*account, request.ProfileConstraints)});
        }
        return result;
    });
}

// Reads the values that SeedFromConfig stored. A login is needed, but the answer is the same for
// every player.
BackendResult<TitleDataResult> BackendStore::GetTitleData(const std::string& session,
                                                          const std::vector<std::string>& keys) {
    const char* op = Op::GetTitleData;
    if (keys.size() > MaxKeysPerCall) return Invalid(op, "At most 20 keys can be read at once.");
    return Guard<TitleDataResult>(op, [&]() -> BackendResult<TitleDataResult> {
        if (!PlayerOfSession(session)) return NotLoggedIn(op);
        TitleDataResult result;
        // The same switch and JSON array as in GetUserData: without keys, ?1 is 0 and everything
        // is returned.
        SqliteStatement st(
                *db_, "SELECT key, value FROM title_data WHERE ?1 = 0 OR key IN (SELECT value FROM json_each(?2))");
        st.Bind(1, keys.empty() ? 0 : 1)
                .Bind(2, nlohmann::json(keys).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        while (st.Step()) result.Data[st.Text(0)] = st.Text(1);
        return result;
    });
}

// Cancels the waiting tickets whose time is up, for all players and queues. It has to run before
// tickets are searched or reported, so that an expired one is neither paired nor shown as waiting.
// The limit itself counts as expired: a ticket made at second 1000 for 60 seconds is cancelled
// from 1060 on. Matched tickets are not touched, however old they are.
void BackendStore::ExpireTickets() {
    SqliteStatement(*db_, "UPDATE tickets SET status = ?1 WHERE status = ?2 AND give_up_at <= ?3")
            .Bind(1, TicketStatus::Canceled)
            .Bind(2, TicketStatus::WaitingForMatch)
            .Bind(3, Now())
            .Run();
}

// Stores a ticket and at once looks for a partner. This is the only place where tickets are
// paired, so a ticket that finds nobody waits for a later one to find it. Cancelling, storing and
// pairing share one transaction, which keeps two players who arrive together from both taking the
// same partner.
BackendResult<CreateMatchmakingTicketResult> BackendStore::CreateMatchmakingTicket(
        const std::string& entityToken, const CreateMatchmakingTicketRequest& request) {
    const char* op = Op::CreateMatchmakingTicket;
    const auto* queue = config_.FindQueue(request.QueueName);
    if (!queue)
        return Fail(op, Code::QueueNotFound, "QueueNotFound", "There is no queue \"" + request.QueueName + "\".");
    if (request.GiveUpAfterSeconds < 1 || request.GiveUpAfterSeconds > queue->MaxGiveUpSeconds)
        return Invalid(op, "The give-up time must be 1 to " + std::to_string(queue->MaxGiveUpSeconds) + " seconds.");
    if (request.Creator.Attributes.size() > MaxAttributesBytes)
        return Invalid(op, "The attributes are larger than 8 KiB.");
    // The last argument makes parse return a discarded value instead of throwing. This runs
    // outside Guard, which would not turn a JSON exception into an answer anyway.
    const auto attributes = nlohmann::json::parse(request.Creator.Attributes, nullptr, false);
    if (attributes.is_discarded() || !attributes.is_object())
        return Invalid(op, "The attributes must be a JSON object.");
    const auto equal = attributes.find(queue->EqualAttribute);
    if (equal == attributes.end()) return Invalid(op, "The attributes lack \"" + queue->EqualAttribute + "\".");
    // dump() keeps the JSON type in the text, so the number 1 and the string "1" count as
    // different values. The match key below is made in the same way.
    std::optional<std::string> distinct;
    if (!queue->DistinctAttribute.empty())
        if (auto it = attributes.find(queue->DistinctAttribute); it != attributes.end()) distinct = it->dump();

    return Guard<CreateMatchmakingTicketResult>(op, [&]() -> BackendResult<CreateMatchmakingTicketResult> {
        SqliteTransaction tx(*db_);
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        if (request.Creator.Entity.Id != *self || request.Creator.Entity.Type != PlayerEntityType)
            return Fail(op, Code::AccessDenied, "AccessDenied",
                        "A ticket can only be made for the caller's own entity.");
        ExpireTickets();
        // A new ticket replaces the player's waiting ones in this queue.
        SqliteStatement(*db_, "UPDATE tickets SET status = ?1 WHERE queue = ?2 AND entity_id = ?3 AND status = ?4")
                .Bind(1, TicketStatus::Canceled)
                .Bind(2, queue->Name)
                .Bind(3, *self)
                .Bind(4, TicketStatus::WaitingForMatch)
                .Run();

        CreateMatchmakingTicketResult result{RandomToken::Hex(16)};
        const std::string matchKey = equal->dump();
        SqliteStatement insert(*db_,
                               "INSERT INTO tickets(ticket_id, queue, entity_id, attributes, match_key, distinct_key, "
                               "created, give_up_at, status) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        insert.Bind(1, result.TicketId).Bind(2, queue->Name).Bind(3, *self).Bind(4, request.Creator.Attributes);
        insert.Bind(5, matchKey);
        // NULL marks a ticket without the attribute, and the search below passes over such tickets
        // when it compares distinct values.
        if (distinct)
            insert.Bind(6, *distinct);
        else
            insert.BindNull(6);
        insert.Bind(7, Now()).Bind(8, Now() + request.GiveUpAfterSeconds).Bind(9, TicketStatus::WaitingForMatch).Run();

        // Pair with the oldest waiting ticket of another player whose attributes fit.
        const bool canPair = queue->DistinctAttribute.empty() || distinct.has_value();
        std::optional<std::array<std::string, 3>> partner;  // ticket id, entity id, attributes
        if (canPair) {
            // The test on entity_id also keeps the ticket just inserted from finding itself.
            // `created` counts whole seconds, so rowid decides between tickets of the same second.
            // ?5 is 1 only when the queue names a distinct attribute; at 0 the comparison with ?6
            // plays no part.
            SqliteStatement find(
                    *db_,
                    "SELECT ticket_id, entity_id, attributes FROM tickets WHERE queue = ?1 AND status = ?2 "
                    "AND match_key = ?3 AND entity_id <> ?4 AND (?5 = 0 OR (distinct_key IS NOT NULL "
                    "AND distinct_key <> ?6)) ORDER BY created, rowid LIMIT 1");
            find.Bind(1, queue->Name).Bind(2, TicketStatus::WaitingForMatch).Bind(3, matchKey).Bind(4, *self);
            find.Bind(5, distinct ? 1 : 0).Bind(6, distinct.value_or(""));
            if (find.Step()) partner = std::array<std::string, 3>{find.Text(0), find.Text(1), find.Text(2)};
        }
        if (partner) {
            const std::string matchId = RandomToken::Hex(16);
            SqliteStatement(*db_, "INSERT INTO matches(match_id, queue, created) VALUES(?1, ?2, ?3)")
                    .Bind(1, matchId)
                    .Bind(2, queue->Name)
                    .Bind(3, Now())
                    .Run();
            SqliteStatement member(*db_,
                                   "INSERT INTO match_members(match_id, ordinal, entity_id, entity_type, attributes) "
                                   "VALUES(?1, ?2, ?3, ?4, ?5)");
            // The ticket that was waiting becomes member 0 and the new one member 1. GetMatch
            // sorts by this number, so both players get the members in the same order.
            member.Bind(1, matchId)
                    .Bind(2, 0)
                    .Bind(3, (*partner)[1])
                    .Bind(4, PlayerEntityType)
                    .Bind(5, (*partner)[2])
                    .Run();
            member.Reset();
            member.Bind(1, matchId)
                    .Bind(2, 1)
                    .Bind(3, *self)
                    .Bind(4, PlayerEntityType)
                    .Bind(5, request.Creator.Attributes)
                    .Run();
            // Both tickets change together. The waiting player learns of the match at the next
            // GetMatchmakingTicket; the new ticket may already be matched when its creator first
            // receives its id.
            SqliteStatement(*db_, "UPDATE tickets SET status = ?1, match_id = ?2 WHERE ticket_id IN (?3, ?4)")
                    .Bind(1, TicketStatus::Matched)
                    .Bind(2, matchId)
                    .Bind(3, (*partner)[0])
                    .Bind(4, result.TicketId)
                    .Run();
        }
        tx.Commit();
        return result;
    });
}

// Tells a player how a ticket stands; this is what a client polls while it waits. Because expired
// tickets are cancelled on the way, the call writes as well as reads and needs its transaction and
// commit. The match id stays empty until the ticket is matched.
BackendResult<MatchmakingTicketResult> BackendStore::GetMatchmakingTicket(const std::string& entityToken,
                                                                          const std::string& ticketId,
                                                                          const std::string& queueName) {
    const char* op = Op::GetMatchmakingTicket;
    return Guard<MatchmakingTicketResult>(op, [&]() -> BackendResult<MatchmakingTicketResult> {
        SqliteTransaction tx(*db_);
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        ExpireTickets();
        SqliteStatement st(
                *db_, "SELECT status, match_id FROM tickets WHERE ticket_id = ?1 AND queue = ?2 AND entity_id = ?3");
        st.Bind(1, ticketId).Bind(2, queueName).Bind(3, *self);
        // Another player's ticket answers as unknown.
        if (!st.Step())
            return Fail(op, Code::TicketNotFound, "TicketNotFound", "There is no such ticket in this queue.");
        MatchmakingTicketResult result{ticketId, queueName, st.Text(0), st.Text(1)};
        tx.Commit();
        return result;
    });
}

// Lists a match for one of its members. The join with matches is there for the queue test: a match
// id given with the wrong queue yields no rows. `member` then stays false, so an unknown match and
// a match between other players get the same answer.
BackendResult<MatchResult> BackendStore::GetMatch(const std::string& entityToken, const std::string& matchId,
                                                  const std::string& queueName, bool returnMemberAttributes) {
    const char* op = Op::GetMatch;
    return Guard<MatchResult>(op, [&]() -> BackendResult<MatchResult> {
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        SqliteStatement st(*db_,
                           "SELECT m.entity_id, m.entity_type, m.attributes FROM match_members m "
                           "JOIN matches x ON x.match_id = m.match_id WHERE m.match_id = ?1 AND x.queue = ?2 "
                           "ORDER BY m.ordinal");
        st.Bind(1, matchId).Bind(2, queueName);
        MatchResult result{matchId, {}};
        bool member = false;
        while (st.Step()) {
            member = member || st.Text(0) == *self;
            // Members are listed either way; only their attributes are left empty when the caller
            // did not ask for them.
            result.Members.push_back({{st.Text(0), st.Text(1)}, returnMemberAttributes ? st.Text(2) : std::string()});
        }
        // Only the match's members may read it.
        if (!member) return Fail(op, Code::MatchNotFound, "MatchNotFound", "There is no such match in this queue.");
        return result;
    });
}

// Cancels the caller's waiting tickets in one queue. Tickets that are matched keep their state,
// and having nothing to cancel is a success too, so a client can repeat the call.
BackendResult<BackendEmpty> BackendStore::CancelAllMatchmakingTickets(const std::string& entityToken,
                                                                      const EntityKey& entity,
                                                                      const std::string& queueName) {
    const char* op = Op::CancelAllMatchmakingTickets;
    if (!config_.FindQueue(queueName))
        return Fail(op, Code::QueueNotFound, "QueueNotFound", "There is no queue \"" + queueName + "\".");
    return Guard<BackendEmpty>(op, [&]() -> BackendResult<BackendEmpty> {
        const auto self = PlayerOfEntityToken(entityToken);
        if (!self) return NotLoggedIn(op);
        if (entity.Id != *self || entity.Type != PlayerEntityType)
            return Fail(op, Code::AccessDenied, "AccessDenied", "Only the caller's own tickets can be cancelled.");
        SqliteStatement(*db_, "UPDATE tickets SET status = ?1 WHERE queue = ?2 AND entity_id = ?3 AND status = ?4")
                .Bind(1, TicketStatus::Canceled)
                .Bind(2, queueName)
                .Bind(3, *self)
                .Bind(4, TicketStatus::WaitingForMatch)
                .Run();
        return BackendEmpty{};
    });
}

// Ends the running version ahead of the calendar. The statistic is first brought up to date, then
// raised by one more while its stored period stays the same, so the calendar still counts its next
// change: version 5 becomes 6 now and 7 when the next period begins.
BackendResult<int> BackendStore::CloseStatisticPeriod(const std::string& statisticName) {
    const char* op = "CloseStatisticPeriod";
    const auto* statistic = config_.FindStatistic(statisticName);
    if (!statistic) return UnknownStatistic(op, statisticName);
    return Guard<int>(op, [&]() -> BackendResult<int> {
        SqliteTransaction tx(*db_);
        const int version = RollStatisticInTransaction(*statistic) + 1;
        SqliteStatement(*db_, "UPDATE statistics SET version = ?2 WHERE name = ?1")
                .Bind(1, statistic->Name)
                .Bind(2, version)
                .Run();
        // The same bound as in the regular roll, taken with the raised version: after closing
        // version 5 with 2 kept, versions 5 and 6 remain, and 6 has no values yet.
        SqliteStatement(*db_, "DELETE FROM stat_values WHERE name = ?1 AND version <= ?2")
                .Bind(1, statistic->Name)
                .Bind(2, version - statistic->VersionsKept)
                .Run();
        tx.Commit();
        return version;
    });
}

// More than a plain read: if a period has ended since the statistic was last used, RollStatistic
// raises the version and deletes the outdated values before it answers.
BackendResult<int> BackendStore::CurrentStatisticVersion(const std::string& statisticName) {
    const char* op = "CurrentStatisticVersion";
    const auto* statistic = config_.FindStatistic(statisticName);
    if (!statistic) return UnknownStatistic(op, statisticName);
    return Guard<int>(op, [&]() -> BackendResult<int> { return RollStatistic(*statistic); });
}

}  // namespace platform
