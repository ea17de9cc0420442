// One frame with 1,000 updating components and 1,000 live routines.

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void Update() override { angle += engine::Time::deltaTime(); }
    engine::Routine Loop() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
    long ticks = 0;
};

void BM_Frame(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::Engine eng;
    for (int i = 0; i < 1000; ++i) {
        auto* s = engine::GameObject::Create("spinner")->AddComponent<Spinner>();
        s->StartCoroutine(s->Loop());
    }
    eng.Step(1.0f / 60.0f);
    for (auto _ : state) eng.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);
