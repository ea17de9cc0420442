#pragma once
// Command-line options of the volquarin executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vq {

struct Options {
    std::filesystem::path dataDir;
    bool headless = false;
    std::optional<double> seconds;
    std::optional<std::uint32_t> seed;
    bool help = false;
    /// No network: reachability reads none and every backend call fails.
    bool offline = false;
    /// The backend file; two processes given one file share accounts, leaderboards and matchmaking.
    std::filesystem::path backendFile;
    /// The backend server's address (http(s)://HOST:PORT); games given one server share its backend.
    std::string backendUrl;
    /// The backend file ends the world tour's season as it opens.
    bool endSeason = false;
    /// The friend-match relay server.
    std::string serverHost = "127.0.0.1";
    std::uint16_t serverPort = 3000;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  ///< set when options is empty
};

/// Parses argv; the data folder defaults to $XDG_DATA_HOME/volquarin, else ~/.local/share/volquarin.
ParseResult ParseOptions(const std::vector<std::string>& args, const char* xdgDataHome, const char* home);

std::string Usage();

}  // namespace vq
