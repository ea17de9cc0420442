#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/SqlDatabase.h"

struct pg_conn;
struct pg_result;

namespace platform {

/// Raised when PostgreSQL refuses an operation; carries the server's SQLSTATE code (empty when the server was
/// not reached).
class PostgresError : public SqlError {
public:
    PostgresError(Kind kind, std::string state, const std::string& what)
        : SqlError(kind, what), state_(std::move(state)) {}
    const std::string& State() const { return state_; }

private:
    std::string state_;
};

/// An open connection to a PostgreSQL database through libpq. Statements are prepared once per connection and
/// their values are sent apart from the SQL text. A lost connection is made again at the next statement outside
/// a transaction.
class PostgresDatabase final : public SqlDatabase {
public:
    /// Connects with a libpq connection string ("postgresql://USER@HOST:PORT/DATABASE"); a password missing from
    /// it comes from PGPASSWORD or the password file, as libpq reads them. Throws PostgresError, whose text never
    /// holds the password.
    explicit PostgresDatabase(const std::string& connection);
    ~PostgresDatabase() override;
    PostgresDatabase(const PostgresDatabase&) = delete;
    PostgresDatabase& operator=(const PostgresDatabase&) = delete;

    std::unique_ptr<SqlCursor> Prepare(std::string_view sql) override;
    void Execute(std::string_view sql) override;
    /// A write transaction reads committed data; the store takes the row and key locks it needs. A read
    /// transaction sees one snapshot.
    void Begin(SqlTransactionKind kind) override;
    void Commit() override;
    void Rollback() override;

    /// Which database this is, without the password: "database vq as user vq on 127.0.0.1:5432".
    std::string Describe() const;

    /// Runs a prepared form of `sql` (parameters $1, $2 ... of the given types) with text values (null for
    /// NULL); the result holds the rows. Throws PostgresError.
    pg_result* Run(const std::string& sql, const std::vector<unsigned>& types, const std::vector<const char*>& values);

private:
    void Connect();
    /// Makes the connection again when it was lost; only between transactions.
    void EnsureOpen();
    /// Runs SQL without parameters; throws unless the server accepted it.
    void Simple(const char* sql);
    [[noreturn]] void Fail(pg_result* result, std::string_view what);

    std::string connection_;
    std::string password_;
    pg_conn* conn_ = nullptr;
    bool inTransaction_ = false;
    /// Statement name by SQL text and parameter types.
    std::map<std::string, std::string> prepared_;
};

}  // namespace platform
