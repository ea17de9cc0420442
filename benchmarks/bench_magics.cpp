// Headless 1v1 matches of the computer against itself with the characters' magics on both sides, the match
// screen included, on the virtual clock: how many times faster than real time they play (scene loads included)
// and what a frame costs. Seven pairings of the fourteen characters with their authored charge limits, one seed
// each. x_real_time divides game time by elapsed time; x_real_time_cpu by the processor time the run took.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FrameTimes.h"
#include "MatchSetups.h"
#include "app/records/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "match_view/magic/GameViewMagicBuilder.h"

namespace {

using vq::bench::FrameTimes;
using vq::bench::ProcessCpuSeconds;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPairings = 7;

void BM_ComputerOneVsOneWithMagics(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    for (auto _ : state) {
        FrameTimes frames;
        double game = 0, wall = 0, cpu = 0;
        for (int pairing = 0; pairing < kPairings; ++pairing) {
            vq::bench::ComputerMatch match;
            engine::EngineOptions options;
            options.seed = static_cast<std::uint32_t>(pairing + 1);
            engine::Engine eng(options);
            const auto t0 = FrameTimes::Clock::now();
            const double cpu0 = ProcessCpuSeconds();
            match.Register();
            const std::vector<vq::Character> characters = vq::DataAssets::LoadCharacters();
            match.hub.player1.ApplyCharacter(characters[static_cast<std::size_t>(2 * pairing)]);
            match.hub.player2.ApplyCharacter(characters[static_cast<std::size_t>(2 * pairing + 1)]);
            match.plugIn = [](vq::GameController& c) { vq::AddMatchMagics(c, nullptr); };
            match.Start(eng);
            while (match.results == 0 && engine::Time::unscaledTime() < 1500) frames.Time([&] { eng.Step(kFrame); });
            wall += std::chrono::duration<double>(FrameTimes::Clock::now() - t0).count();
            cpu += ProcessCpuSeconds() - cpu0;
            game += engine::Time::unscaledTime();
            eng.Shutdown();
        }
        state.counters["x_real_time"] = wall > 0 ? game / wall : 0;
        state.counters["x_real_time_cpu"] = cpu > 0 ? game / cpu : 0;
        state.counters["frame_p50_us"] = frames.Percentile(0.5);
        state.counters["frame_p99_us"] = frames.Percentile(0.99);
        state.counters["game_seconds"] = game;
    }
}

}  // namespace

BENCHMARK(BM_ComputerOneVsOneWithMagics)->Iterations(1)->Unit(benchmark::kMillisecond);
