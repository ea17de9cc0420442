/*
 * Runs the store's SQL on one SQLite connection through the sqlite3 C API. A cursor borrows the
 * connection and owns its prepared statement, so cursors must be gone before the database object
 * is destroyed: sqlite3_close refuses while a statement is still open. Failed calls surface as
 * SqliteError, and Fail picks out unique violations.
 */
#include "platform/backend/SqliteDatabase.h"

#include <sqlite3.h>

namespace platform {

namespace {

/// One prepared statement of a connection.
class SqliteCursor final : public SqlCursor {
public:
    SqliteCursor(SqliteDatabase& db, std::string_view sql) : db_(db) {
        // The length is passed because a string_view need not end in NUL. On failure sqlite3
        // leaves stmt_ null, so throwing from the constructor leaks nothing.
        const int rc = sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
        if (rc != SQLITE_OK) db.Fail(rc, "prepare");
    }
    ~SqliteCursor() override { sqlite3_finalize(stmt_); }
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    void Bind(int index, std::string_view text) override {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need only last for
        // this call.
        Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void Bind(int index, std::int64_t value) override { Check(sqlite3_bind_int64(stmt_, index, value)); }
    void BindNull(int index) override { Check(sqlite3_bind_null(stmt_, index)); }

    bool Step() override {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        db_.Fail(rc, "step");
    }
    void Reset() override {
        sqlite3_reset(stmt_);
        // sqlite3_reset keeps the old bindings; without this a parameter left unbound would reuse
        // its last value.
        sqlite3_clear_bindings(stmt_);
    }

    std::int64_t Int(int column) const override { return sqlite3_column_int64(stmt_, column); }
    std::string Text(int column) const override {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        // NULL reads as an empty string; only IsNull tells the two apart.
        if (!text) return {};
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
    }
    bool IsNull(int column) const override { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

private:
    void Check(int rc) {
        if (rc != SQLITE_OK) db_.Fail(rc, "bind");
    }

    SqliteDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Mode mode) {
    const int flags = SQLITE_OPEN_READWRITE | (mode == OpenOrCreate ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message, so the text is copied
        // before closing.
        std::string what = "cannot open " + file.string() + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, what);
    }
    // Results stay primary codes, so callers can compare them with SQLITE_BUSY or SQLITE_CORRUPT;
    // Fail asks for the extended code separately.
    sqlite3_extended_result_codes(db_, 0);
    sqlite3_busy_timeout(db_, static_cast<int>(BusyTimeout.count()));
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::Fail(int code, std::string_view what) {
    const int extended = sqlite3_extended_errcode(db_);
    const bool unique = extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY;
    throw SqliteError(code, std::string(what) + ": " + sqlite3_errmsg(db_),
                      unique ? SqlError::Kind::Unique : SqlError::Kind::Other);
}

std::unique_ptr<SqlCursor> SqliteDatabase::Prepare(std::string_view sql) {
    return std::make_unique<SqliteCursor>(*this, sql);
}

void SqliteDatabase::Execute(std::string_view sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string what = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        throw SqliteError(rc, what);
    }
}

void SqliteDatabase::Begin(SqlTransactionKind kind) {
    // IMMEDIATE takes the write lock at the start, so a writer waits here, up to the busy timeout,
    // rather than failing when a read turns into a write.
    Execute(kind == SqlTransactionKind::Write ? "BEGIN IMMEDIATE" : "BEGIN");
}

void SqliteDatabase::Commit() { Execute("COMMIT"); }

void SqliteDatabase::Rollback() { Execute("ROLLBACK"); }

// Gives the first column of the first row; no row and a NULL both give nullopt.
std::optional<std::string> SqliteDatabase::QueryText(std::string_view sql) {
    SqlStatement st(*this, sql);
    if (!st.Step() || st.IsNull(0)) return std::nullopt;
    return st.Text(0);
}

}  // namespace platform
