/*
 * Prepares a fresh engine from the parsed options and tests that the data folder accepts files.
 * SetUpGame must run before the first scene loads, because it stores the service settings,
 * registers the scenes and adds the log handler for scene loads.
 */
#include "src/GameSetup.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/backend/BackendSettings.h"
#include "scenes/boot/BootScene.h"
#include "scenes/match/MatchScene.h"
#include "scenes/menu/MenuScene.h"
#include "services/backend/BackendService.h"
#include "services/realtime/NetworkClient.h"

namespace vq {

void SetUpGame(engine::Engine& eng, const Options& opt) {
    if (opt.offline) eng.facts().reachability = engine::NetworkReachability::NotReachable;

    platform::BackendSettings backend;
    backend.File = opt.backendFile;
    backend.Url = opt.backendUrl;
    backend.FileOption = "--backend FILE";
    backend.Offline = opt.offline;
    if (opt.endSeason) backend.EndPeriodsOnOpen = {"MonthlyEvent"};
    vq::BackendService::Configure(backend);

    vq::NetworkClientSettings realtime;
    realtime.Connection.host = opt.serverHost;
    realtime.Connection.port = opt.serverPort;
    // An unset or empty variable leaves the default token in place.
    if (const char* token = std::getenv("VQ_REALTIME_TOKEN"); token && *token) realtime.Token = token;
    vq::NetworkClient::Configure(realtime);

    eng.sceneLoaded().Add([](const std::string& name) { engine::Debug::Log("Scene loaded: " + name); });
    vq::scenes::RegisterMenuScene();
    vq::scenes::RegisterMatchScene();
    vq::scenes::RegisterBootScene();
}

// Tests by really writing, since a folder can exist and still refuse new files.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& dir) {
    auto problem = [&](const std::string& why) {
        return "the data folder " + dir.string() + " cannot be written (" + why +
               "): the game keeps the profile and the preferences there. Make the folder writable, or name "
               "another one with --data-dir DIR.";
    };
    std::error_code ec;
    // A folder that already exists is not an error here; missing parents are created as well.
    std::filesystem::create_directories(dir, ec);
    if (ec) return problem(ec.message());
    if (!std::filesystem::is_directory(dir, ec)) return problem("it is not a folder");
    const std::filesystem::path probe = dir / ".volquarin-write-test";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return problem(std::strerror(errno));
    const bool written = std::fputs("ok", f) >= 0;
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here after
    // fputs has succeeded.
    const bool closed = std::fclose(f) == 0;
    // Saved before the probe is removed, because that call may overwrite errno and the message
    // would then give the wrong reason.
    const int err = errno;
    std::filesystem::remove(probe, ec);
    if (!written || !closed) return problem(std::strerror(err));
    return std::nullopt;
}

}  // namespace vq
