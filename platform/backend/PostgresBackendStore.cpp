#include "platform/backend/PostgresBackendStore.h"

#include "platform/backend/BackendSchema.h"
#include "platform/backend/PostgresDatabase.h"

namespace platform {

PostgresBackendStore::PostgresBackendStore(const std::string& connection, BackendConfig config, Clock clock)
    : SqlBackendStore(std::move(config), std::move(clock)) {
    db_ = std::make_unique<PostgresDatabase>(connection);
    CreateSchema();
    SeedFromConfig();
}

bool PostgresBackendStore::IsConnectionString(const std::string& location) {
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

PostgresDatabase& PostgresBackendStore::Db() const { return static_cast<PostgresDatabase&>(*db_); }

std::string PostgresBackendStore::Describe() const { return "the PostgreSQL " + Db().Describe(); }

void PostgresBackendStore::CreateSchema() {
    SqlTransaction tx(*db_);
    // Two servers making the tables together would collide in the catalog: one waits for the other.
    LockKey("schema");
    // Tickets are taken in the order of a serial column of the name SQLite gives its own; equal statistic values
    // are ordered by a sequence.
    db_->Execute(BackendSchema("rowid BIGSERIAL"));
    db_->Execute("CREATE SEQUENCE IF NOT EXISTS stat_order");
    if (const auto problem = CheckSchemaVersion(*db_); !problem.empty())
        throw PostgresError(SqlError::Kind::Other, "", problem);
    tx.Commit();
}

void PostgresBackendStore::LockKey(std::string_view key) {
    SqlStatement(*db_, "SELECT pg_advisory_xact_lock(hashtextextended(?1, 0))").Bind(1, key).Run();
}

std::int64_t PostgresBackendStore::NextOrder() {
    SqlStatement next(*db_, "SELECT nextval('stat_order')");
    next.Step();
    return next.Int(0);
}

}  // namespace platform
