#pragma once
// The share sheet stand-in: a shared text is appended as one JSON line to a file in the data folder, where
// the player and the tests find it, and told in the log; the sheet then closes with its result.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// How the sheet closed.
enum class ShareResult { Shared, NotShared };

/// The result's name as the sheet reports it ("Shared", "NotShared").
const char* ShareResultName(ShareResult result);

class ShareSheet {
public:
    /// The file name used in the data folder.
    static constexpr const char* FileName = "shared-texts.jsonl";

    explicit ShareSheet(std::filesystem::path file);

    /// The one the game uses; on first use it writes to the running engine's data folder.
    static std::shared_ptr<ShareSheet> Current();
    /// Installs the one the game uses; null drops it.
    static void SetCurrent(std::shared_ptr<ShareSheet> sheet);

    /// Shares a text; `closed` (may be empty) runs once the sheet has closed: Shared when the text was
    /// recorded, NotShared for an empty text or a failed write (logged).
    void Share(const std::string& text, const std::function<void(ShareResult)>& closed);

    /// Every text shared into the file so far, oldest first (lines that cannot be read are passed over).
    std::vector<std::string> Texts() const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;

    static inline std::shared_ptr<ShareSheet> current_;
};

}  // namespace platform
