#pragma once
// Names for the files written beside a saved file: temporary copies and damaged files kept aside.

#include <filesystem>
#include <string>

namespace engine {

/// A name beside `file` for its next temporary copy, unique to this process and call, so that two processes
/// saving into one folder never write into each other's copy. Renaming it onto `file` stays atomic.
std::filesystem::path TemporaryFileFor(const std::filesystem::path& file);

/// Moves `file` to the first free name of `file` + `suffix`, `file` + `suffix` + "1", "2", ..., never over a
/// file kept earlier (not even one another process keeps at the same moment), and answers that name.
/// Throws std::filesystem::filesystem_error when the file cannot be moved.
std::filesystem::path KeepAside(const std::filesystem::path& file, const std::string& suffix);

}  // namespace engine
