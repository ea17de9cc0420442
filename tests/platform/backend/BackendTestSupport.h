#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "PostgresCluster.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/SqliteBackendStore.h"

namespace platform::testing {

/// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-backend-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// 2024-01-03 12:00:00 UTC, a Wednesday.
inline constexpr std::int64_t Wednesday = 1704283200;
inline constexpr std::int64_t Day = 86400;

inline const char* TestConfigJson = R"({
  "TitleId": "T1",
  "Statistics": [
    {"Name": "Total", "Aggregation": "Last", "Reset": "Never"},
    {"Name": "Weekly", "Aggregation": "Sum", "Reset": "Weekly"},
    {"Name": "Season", "Aggregation": "Sum", "Reset": "Monthly", "VersionsKept": 2}
  ],
  "Queues": [{"Name": "Pairs", "EqualAttribute": "code", "DistinctAttribute": "side", "MaxGiveUpSeconds": 3600}],
  "TitleData": {"Plain": "text", "Board": {"Rows": [1, 2]}}
})";

inline BackendConfig TestConfig() { return BackendConfig::Parse(TestConfigJson); }

/// Logs a device in on a store (creating its account) and answers the login.
inline LoginResult LoginOn(BackendStore& s, const std::string& device, const std::string& country = "US") {
    DeviceLoginRequest request;
    request.TitleId = "T1";
    request.DeviceId = device;
    request.CreateAccount = true;
    return s.LoginWithDeviceId(request, country).Value();
}

/// A SQLite store on a file of its own with a clock the test moves.
struct StoreFixture {
    TempFolder folder;
    std::int64_t now = Wednesday;
    std::shared_ptr<SqliteBackendStore> store = Open();

    std::shared_ptr<SqliteBackendStore> Open() {
        return std::make_shared<SqliteBackendStore>(folder / "backend.sqlite", TestConfig(), [this] { return now; });
    }

    LoginResult Login(BackendStore& s, const std::string& device, const std::string& country = "US") {
        return LoginOn(s, device, country);
    }
    LoginResult Login(const std::string& device, const std::string& country = "US") {
        return LoginOn(*store, device, country);
    }
};

/// The stores the store tests run against.
enum class StoreKind { Sqlite, Postgres };

inline void PrintTo(StoreKind kind, std::ostream* out) { *out << (kind == StoreKind::Sqlite ? "SQLite" : "PostgreSQL"); }

inline std::string StoreName(const ::testing::TestParamInfo<StoreKind>& info) {
    return info.param == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

/// A test run against each store: a SQLite file of its own, or a database of its own in the shared throwaway
/// PostgreSQL cluster (skipped, saying why, where the cluster cannot run). The clock is the test's.
class StoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        if (GetParam() == StoreKind::Postgres) {
            auto& cluster = PostgresCluster::Shared();
            if (!cluster.Running()) GTEST_SKIP() << cluster.Problem();
            location = cluster.NewDatabase();
        } else {
            location = (folder / "backend.sqlite").string();
        }
        store = Open();
    }

    /// Another store on this test's file or database, as another server process would open it.
    std::shared_ptr<BackendStore> Open(BackendConfig config = TestConfig()) {
        return OpenBackendStore(location, std::move(config), [this] { return now; });
    }

    LoginResult Login(BackendStore& s, const std::string& device, const std::string& country = "US") {
        return LoginOn(s, device, country);
    }
    LoginResult Login(const std::string& device, const std::string& country = "US") {
        return LoginOn(*store, device, country);
    }

    TempFolder folder;
    std::int64_t now = Wednesday;
    /// The file or the connection string of this test's store.
    std::string location;
    std::shared_ptr<BackendStore> store;
};

/// The parameters of a suite of StoreTests: INSTANTIATE_TEST_SUITE_P(Stores, Suite, EveryStore, StoreName).
inline const auto EveryStore = ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres);

}  // namespace platform::testing
