// The engine's frame with 1,000 updating components and 1,000 live routines, against a bare loop making the
// same calls (each component's Update, each routine resumed) without the engine around them; the two are
// also timed side by side in one benchmark, whose `engine_over_bare` counter is the ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Spinner : public engine::Component {
public:
    float angle = 0;
    long ticks = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
    engine::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

/// 1,000 spinners on objects whose routines the engine runs, and 1,000 outside any object whose routines the
/// bare loop resumes.
struct Scene {
    engine::Engine eng;
    std::vector<std::unique_ptr<Spinner>> bareSpinners;
    std::vector<engine::Component*> bare;
    std::vector<engine::Routine::Handle> bareRoutines;

    Scene() {
        engine::Debug::SetStderrEnabled(false);
        for (int i = 0; i < kCount; ++i) {
            auto* s = engine::GameObject::Create("spinner")->AddComponent<Spinner>();
            s->StartCoroutine(s->Loop());
        }
        for (int i = 0; i < kCount; ++i) {
            bareSpinners.push_back(std::make_unique<Spinner>());
            bare.push_back(bareSpinners.back().get());
            bareRoutines.push_back(bareSpinners.back()->Loop().release());
        }
        eng.Step(kFrame);
    }
    ~Scene() {
        for (auto h : bareRoutines) h.destroy();
    }
    void EngineFrame() { eng.Step(kFrame); }
    void BareFrame() {
        for (engine::Component* c : bare) c->Update();
        for (auto h : bareRoutines) h.resume();
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.EngineFrame();
}

void BM_BareLoop(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.BareFrame();
}

void BM_EngineOverBareLoop(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Scene scene;
    double engineSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scene.EngineFrame();
        const auto t1 = Clock::now();
        scene.BareFrame();
        const auto t2 = Clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["bare_us"] = bareSeconds / n * 1e6;
    state.counters["engine_over_bare"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineOverBareLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);
