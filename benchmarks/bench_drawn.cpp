// Drawn frames in a window on a private Xvfb display: the menu (the whole game booted to it, as a player sees
// it) and the first minute of a 1v1 with the match screen and the computer on both sides, each with SDL's
// software renderer and with SDL's default one. A frame is the engine's frame, the drawing and the showing,
// as the window's loop runs them (the wait for the next frame left out); p50 and p99 in milliseconds.

#include <benchmark/benchmark.h>

#include "FrameTimes.h"
#include "MatchSetups.h"
#include "e2e/GameWindow.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/window/DesktopFrontEnd.h"
#include "engine/window/LeakSuppressions.h"
#include "engine/window/XvfbServer.h"

namespace {

using vq::bench::FrameTimes;
constexpr float kFrame = 1.0f / 60.0f;

void Report(benchmark::State& state, const FrameTimes& frames) {
    state.counters["p50_ms"] = frames.Percentile(0.5) / 1000.0;
    state.counters["p99_ms"] = frames.Percentile(0.99) / 1000.0;
    state.counters["frames"] = static_cast<double>(frames.count());
}

void BM_DrawnMenu(benchmark::State& state, bool software) {
    engine::Debug::SetStderrEnabled(false);
    for (auto _ : state) {
        vq::e2e::GameWindow game;
        if (!game.available()) {
            state.SkipWithError(game.why().c_str());
            return;
        }
        game.Open(true, 1, software);
        game.Boot();
        if (!game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 30)) {
            state.SkipWithError("the menu did not load");
            return;
        }
        game.RunFor(3);  // the menu's entrance tweens end
        FrameTimes frames;
        for (int i = 0; i < 600; ++i)
            frames.Time([&] {
                game.engine().Step(kFrame);
                game.front().Frame();
            });
        game.Close();
        Report(state, frames);
    }
}

void BM_DrawnMatch(benchmark::State& state, bool software) {
    engine::Debug::SetStderrEnabled(false);
    for (auto _ : state) {
        XvfbServer xvfb;
        if (!xvfb.available()) {
            state.SkipWithError(xvfb.why().c_str());
            return;
        }
        vq::bench::ComputerMatch match;  // outlives the engine, as a hub does
        engine::EngineOptions options;
        options.headless = false;
        options.seed = 1;
        engine::Engine eng(options);
        match.Register();
        engine::WindowOptions w;
        w.softwareRenderer = software;
        engine::DesktopFrontEnd front(eng, w);
        match.Start(eng);
        eng.Step(kFrame);
        FrameTimes frames;
        while (engine::Time::unscaledTime() < 60 && match.results == 0)
            frames.Time([&] {
                eng.Step(kFrame);
                front.Frame();
            });
        eng.Shutdown();
        Report(state, frames);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_DrawnMenu, software, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawnMenu, default_renderer, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawnMatch, software, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawnMatch, default_renderer, false)->Iterations(1)->Unit(benchmark::kMillisecond);
