// The claw machine's fixed physics step with all its bodies: the real machine (bed, walls, lid, the claw's head,
// arms and inside, and the prizes one opening throws in) built headless, the prizes at rest on the bed and the
// claw pulled again and again. Each step is the claw's own step (its velocities, and going down its by-hand test
// against every other shape) and one 0.02 s step of the case's 2D world with the contact moments it sends; the
// claw's return to the top after each pull is left out of the timing. Counter: the bodies in the world.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "menu/claw/ClawController.h"
#include "menu/claw/GameController.h"
#include "scenes/menu/MenuSceneParts.h"

namespace {

void BM_ClawMachineStep(benchmark::State& state) {
    using vq::ClawMachine::ClawController;
    engine::Engine eng{engine::EngineOptions{}};
    vq::scenes::RegisterClawMachine();
    engine::GameObject* root = engine::Templates::Instantiate("ClawMachine");
    auto* machine = root->GetComponent<vq::ClawMachine::GameController>();
    root->SetActive(true);
    machine->InitMachine();
    eng.RunFor(4.0);  // the prizes fall and come to rest
    ClawController* claw = machine->clawController.get();
    claw->PullingReward();
    for (auto _ : state) {
        claw->FixedUpdate();
        machine->world->Step(0.02f);
        if (claw->phase() == ClawController::Phase::Top) {
            // Putting the claw back (once a pull, in the game behind the prize panel) is not a physics step.
            state.PauseTiming();
            claw->ClawPositionReset();
            claw->PullingReward();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = machine->world->bodyCount();
}
BENCHMARK(BM_ClawMachineStep)->Unit(benchmark::kMicrosecond);

}  // namespace
