#pragma once
// The store's way into the claw machine: the first opening loads "ClawMachine" by key under the popup parent,
// starts it and hooks its close to the header's coin count; later openings show the kept machine and start it
// again. A press while the first load is still under way does nothing, so there is only ever one machine.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "menu/view/KeyedPopup.h"

namespace vq {
class HeaderFooterElements;
}

namespace vq::ClawMachine {

class ClawMachineLoader : public engine::Component {
public:
    /// Where the machine is made.
    engine::Ref<engine::GameObject> PopupsParent;
    /// Its coin counter counts up when the machine closes.
    engine::Ref<HeaderFooterElements> header;

    /// The claw-machine button.
    void LoadClawMachine();
    /// The kept machine, once made.
    engine::GameObject* machine() const { return clawMachine_.instance.get(); }
    /// Releases the machine with the scene.
    void OnDestroy() override { clawMachine_.Release(); }

private:
    engine::Routine Load();
    void Open();

    KeyedPopup clawMachine_{"ClawMachine"};
};

}  // namespace vq::ClawMachine
