// Headless 1v1 matches on the virtual clock: how many times faster than real time they play (scene loads
// included) and what a frame costs. The 1v1 of scripted throws on both sides that volquarin-sim plays, and
// one with the match screen and the computer on both sides; three seeds each. x_real_time divides game time by
// elapsed time; x_real_time_cpu by the processor time the run took, which other work on the machine sways less.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FrameTimes.h"
#include "MatchSetups.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "scenes/game/SimulatedMatch.h"

namespace {

using vq::bench::FrameTimes;
using vq::bench::ProcessCpuSeconds;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMatches = 3;

/// Plays a match on a fresh seeded engine until `over` or the time limit; adds its game and wall seconds (the
/// scene loads included).
template <class Setup, class Over>
void Play(int seed, Setup&& setup, Over&& over, double limit, FrameTimes& frames, double& game, double& wall,
          double& cpu) {
    engine::EngineOptions options;
    options.seed = static_cast<std::uint32_t>(seed);
    engine::Engine eng(options);
    const auto t0 = FrameTimes::Clock::now();
    const double cpu0 = ProcessCpuSeconds();
    setup(eng);
    while (!over() && engine::Time::unscaledTime() < limit) frames.Time([&] { eng.Step(kFrame); });
    wall += std::chrono::duration<double>(FrameTimes::Clock::now() - t0).count();
    cpu += ProcessCpuSeconds() - cpu0;
    game += engine::Time::unscaledTime();
    eng.Shutdown();
}

void Report(benchmark::State& state, const FrameTimes& frames, double game, double wall, double cpu) {
    state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
    state.counters["x_real_time_cpu"] = cpu > 0 ? game / cpu : 0;
    state.counters["frame_p50_us"] = frames.Percentile(0.5);
    state.counters["frame_p99_us"] = frames.Percentile(0.99);
    state.counters["frames"] = static_cast<double>(frames.count());
}

void BM_ScriptedOneVsOne(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    for (auto _ : state) {
        FrameTimes frames;
        double game = 0, wall = 0, cpu = 0;
        for (int seed = 1; seed <= kMatches; ++seed) {
            // The match times its own elapsed time from its scene load on; the processor time taken around it
            // also holds the engine's making and freeing.
            const double cpu0 = ProcessCpuSeconds();
            const auto match = vq::scenes::PlaySimulatedMatch(vq::GameType::OneVsOne, seed);
            cpu += ProcessCpuSeconds() - cpu0;
            game += match.gameSeconds;
            wall += match.wallSeconds;
            for (double us : match.frameMicros) frames.Add(us);
        }
        Report(state, frames, game, wall, cpu);
    }
}

void BM_ComputerOneVsOneWithMatchScreen(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    for (auto _ : state) {
        FrameTimes frames;
        double game = 0, wall = 0, cpu = 0;
        for (int seed = 1; seed <= kMatches; ++seed) {
            vq::bench::ComputerMatch match;
            Play(
                seed,
                [&](engine::Engine& eng) {
                    match.Register();
                    match.Start(eng);
                },
                [&] { return match.results > 0; }, 1500, frames, game, wall, cpu);
        }
        Report(state, frames, game, wall, cpu);
    }
}

}  // namespace

BENCHMARK(BM_ScriptedOneVsOne)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputerOneVsOneWithMatchScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
