#pragma once
// File names that come from callers, and files written so that a crash never leaves half of one behind.

#include <filesystem>
#include <string>
#include <string_view>

namespace OrvaneGames::Data {

class SafeFiles {
public:
    /// A plain single file name: not empty, no folder separator, not "." or "..", no leading dot, no control
    /// character, at most 255 bytes. Such a name cannot leave the folder it is joined to.
    static bool IsPlainFileName(std::string_view name);
    /// Throws std::invalid_argument, naming `what`, unless the name is plain.
    static void RequirePlainFileName(std::string_view name, std::string_view what);

    /// Writes the bytes to a temporary file beside `path`, then renames it over `path`; on failure the
    /// temporary file is removed and std::runtime_error raised.
    static void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
    /// The whole file; std::runtime_error when it cannot be read.
    static std::string ReadAll(const std::filesystem::path& path);

    /// SHA-256 of the bytes as 64 lower-case hexadecimal characters.
    static std::string Sha256(std::string_view bytes);
};

}  // namespace OrvaneGames::Data
