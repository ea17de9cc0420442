#pragma once

#include <memory>
#include <string>

#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendStore.h"

namespace platform {

/// Opens the store a location names: a PostgreSQL connection string ("postgresql://USER@HOST:PORT/DATABASE" or
/// "postgres://..."; the password from PGPASSWORD or the password file rather than the string itself) or else
/// the path of a SQLite file. Throws SqlError (SqliteError, PostgresError) when the store cannot be used; the
/// error never holds a password.
std::shared_ptr<BackendStore> OpenBackendStore(const std::string& location, BackendConfig config,
                                               BackendStore::Clock clock = {});

}  // namespace platform
