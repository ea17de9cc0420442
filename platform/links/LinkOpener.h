#pragma once
// The stand-in for opening an outside link in the device's browser or store: an opened link is appended as
// one JSON line to a file in the data folder, where the player and the tests find it, and told in the log.
// Only web addresses (http and https) are opened; anything else is refused and logged.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
public:
    /// The file name used in the data folder.
    static constexpr const char* FileName = "opened-links.jsonl";

    explicit LinkOpener(std::filesystem::path file);

    /// The one the game uses; on first use it writes to the running engine's data folder.
    static std::shared_ptr<LinkOpener> Current();
    /// Installs the one the game uses; null drops it.
    static void SetCurrent(std::shared_ptr<LinkOpener> opener);

    /// A web address the opener accepts: "http://" or "https://", a host, and no white space or control
    /// characters.
    static bool IsWebAddress(std::string_view url);

    /// Opens `url`; false when it is not a web address or cannot be recorded (both logged).
    bool Open(const std::string& url);

    /// Every link opened into the file so far, oldest first (lines that cannot be read are passed over).
    std::vector<std::string> Opened() const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;

    static inline std::shared_ptr<LinkOpener> current_;
};

}  // namespace platform
