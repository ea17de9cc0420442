// The match simulator's match of every game type that plays to a result (scripted throws on both sides, seed 1,
// on the virtual clock). Counters: game seconds played per wall second, frames per wall second.

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "scenes/game/SimulatedMatch.h"

namespace {

using vq::GameType;

void BM_SimulatedMatch(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    const auto type = static_cast<GameType>(state.range(0));
    double game = 0, frames = 0;
    for (auto _ : state) {
        const vq::scenes::SimulatedMatch m = vq::scenes::PlaySimulatedMatch(type, 1);
        if (!m.finished) state.SkipWithError("the match had no result");
        game += m.gameSeconds;
        frames += static_cast<double>(m.frameMicros.size());
        benchmark::DoNotOptimize(m.scores.data());
    }
    state.counters["game_s_per_s"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_SimulatedMatch)
    ->ArgName("type")
    ->Arg(static_cast<int>(GameType::OneVsOne))
    ->Arg(static_cast<int>(GameType::Tournament))
    ->Arg(static_cast<int>(GameType::LocalGame))
    ->Arg(static_cast<int>(GameType::Blitz))
    ->Arg(static_cast<int>(GameType::OneVsOneCasual))
    ->Arg(static_cast<int>(GameType::BattleRoyale))
    ->Arg(static_cast<int>(GameType::PracticeMode))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
