#pragma once
// The menu's way into the lucky wheel: the first opening loads "LuckyWheelPopup" by key under the popup parent,
// later ones show the kept popup again; each opening starts the wheel afresh (one spin for the special form,
// two for the normal one). A press while the first load is under way does nothing.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "menu/view/KeyedPopup.h"

namespace vq {

class LuckyWheelPopup;

class WheelPopupOpener : public engine::Component {
public:
    engine::Ref<engine::GameObject> PopupsParent;

    void OpenWheelPopup(bool isSpecial);
    /// The kept popup, once made.
    LuckyWheelPopup* popup() const;
    void OnDestroy() override { wheelPopup_.Release(); }

private:
    engine::Routine LoadWheelPopup(bool isSpecial);
    void Open(bool isSpecial);

    KeyedPopup wheelPopup_{"LuckyWheelPopup"};
};

}  // namespace vq
