#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// How a program reaches its backend: a backend server by its address, else a backend file of its own.
struct BackendSettings {
    /// The backend file; processes given the same file share accounts, leaderboards and matchmaking.
    std::filesystem::path File;
    /// The backend server's address, http://HOST:PORT or https://HOST:PORT; when set, the client calls that
    /// server and no file is opened. Games given one server share accounts, leaderboards and matchmaking.
    std::string Url;
    /// How long each step of a call to the server may take (connecting, sending, receiving).
    std::chrono::milliseconds Timeout{10000};
    /// The operator's configuration (title, statistics, queues, title data).
    std::filesystem::path ConfigFile;
    /// The title id the client sends; empty for the configuration's own.
    std::string TitleId;
    /// The country the backend sees this client's logins from.
    std::string Country = "US";
    /// How long every answer of the backend file takes to arrive (a server's answers take the network's time).
    std::chrono::milliseconds Delay{30};
    /// Every call fails, as without a network.
    bool Offline = false;
    /// Statistics whose current period the backend file closes as it opens (the operator's way to end a season
    /// or a week at once, to see what follows without waiting for the calendar).
    std::vector<std::string> EndPeriodsOnOpen;
    /// How the user names another backend file (for example a command-line option), told in the message about
    /// a file that cannot be opened; empty: not told.
    std::string FileOption;

    /// The default backend file in a data folder.
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataFolder) {
        return dataFolder / "Backend.sqlite";
    }
};

}  // namespace platform
