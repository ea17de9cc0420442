#pragma once
// The attribution SDK stand-in: once started, every named event and every ad revenue report is appended as one
// JSON line to a file in the data folder. Calls made before the start are dropped, as the real SDK drops them.

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class AttributionSdk {
public:
    /// The file name used in the data folder.
    static constexpr const char* FileName = "attribution-events.jsonl";

    explicit AttributionSdk(std::filesystem::path file);

    /// The one the game uses; on first use it writes to the running engine's data folder.
    static std::shared_ptr<AttributionSdk> Current();
    /// Installs the one the game uses; null drops it.
    static void SetCurrent(std::shared_ptr<AttributionSdk> sdk);

    /// Starts the SDK (a second start does nothing); false when the start line cannot be written.
    bool Start();
    bool started() const { return started_; }
    /// Records a named event; false (and logged) when not started, the name is empty or the write fails.
    bool TrackEvent(const std::string& name);
    /// Records an ad impression's revenue; false (and logged) when not started, the value is not a finite
    /// amount of at least 0, the currency is not three capital letters, or the write fails.
    bool TrackAdRevenue(const std::string& adPlatform, double revenue, const std::string& currency);

    const std::filesystem::path& file() const { return file_; }

private:
    bool Append(const std::string& line);

    std::filesystem::path file_;
    bool started_ = false;

    static inline std::shared_ptr<AttributionSdk> current_;
};

}  // namespace platform
