#include "src/GameSetup.h"

#include <cstdlib>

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
    backend.Offline = opt.offline;
    vq::BackendService::Configure(backend);

    vq::NetworkClientSettings realtime;
    realtime.Connection.host = opt.serverHost;
    realtime.Connection.port = opt.serverPort;
    if (const char* token = std::getenv("VQ_REALTIME_TOKEN"); token && *token) realtime.Token = token;
    vq::NetworkClient::Configure(realtime);

    eng.sceneLoaded().Add([](const std::string& name) { engine::Debug::Log("Scene loaded: " + name); });
    vq::scenes::RegisterMenuScene();
    vq::scenes::RegisterMatchScene();
    vq::scenes::RegisterBootScene();
}

}  // namespace vq
