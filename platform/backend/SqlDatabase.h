#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Raised when a database refuses an operation.
class SqlError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        /// A unique constraint was violated (another writer got there first).
        Unique,
        /// The work collided with another writer's (a deadlock or a serialization failure); doing it again helps.
        Retry,
        /// A value the database cannot keep (text that is not UTF-8, a NUL character).
        Value,
        /// The connection to the database server is lost.
        Connection,
    };
    SqlError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind What() const { return kind_; }

private:
    Kind kind_;
};

/// One prepared statement of a database, with its current row. Values are always bound, never spliced into
/// the SQL text; parameters are written ?1, ?2 ... in the text.
class SqlCursor {
public:
    virtual ~SqlCursor() = default;
    /// Binds parameter `index` (1-based).
    virtual void Bind(int index, std::string_view text) = 0;
    virtual void Bind(int index, std::int64_t value) = 0;
    virtual void BindNull(int index) = 0;
    /// Advances to the next row (running the statement first); false when the statement is done.
    virtual bool Step() = 0;
    /// Makes the statement ready to run again, with no parameters bound.
    virtual void Reset() = 0;
    virtual std::int64_t Int(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
};

/// What a transaction is for.
enum class SqlTransactionKind {
    /// Reads and writes; writers exclude each other where the database needs it.
    Write,
    /// Several reads that see one state of the data.
    Read,
};

/// An open connection to a database that speaks the SQL the backend store writes.
class SqlDatabase {
public:
    virtual ~SqlDatabase() = default;
    virtual std::unique_ptr<SqlCursor> Prepare(std::string_view sql) = 0;
    /// Runs SQL without parameters (schema and settings only).
    virtual void Execute(std::string_view sql) = 0;
    virtual void Begin(SqlTransactionKind kind) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

/// A statement of a database, used as a value: `SqlStatement(db, "SELECT ... WHERE a = ?1").Bind(1, a)`.
class SqlStatement {
public:
    SqlStatement(SqlDatabase& db, std::string_view sql) : cursor_(db.Prepare(sql)) {}

    SqlStatement& Bind(int index, std::string_view text) {
        cursor_->Bind(index, text);
        return *this;
    }
    SqlStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    SqlStatement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    SqlStatement& Bind(int index, std::int64_t value) {
        cursor_->Bind(index, value);
        return *this;
    }
    SqlStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    SqlStatement& BindNull(int index) {
        cursor_->BindNull(index);
        return *this;
    }
    bool Step() { return cursor_->Step(); }
    /// Runs a statement that returns no rows.
    void Run() {
        while (Step()) {
        }
    }
    void Reset() { cursor_->Reset(); }
    std::int64_t Int(int column) const { return cursor_->Int(column); }
    std::string Text(int column) const { return cursor_->Text(column); }
    bool IsNull(int column) const { return cursor_->IsNull(column); }

private:
    std::unique_ptr<SqlCursor> cursor_;
};

/// A transaction that is rolled back when left without Commit (by an exception or an early return).
class SqlTransaction {
public:
    explicit SqlTransaction(SqlDatabase& db, SqlTransactionKind kind = SqlTransactionKind::Write) : db_(db) {
        db_.Begin(kind);
    }
    ~SqlTransaction() {
        if (done_) return;
        try {
            db_.Rollback();
        } catch (const SqlError&) {
            // The database already ended the transaction itself (or lost the connection).
        }
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void Commit() {
        db_.Commit();
        done_ = true;
    }

private:
    SqlDatabase& db_;
    bool done_ = false;
};

}  // namespace platform
