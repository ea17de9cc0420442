// One game process of the two-machine test: the game set up from its command line as the executable sets it
// up, run headless at the wall clock's pace until the menu is loaded; then it posts its cups to the all-time
// board and prints what the board reads once its own value is there:
//     player ID
//     board ID:VALUE ID:VALUE ...
// Usage: volquarin-netgame --cups N [volquarin's options]; exits 1 when the menu or the board does not come.

#include <charconv>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/profile/Player.h"
#include "engine/core/Engine.h"
#include "scenes/boot/BootScene.h"
#include "services/backend/BackendHub.h"
#include "services/backend/BackendService.h"
#include "src/GameSetup.h"
#include "src/Options.h"

namespace {

/// Steps the engine one frame per 1/60 s of wall time until `done` holds or `seconds` have passed.
bool RunUntil(engine::Engine& eng, const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        eng.Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    int cups = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--cups" && i + 1 < argc) {
            const std::string v = argv[++i];
            std::from_chars(v.data(), v.data() + v.size(), cups);
        } else {
            args.push_back(a);
        }
    }
    auto parsed = vq::ParseOptions(args, nullptr, nullptr);
    if (!parsed.options || cups < 0) {
        std::cerr << "usage: volquarin-netgame --cups N --data-dir DIR [volquarin's options] " << parsed.error << "\n";
        return 2;
    }
    vq::Options opt = *parsed.options;
    opt.headless = true;

    engine::EngineOptions eo;
    eo.dataDir = opt.dataDir;
    eo.headless = true;
    eo.seed = opt.seed;
    engine::Engine eng(eo);
    vq::SetUpGame(eng, opt);
    bool menu = false;
    eng.sceneLoaded().Add([&](const std::string& name) { menu = menu || name == "Menu"; });
    eng.LoadSceneNow(vq::scenes::BootSceneName);
    if (!RunUntil(
            eng, [&] { return menu; }, 30)) {
        std::cerr << "volquarin-netgame: the menu was not reached\n";
        return 1;
    }

    auto* hub = eng.FindFirstActive<vq::BackendHub>();
    auto* backend = vq::BackendService::Instance();
    if (!hub || !hub->LocalProfile() || !backend) {
        std::cerr << "volquarin-netgame: the menu has no backend\n";
        return 1;
    }
    const std::string me = backend->BackendPlayerId();
    hub->LocalProfile()->Cups = cups;
    backend->UpdateLeaderboard();
    auto posted = [&] {
        if (!hub->LeaderBoardData) return false;
        for (const auto& e : hub->LeaderBoardData->Leaderboard)
            if (e.PlayerId == me && e.StatValue == cups) return true;
        return false;
    };
    if (!RunUntil(eng, posted, 20)) {
        std::cerr << "volquarin-netgame: the board never showed the posted cups\n";
        return 1;
    }
    std::cout << "player " << me << "\nboard";
    for (const auto& e : hub->LeaderBoardData->Leaderboard) std::cout << " " << e.PlayerId << ":" << e.StatValue;
    std::cout << std::endl;
    eng.Shutdown();
    return 0;
}
