// The match simulator's match of every game type that plays to a result (scripted throws on both sides, seed 1,
// on the virtual clock), and the battle royale of each line-up size. Counters: game seconds played per wall
// second (the times real time), frames per wall second.

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "scenes/game/SimulatedMatch.h"

namespace {

using vq::GameType;

void Play(benchmark::State& state, GameType type, int players) {
    engine::Debug::SetStderrEnabled(false);
    double game = 0, frames = 0;
    for (auto _ : state) {
        const vq::scenes::SimulatedMatch m = vq::scenes::PlaySimulatedMatch(type, 1, players);
        if (!m.finished) state.SkipWithError("the match had no result");
        game += m.gameSeconds;
        frames += static_cast<double>(m.frameMicros.size());
        benchmark::DoNotOptimize(m.scores.data());
    }
    state.counters["game_s_per_s"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_SimulatedMatch(benchmark::State& state) { Play(state, static_cast<GameType>(state.range(0)), 10); }

/// A whole battle royale of 10, 20 or 40 players; the 40-player one is asked to run at 1,000 times real time.
void BM_BattleRoyale(benchmark::State& state) { Play(state, GameType::BattleRoyale, static_cast<int>(state.range(0))); }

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

BENCHMARK(BM_BattleRoyale)->ArgName("players")->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
