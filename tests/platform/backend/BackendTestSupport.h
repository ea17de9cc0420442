#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendStore.h"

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

/// A store on a file of its own with a clock the test moves.
struct StoreFixture {
    TempFolder folder;
    std::int64_t now = Wednesday;
    std::shared_ptr<BackendStore> store = Open();

    std::shared_ptr<BackendStore> Open() {
        return std::make_shared<BackendStore>(folder / "backend.sqlite", TestConfig(), [this] { return now; });
    }

    /// Logs a device in (creating its account) and answers the login.
    LoginResult Login(BackendStore& s, const std::string& device, const std::string& country = "US") {
        DeviceLoginRequest request;
        request.TitleId = "T1";
        request.DeviceId = device;
        request.CreateAccount = true;
        return s.LoginWithDeviceId(request, country).Value();
    }
    LoginResult Login(const std::string& device, const std::string& country = "US") {
        return Login(*store, device, country);
    }
};

}  // namespace platform::testing
