/*
 * Loads the claw machine on the first press and keeps it for later ones. LoadClawMachine either
 * reopens the kept instance or starts Load, and both ways end in Open, which activates the machine
 * and starts a new game.
 */
#include "menu/claw/ClawMachineLoader.h"

#include "engine/core/Debug.h"
#include "menu/claw/GameController.h"
#include "menu/frame/HeaderFooterElements.h"

namespace vq::ClawMachine {

void ClawMachineLoader::LoadClawMachine() {
    if (clawMachine_.loading) return;
    if (clawMachine_.instance) {
        engine::Debug::Log("RELOAD");
        Open();
        return;
    }
    StartCoroutine(Load());
}

engine::Routine ClawMachineLoader::Load() {
    // Set before the wait, so that a press during the load is turned away by LoadClawMachine.
    clawMachine_.loading = true;
    clawMachine_.handle =
        engine::Assets::InstantiateAsync(clawMachine_.key, PopupsParent ? PopupsParent->transform() : nullptr);
    co_await clawMachine_.handle.operation();
    clawMachine_.loading = false;
    engine::GameObject* made = clawMachine_.handle.Result();
    if (!made) {
        engine::Debug::LogError("\"" + clawMachine_.key + "\" did not load");
        // With no instance kept and loading cleared, the next press tries the load again.
        clawMachine_.Release();
        co_return;
    }
    engine::Debug::Log("INIT");
    clawMachine_.instance = made;
    // Hooked before Open, because InitMachine raises Closed at once when it rejects the slots.
    if (GameController* m = made->GetComponentInChildren<GameController>(true)) {
        engine::Ref<HeaderFooterElements> frame = header;
        auto id = m->Closed.Add([frame] {
            if (HeaderFooterElements* h = frame.get()) h->UpdateCoinsText(true);
        });
        engine::Ref<GameController> ref = m;
        clawMachine_.unsubscribe = [ref, id] {
            if (GameController* c = ref.get()) c->Closed.Remove(id);
        };
    }
    Open();
}

void ClawMachineLoader::Open() {
    engine::GameObject* made = clawMachine_.instance.get();
    if (!made) return;
    made->SetActive(true);
    if (GameController* m = made->GetComponentInChildren<GameController>(true)) m->InitMachine();
}

}  // namespace vq::ClawMachine
