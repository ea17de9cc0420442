#include "platform/backend/SqliteBackendStore.h"

#include <sqlite3.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/files/SafeFile.h"
#include "platform/backend/BackendSchema.h"
#include "platform/backend/SqliteDatabase.h"

namespace platform {

namespace {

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
    std::ifstream in(file, std::ios::binary);
    std::array<char, 16> head{};
    in.read(head.data(), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got < head.size()) return "it is cut to " + std::to_string(got) + (got == 1 ? " byte" : " bytes");
    if (std::string_view(head.data(), head.size()) != DatabaseHeader) return "it does not start as a database";
    return {};
}

/// Runs `work`, trying again while another connection holds the lock SQLite needs, up to the busy timeout:
/// some statements (the change of the journal mode among them) fail at once instead of waiting.
template <class Work>
auto WithBusyRetry(Work&& work) {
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

}  // namespace

SqliteBackendStore::SqliteBackendStore(std::filesystem::path file, BackendConfig config, Clock clock)
    : SqlBackendStore(std::move(config), std::move(clock)), file_(std::move(file)) {
    OpenChecked();
    CreateSchema(Db());
    SeedFromConfig();
}

SqliteDatabase& SqliteBackendStore::Db() { return static_cast<SqliteDatabase&>(*db_); }

std::string SqliteBackendStore::Describe() const { return "the backend file " + file_.string(); }

std::string SqliteBackendStore::OpenNotice() const {
    if (setAside_.empty()) return {};
    return "The backend file " + file_.string() + " was damaged (" + damage_ + "); it was kept as " +
           setAside_.string() + " and a new one was made.";
}

std::int64_t SqliteBackendStore::NextOrder() {
    SqlStatement next(*db_, "UPDATE meta SET value = value + 1 WHERE key = 'seq' RETURNING value");
    if (!next.Step()) throw SqliteError(SQLITE_CORRUPT, "the backend file has no order counter");
    const std::int64_t value = next.Int(0);
    next.Run();
    return value;
}

void SqliteBackendStore::OpenChecked() {
    // A new file is made whole under a name of its own and then linked into place, so that every process sees
    // either no file or a finished one; anything else found at the path is damage.
    for (int attempt = 0;; ++attempt) {
        std::error_code ec;
        const auto status = std::filesystem::status(file_, ec);
        if (std::filesystem::is_directory(status))
            throw SqliteError(SQLITE_CANTOPEN, file_.string() + " is a folder, not a backend file");
        if (!std::filesystem::exists(status)) {
            CreateFile();
            continue;
        }
        std::string damage = HeaderDamage(file_);
        if (damage.empty()) {
            try {
                db_ = std::make_unique<SqliteDatabase>(file_, SqliteDatabase::OpenExisting);
                const auto check = WithBusyRetry([&] { return Db().QueryText("PRAGMA quick_check"); });
                if (check != "ok") damage = "it failed the integrity check (" + check.value_or("no answer") + ")";
            } catch (const SqliteError& e) {
                db_.reset();
                // Moved aside by another process between the look and the opening: look again.
                if (e.Code() == SQLITE_CANTOPEN && attempt < 3 && !std::filesystem::exists(file_, ec)) continue;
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
        MoveAside(std::filesystem::path(file_.string() + "-wal"), std::filesystem::path(aside.string() + "-wal"));
        MoveAside(std::filesystem::path(file_.string() + "-shm"), std::filesystem::path(aside.string() + "-shm"));
        setAside_ = aside;
        damage_ = damage;
    }
    const auto mode = WithBusyRetry([&] { return Db().QueryText("PRAGMA journal_mode=WAL"); });
    if (mode != "wal") throw SqliteError(SQLITE_ERROR, "the backend file cannot use WAL mode: " + mode.value_or(""));
    db_->Execute("PRAGMA synchronous=NORMAL");
}

void SqliteBackendStore::CreateFile() {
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
    std::filesystem::remove(fresh.string() + "-wal", ec);
    std::filesystem::remove(fresh.string() + "-shm", ec);
    // A link never replaces: when another process made the file first, its file is the one used.
    std::filesystem::create_hard_link(fresh, file_, ec);
    if (ec && ec != std::errc::file_exists && !std::filesystem::exists(file_)) {
        std::filesystem::rename(fresh, file_, ec);  // a file system without hard links
        if (ec)
            throw SqliteError(SQLITE_CANTOPEN, "cannot make the backend file " + file_.string() + ": " + ec.message());
        return;
    }
    std::filesystem::remove(fresh, ec);
}

void SqliteBackendStore::CreateSchema(SqliteDatabase& db) {
    SqlTransaction tx(db);
    // Tickets are taken in the order of SQLite's own rowid.
    db.Execute(BackendSchema(""));
    if (const auto problem = CheckSchemaVersion(db); !problem.empty()) throw SqliteError(SQLITE_MISMATCH, problem);
    tx.Commit();
}

}  // namespace platform
