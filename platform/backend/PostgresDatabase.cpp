/*
 * Runs the store's SQL over one libpq connection. A cursor rewrites the parameter marks, collects
 * the bound values as text and hands them to Run at its first Step; Run prepares a statement once
 * for each pairing of SQL text and parameter types, then executes it by name. Between transactions
 * a connection known to be lost is made again first; inside one the loss surfaces as an error.
 * Refused statements end in Fail, which turns the SQLSTATE into the kind of PostgresError that
 * callers act on.
 */
#include "platform/backend/PostgresDatabase.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <optional>

namespace platform {

namespace {

/// PostgreSQL's type ids of the parameters the store binds (from the server's catalog).
constexpr Oid Int8Type = 20;
constexpr Oid TextType = 25;

/// The store's SQL with ?N parameters in PostgreSQL's $N form (outside quoted literals).
std::string DollarParameters(std::string_view sql) {
    std::string out;
    out.reserve(sql.size());
    bool quoted = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        // A doubled quote inside a literal flips the flag twice, so the text after it still counts
        // as quoted.
        if (c == '\'') quoted = !quoted;
        const bool digitFollows = i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9';
        // For example, "a = ?1 AND b = '?2'" becomes "a = $1 AND b = '?2'".
        out += (c == '?' && !quoted && digitFollows) ? '$' : c;
    }
    return out;
}

// Whole codes are compared first, then classes by prefix: 40P01 (deadlock) gives Retry, 22003
// gives Value through its class 22. A missing SQLSTATE counts as Connection, because libpq
// supplies none for failures it raises itself.
SqlError::Kind KindOf(const char* state) {
    const std::string_view s = state ? state : "";
    if (s == "23505") return SqlError::Kind::Unique;
    if (s == "40001" || s == "40P01") return SqlError::Kind::Retry;
    if (s.substr(0, 2) == "22") return SqlError::Kind::Value;
    if (s.empty() || s.substr(0, 2) == "08" || s.substr(0, 3) == "57P") return SqlError::Kind::Connection;
    return SqlError::Kind::Other;
}

std::string WithoutNewline(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

/// One statement of a connection: values are kept until it runs, then the rows are read from the answer.
class PostgresCursor final : public SqlCursor {
public:
    PostgresCursor(PostgresDatabase& db, std::string_view sql) : db_(db), sql_(DollarParameters(sql)) {}
    ~PostgresCursor() override { PQclear(result_); }
    PostgresCursor(const PostgresCursor&) = delete;
    PostgresCursor& operator=(const PostgresCursor&) = delete;

    void Bind(int index, std::string_view text) override {
        // libpq sends text values up to their first NUL: such a value would arrive cut short.
        if (text.find('\0') != std::string_view::npos)
            throw PostgresError(SqlError::Kind::Value, "", "a text value holds a NUL character");
        Slot(index, TextType) = std::string(text);
    }
    void Bind(int index, std::int64_t value) override { Slot(index, Int8Type) = std::to_string(value); }
    void BindNull(int index) override { Slot(index, 0).reset(); }

    // The first call runs the statement, later ones only move to the next row. With two rows row_
    // goes from -1 to 0 and 1 (true), then 2 (false); a command without rows gives false at once.
    bool Step() override {
        if (!result_) {
            std::vector<const char*> pointers;
            // The pointers borrow from values_, which must not change until Run returns; an empty
            // optional becomes a null pointer, which libpq sends as NULL.
            for (const auto& v : values_) pointers.push_back(v ? v->c_str() : nullptr);
            result_ = db_.Run(sql_, types_, pointers);
            row_ = -1;
        }
        return ++row_ < PQntuples(result_);
    }
    // Drops the values together with the rows, so every parameter has to be bound again before the
    // next Step.
    void Reset() override {
        PQclear(result_);
        result_ = nullptr;
        values_.clear();
        types_.clear();
    }

    // Results arrive as text. A NULL column reads as an empty string and so gives 0 here; only
    // IsNull tells the two apart.
    std::int64_t Int(int column) const override { return std::strtoll(PQgetvalue(result_, row_, column), nullptr, 10); }
    std::string Text(int column) const override {
        return std::string(PQgetvalue(result_, row_, column),
                           static_cast<std::size_t>(PQgetlength(result_, row_, column)));
    }
    bool IsNull(int column) const override { return PQgetisnull(result_, row_, column) != 0; }

private:
    // Indexes count from 1. Binding ?3 first grows both lists to three entries, the gaps being
    // NULL with type 0, which leaves the type for the server to infer. Both lists keep the same
    // length, since Run takes one count from each.
    std::optional<std::string>& Slot(int index, Oid type) {
        const auto at = static_cast<std::size_t>(index - 1);
        if (values_.size() <= at) {
            values_.resize(at + 1);
            types_.resize(at + 1, 0);
        }
        types_[at] = type;
        return values_[at];
    }

    PostgresDatabase& db_;
    std::string sql_;
    std::vector<std::optional<std::string>> values_;
    std::vector<unsigned> types_;
    PGresult* result_ = nullptr;
    int row_ = -1;
};

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& connection) : connection_(connection) {
    // Read the string apart first: libpq's own messages about a malformed string quote it, password and all.
    char* problem = nullptr;
    PQconninfoOption* options = PQconninfoParse(connection_.c_str(), &problem);
    if (!options) {
        PQfreemem(problem);
        throw PostgresError(SqlError::Kind::Other, "", "the PostgreSQL connection string cannot be read");
    }
    for (auto* o = options; o->keyword; ++o)
        if (std::string_view(o->keyword) == "password" && o->val) password_ = o->val;
    PQconninfoFree(options);
    Connect();
}

PostgresDatabase::~PostgresDatabase() { PQfinish(conn_); }

void PostgresDatabase::Connect() {
    // The time-out comes first so that one given in the connection string wins.
    const char* keywords[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {"10", connection_.c_str(), nullptr};
    // The final 1 lets libpq expand dbname as a whole connection string rather than take it as a
    // database's name.
    conn_ = PQconnectdbParams(keywords, values, 1);
    if (!conn_) throw PostgresError(SqlError::Kind::Connection, "", "out of memory for a PostgreSQL connection");
    if (PQstatus(conn_) != CONNECTION_OK) {
        std::string what = WithoutNewline(PQerrorMessage(conn_));
        PQfinish(conn_);
        conn_ = nullptr;
        if (!password_.empty())
            for (auto at = what.find(password_); at != std::string::npos; at = what.find(password_))
                what.replace(at, password_.size(), "***");
        throw PostgresError(SqlError::Kind::Connection, "", "cannot connect to the PostgreSQL database: " + what);
    }
    // The schema's "already exists, skipping" notices are no news.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
}

void PostgresDatabase::EnsureOpen() {
    // PQstatus reports only what libpq has already noticed: a connection dropped while idle still
    // reads as OK until a statement fails on it.
    if (conn_ && PQstatus(conn_) == CONNECTION_OK) return;
    // Prepared statements end with the server session that holds them; a name kept here would make
    // Run execute something the new session does not know.
    prepared_.clear();
    if (conn_) {
        PQreset(conn_);
        if (PQstatus(conn_) == CONNECTION_OK) return;
        PQfinish(conn_);
        conn_ = nullptr;
    }
    Connect();
}

// Takes over the result and clears it before throwing. The state and primary message point into
// it, so they are copied or used first.
void PostgresDatabase::Fail(PGresult* result, std::string_view what) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    // The primary message only: the detail lines quote the values of the row.
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string message = WithoutNewline(primary ? primary : "");
    if (message.empty()) message = WithoutNewline(PQerrorMessage(conn_));
    const std::string code = state ? state : "";
    auto kind = KindOf(state);
    // A broken connection outranks whatever the code says, so that Begin can recognise it and
    // start over.
    if (PQstatus(conn_) != CONNECTION_OK) kind = SqlError::Kind::Connection;
    PQclear(result);
    throw PostgresError(kind, code, std::string(what) + ": " + message);
}

void PostgresDatabase::Simple(const char* sql) {
    // Unlike the prepared form, PQexec accepts several statements separated by semicolons in one
    // string.
    PGresult* result = PQexec(conn_, sql);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result, sql);
    PQclear(result);
}

PGresult* PostgresDatabase::Run(const std::string& sql, const std::vector<unsigned>& types,
                                const std::vector<const char*>& values) {
    // Inside a transaction a new session would run the remaining statements without the BEGIN and
    // the work before them, so there the call is left to fail.
    if (!inTransaction_) EnsureOpen();
    std::string key = sql;
    // The types belong to the key because one SQL text can be bound differently: text adds 25, an
    // integer 20, NULL 0, and each needs its own prepared statement. The separator keeps types 2
    // and 5 from reading as 25.
    for (unsigned type : types) {
        key += '\x1f';
        key += std::to_string(type);
    }
    auto it = prepared_.find(key);
    if (it == prepared_.end()) {
        // The map grows by one with each accepted statement and is emptied only when the session
        // is replaced, so a name in use is not given out twice: vq1, vq2 and so on.
        const std::string name = "vq" + std::to_string(prepared_.size() + 1);
        PGresult* made = PQprepare(conn_, name.c_str(), sql.c_str(), static_cast<int>(types.size()), types.data());
        if (PQresultStatus(made) != PGRES_COMMAND_OK) Fail(made, "prepare");
        PQclear(made);
        it = prepared_.emplace(key, name).first;
    }
    PGresult* result = PQexecPrepared(conn_, it->second.c_str(), static_cast<int>(values.size()), values.data(),
                                      nullptr, nullptr, 0);
    const auto status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(result, "step");
    // The caller now owns the result; the cursor frees it in Reset or its destructor.
    return result;
}

// The cursor refers back to this database and must not be stepped after it is gone.
std::unique_ptr<SqlCursor> PostgresDatabase::Prepare(std::string_view sql) {
    return std::make_unique<PostgresCursor>(*this, sql);
}

void PostgresDatabase::Execute(std::string_view sql) {
    if (!inTransaction_) EnsureOpen();
    Simple(std::string(sql).c_str());
}

void PostgresDatabase::Begin(SqlTransactionKind kind) {
    const char* begin = kind == SqlTransactionKind::Write ? "BEGIN" : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY";
    EnsureOpen();
    try {
        Simple(begin);
    } catch (const PostgresError& e) {
        // A connection found dead at the start of a transaction (the server restarted) has done nothing yet:
        // make it again and start over.
        if (e.What() != SqlError::Kind::Connection) throw;
        EnsureOpen();
        Simple(begin);
    }
    // Set only once BEGIN has succeeded, as it stops Run and Execute from reconnecting.
    inTransaction_ = true;
}

void PostgresDatabase::Commit() {
    // Cleared before sending, so that even after a failed COMMIT the next statement may reconnect.
    inTransaction_ = false;
    Simple("COMMIT");
}

void PostgresDatabase::Rollback() {
    inTransaction_ = false;
    // Nothing can be sent over a lost connection; the server discards an uncommitted transaction
    // when its session ends.
    if (PQstatus(conn_) != CONNECTION_OK)
        throw PostgresError(SqlError::Kind::Connection, "", "the PostgreSQL connection is lost");
    Simple("ROLLBACK");
}

std::string PostgresDatabase::Describe() const {
    // libpq gives null for these without a connection, and a std::string cannot be built from
    // null.
    const auto text = [](const char* s) { return std::string(s ? s : ""); };
    return "database " + text(PQdb(conn_)) + " as user " + text(PQuser(conn_)) + " on " + text(PQhost(conn_)) + ":" +
           text(PQport(conn_));
}

}  // namespace platform
