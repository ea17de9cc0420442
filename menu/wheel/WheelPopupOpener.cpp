/*
 * Loads the popup once and reuses it: OpenWheelPopup either shows the kept instance or starts
 * LoadWheelPopup, and both paths end in Open, which activates the popup and gives it its spins.
 * The instance is kept only after the load has proved to contain a LuckyWheelPopup.
 */
#include "menu/wheel/WheelPopupOpener.h"

#include "engine/core/Debug.h"
#include "menu/wheel/LuckyWheelPopup.h"

namespace vq {

void WheelPopupOpener::OpenWheelPopup(bool isSpecial) {
    if (wheelPopup_.loading) return;
    if (wheelPopup_.instance) {
        Open(isSpecial);
        return;
    }
    StartCoroutine(LoadWheelPopup(isSpecial));
}

engine::Routine WheelPopupOpener::LoadWheelPopup(bool isSpecial) {
    wheelPopup_.loading = true;
    wheelPopup_.handle =
        engine::Assets::InstantiateAsync(wheelPopup_.key, PopupsParent ? PopupsParent->transform() : nullptr);
    co_await wheelPopup_.handle.operation();
    wheelPopup_.loading = false;
    engine::GameObject* made = wheelPopup_.handle.Result();
    if (!made || !made->GetComponentInChildren<LuckyWheelPopup>(true)) {
        engine::Debug::LogError("\"" + wheelPopup_.key + "\" did not load");
        // With loading already false and no instance kept, the next press tries the load again.
        wheelPopup_.Release();
        co_return;
    }
    wheelPopup_.instance = made;
    Open(isSpecial);
}

LuckyWheelPopup* WheelPopupOpener::popup() const {
    engine::GameObject* made = wheelPopup_.instance.get();
    return made ? made->GetComponentInChildren<LuckyWheelPopup>(true) : nullptr;
}

void WheelPopupOpener::Open(bool isSpecial) {
    LuckyWheelPopup* p = popup();
    if (!p) return;
    wheelPopup_.instance->SetActive(true);
    // ClosePopup hides the popup's own object, so activating the instance alone may not bring it
    // back.
    p->gameObject()->SetActive(true);
    p->InitWheel(isSpecial ? 1 : 2, isSpecial);
}

}  // namespace vq
