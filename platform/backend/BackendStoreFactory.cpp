/*
 * Picks the store by the form of its location: what PostgresBackendStore recognises as a
 * connection string opens there, and all other text is taken as a SQLite path, with no error for
 * an unknown form.
 */
#include "platform/backend/BackendStoreFactory.h"

#include "platform/backend/PostgresBackendStore.h"
#include "platform/backend/SqliteBackendStore.h"

namespace platform {

std::shared_ptr<BackendStore> OpenBackendStore(const std::string& location, BackendConfig config,
                                               BackendStore::Clock clock) {
    if (PostgresBackendStore::IsConnectionString(location))
        return std::make_shared<PostgresBackendStore>(location, std::move(config), std::move(clock));
    return std::make_shared<SqliteBackendStore>(location, std::move(config), std::move(clock));
}

}  // namespace platform
