// The coin-drop machine's fixed physics step with all its bodies: the real machine (72 pegs, walls, floor,
// dividers and five slot sensors) built headless, its coin dropped and falling through the pegs. Each step is
// one 0.02 s step of the machine's 2D world with the contact moments it sends; the coin goes back to the top
// every three seconds of game time so that it is always among the pegs. Counter: the bodies in the world.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "menu/coindrop/GameController.h"
#include "scenes/menu/MenuSceneParts.h"

namespace {

void BM_CoinDropStep(benchmark::State& state) {
    engine::Engine eng{engine::EngineOptions{}};
    vq::scenes::RegisterCoinDropMachine();
    engine::GameObject* root = engine::Templates::Instantiate("CoinDropMachine");
    auto* machine = root->GetComponent<vq::DropGame::GameController>();
    root->SetActive(true);
    eng.RunFor(1.0);  // the prizes appear and the coin sweeps
    machine->DropCoin();
    engine::Transform* coin = machine->coinObject->transform();
    const engine::Vector3 top = coin->localPosition();
    int steps = 0;
    for (auto _ : state) {
        machine->world->Step(0.02f);
        if (++steps % 150 == 0) {
            coin->SetLocalPosition(top);
            machine->coinObject->GetComponent<engine::Body2D>()->SetVelocity({0, 0});
        }
    }
    state.counters["bodies"] = machine->world->bodyCount();
}
BENCHMARK(BM_CoinDropStep)->Unit(benchmark::kMicrosecond);

}  // namespace
