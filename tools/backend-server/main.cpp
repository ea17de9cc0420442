// volquarin-backend: the backend served over the network, so that games on several machines share accounts,
// leaderboards and friend matchmaking.

#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendOperations.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/BackendStoreFactory.h"
#include "tools/backend-server/BackendServer.h"
#include "tools/backend-server/ServerCommandLine.h"

namespace {

// Held while a line is written: LogLine is also handed to the server as its log callback, so calls
// from different threads must not mix their output.
std::mutex logMutex;

/// One line on standard error, after the UTC time.
void LogLine(const std::string& line) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    // gmtime_r fills the caller's own struct, unlike gmtime with its shared buffer, so the stamp
    // can be built before the lock is taken.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::lock_guard lock(logMutex);
    std::cerr << stamp << " volquarin-backend: " << line << std::endl;
}

/// A location that names a PostgreSQL database rather than a file.
bool IsDatabaseUrl(const std::string& location) {
    // rfind with position 0 can match only at the start, so a file path that contains the scheme
    // further in still counts as a file.
    return location.rfind("postgresql://", 0) == 0 || location.rfind("postgres://", 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = backend_server::ParseCommandLine(args, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!parsed.Options) {
        std::cerr << "volquarin-backend: " << parsed.Error << "\n" << backend_server::ServerUsage();
        // Exit status 2 means a bad command line, 1 a failed start or season end, 0 help or a stop
        // by signal.
        return 2;
    }
    const auto& o = *parsed.Options;
    if (o.Help) {
        std::cout << backend_server::ServerUsage();
        return 0;
    }

    // The serving threads leave the stop signals to the main thread, which waits for them below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits its creator's mask, so this must come before anything that may start
    // threads. A thread with the signals unblocked could take SIGTERM's default action and end the
    // process without Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::shared_ptr<platform::BackendStore> store;
    try {
        const std::string location = o.Database.string();
        std::error_code ec;
        if (!IsDatabaseUrl(location) && o.Database.has_parent_path())
            std::filesystem::create_directories(o.Database.parent_path(), ec);
        store = platform::OpenBackendStore(location, platform::BackendConfig::Load(o.Config));
    } catch (const std::exception& e) {
        LogLine(std::string("cannot start: ") + e.what());
        return 1;
    }
    if (const std::string notice = store->OpenNotice(); !notice.empty()) LogLine(notice);
    if (o.EndSeason) {
        // Done before the server exists, so it serves no request in the old season; a failure ends
        // the program instead of serving on.
        const auto ended = store->CloseStatisticPeriod(backend_server::kSeasonStatistic);
        if (!ended.Ok()) {
            LogLine(std::string("cannot end the season of ") + backend_server::kSeasonStatistic + ": " +
                    ended.Error().ErrorMessage);
            return 1;
        }
        LogLine(std::string("the season of ") + backend_server::kSeasonStatistic + " was ended; version " +
                std::to_string(ended.Value()) + " has begun");
    }

    backend_server::BackendServer server(std::make_shared<platform::StoreOperations>(store), o.Server, LogLine);
    try {
        server.Start();
    } catch (const std::exception& e) {
        LogLine(std::string("cannot start: ") + e.what());
        return 1;
    }
    // Reached only when Start did not throw.
    LogLine("serving " + store->Describe() + " (title " + store->Config().TitleId + ") on " +
            (server.Tls() ? "https://" : "http://") + o.Server.Host + ":" + std::to_string(server.Port()));

    int signal = 0;
    // A stop signal that came during startup has stayed pending, so this returns at once. Stop
    // then runs as ordinary code, free of a signal handler's limits.
    sigwait(&stopSignals, &signal);
    server.Stop();
    return 0;
}
