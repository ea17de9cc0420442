#pragma once

#include <filesystem>
#include <string>

#include "platform/backend/SqlBackendStore.h"

namespace platform {

class SqliteDatabase;

/// The backend's state in one SQLite file (WAL mode), shared by every process of one machine that opens the
/// same file. Writers take the file's lock in turn.
class SqliteBackendStore final : public SqlBackendStore {
public:
    /// Opens or creates `file`; any number of processes may do so at once. A file that is not a sound database
    /// (a file cut short included) is moved aside (see SetAsideFile) and a new one is made. The title data become
    /// the configuration's. Throws SqliteError when the file cannot be used.
    SqliteBackendStore(std::filesystem::path file, BackendConfig config, Clock clock = {});

    const std::filesystem::path& File() const { return file_; }
    /// Where a damaged file found at opening was moved; empty when there was none.
    const std::filesystem::path& SetAsideFile() const { return setAside_; }
    /// What was wrong with that file ("it is cut to 1 byte").
    const std::string& Damage() const { return damage_; }

    std::string Describe() const override;
    std::string OpenNotice() const override;

protected:
    /// The file's write lock, taken by every write transaction, already keeps writers apart.
    void LockKey(std::string_view) override {}
    std::int64_t NextOrder() override;

private:
    SqliteDatabase& Db();
    void OpenChecked();
    /// Makes a new, whole file at the store's path unless another process made one first.
    void CreateFile();
    static void CreateSchema(SqliteDatabase& db);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    std::string damage_;
};

}  // namespace platform
