// The volquarin executable: options, data folder, the engine, and the first scene.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/window/DesktopFrontEnd.h"
#include "scenes/boot/BootScene.h"
#include "src/GameSetup.h"
#include "src/Options.h"

namespace {
// This is the type the language lets a signal handler write, so the handler only sets the flag and
// the run loop acts on it later.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

// Returns 2 for a bad command line, 1 when start-up or the run fails, and 0 after help or a normal
// end.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    vq::ParseResult parsed = vq::ParseOptions(args, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!parsed.options) {
        std::cerr << "volquarin: " << parsed.error << "\n" << vq::Usage();
        return 2;
    }
    // Refers into parsed, which lives until main returns.
    const vq::Options& opt = *parsed.options;
    if (opt.help) {
        std::cout << vq::Usage();
        return 0;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Without a folder to save in, the start-up could only fail later with a misleading message.
    if (auto problem = vq::DataFolderProblem(opt.dataDir)) {
        std::cerr << "volquarin: " << *problem << "\n";
        return 1;
    }
    try {
        engine::EngineOptions eo;
        eo.dataDir = opt.dataDir;
        eo.headless = opt.headless;
        eo.seed = opt.seed;
        engine::Engine eng(eo);
        vq::SetUpGame(eng, opt);
        // The window (drawing, pointer input and sound) opens before the first scene; closing it quits.
        std::unique_ptr<engine::DesktopFrontEnd> window;
        if (!opt.headless) {
            try {
                window = std::make_unique<engine::DesktopFrontEnd>(eng);
            } catch (const engine::WindowError& e) {
                std::cerr << "volquarin: " << e.what() << " (--headless runs without a window)\n";
                return 1;
            }
        }
        eng.LoadSceneNow(vq::scenes::BootSceneName);

        // Passes a signal on as an ordinary quit request, so Ctrl+C and a quit from within the
        // game end the loop the same way.
        auto stopRequested = [] {
            if (g_stop) engine::Application::Quit();
            return engine::Application::facts().quitRequested;
        };
        if (opt.headless) {
            const float dt = 1.0f / 60.0f;
            while (!stopRequested()) {
                // The time is tested before stepping, so --seconds 0 runs no step. The small slack
                // ends the run when rounding alone leaves the clock just short of the limit,
                // instead of adding one more step.
                if (opt.seconds && engine::Time::timeAsDouble() >= *opt.seconds - 1e-9) break;
                eng.Step(dt);
            }
        } else {
            // The callback's answer is unused here; it is called for its side effect of turning a
            // signal into Quit.
            window->Run(opt.seconds, [&] { stopRequested(); });
        }
        // Reached when either loop ends normally; an exception goes straight to the handler below.
        eng.Shutdown();
    } catch (const std::exception& e) {
        std::cerr << "volquarin: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
