#pragma once
// The command line of volquarin-backend.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/backend-server/BackendServer.h"

namespace backend_server {

struct CommandLine {
    /// The backend's store, a SQLite file or a PostgreSQL connection string; empty: Backend.sqlite in the data
    /// folder.
    std::filesystem::path Database;
    /// The operator's configuration (title, statistics, queues, title data).
    std::filesystem::path Config;
    ServerOptions Server;
    /// End the world tour's season as the store opens, so the next season starts at once.
    bool EndSeason = false;
    bool Help = false;
};

struct CommandLineResult {
    std::optional<CommandLine> Options;
    /// Set when Options is empty.
    std::string Error;
};

/// Reads the arguments; a missing --db names Backend.sqlite in $XDG_DATA_HOME/volquarin-backend, else in
/// ~/.local/share/volquarin-backend.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args, const char* xdgDataHome, const char* home);

std::string ServerUsage();

/// The statistic whose period --end-season ends: the world tour's monthly season.
inline constexpr const char* kSeasonStatistic = "MonthlyEvent";

}  // namespace backend_server
