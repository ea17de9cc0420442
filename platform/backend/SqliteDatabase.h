#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/SqlDatabase.h"

struct sqlite3;

namespace platform {

/// Raised when SQLite refuses an operation; carries SQLite's result code.
class SqliteError : public SqlError {
public:
    SqliteError(int code, const std::string& what, Kind kind = Kind::Other) : SqlError(kind, what), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

/// An open SQLite connection.
class SqliteDatabase final : public SqlDatabase {
public:
    enum Mode { OpenOrCreate, OpenExisting };
    /// How long a statement waits on another connection's lock.
    static constexpr std::chrono::milliseconds BusyTimeout{5000};

    explicit SqliteDatabase(const std::filesystem::path& file, Mode mode = OpenOrCreate);
    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    std::unique_ptr<SqlCursor> Prepare(std::string_view sql) override;
    void Execute(std::string_view sql) override;
    /// A write transaction takes the file's write lock at once (BEGIN IMMEDIATE), so writers never interleave.
    void Begin(SqlTransactionKind kind) override;
    void Commit() override;
    void Rollback() override;

    /// The first column of the first row of a query without parameters, if any.
    std::optional<std::string> QueryText(std::string_view sql);

    sqlite3* Handle() { return db_; }
    [[noreturn]] void Fail(int code, std::string_view what);

private:
    sqlite3* db_ = nullptr;
};

}  // namespace platform
