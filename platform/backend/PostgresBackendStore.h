#pragma once

#include <string>

#include "platform/backend/SqlBackendStore.h"

namespace platform {

class PostgresDatabase;

/// The backend's state in a PostgreSQL database that several server processes share. Each store holds one
/// connection; the rules hold across stores on one database (see SqlBackendStore), with tickets of one code and
/// the schema and seeding taken in turn under transaction-scoped advisory locks.
class PostgresBackendStore final : public SqlBackendStore {
public:
    /// Connects (see PostgresDatabase for the connection string and the password), makes the tables when they
    /// are missing and seeds the configuration. Throws PostgresError when the database cannot be used.
    PostgresBackendStore(const std::string& connection, BackendConfig config, Clock clock = {});

    /// Whether `location` names a PostgreSQL database rather than a file.
    static bool IsConnectionString(const std::string& location);

    std::string Describe() const override;
    std::string OpenNotice() const override { return {}; }

protected:
    void LockKey(std::string_view key) override;
    std::int64_t NextOrder() override;

private:
    PostgresDatabase& Db() const;
    void CreateSchema();
};

}  // namespace platform
