#pragma once
// An on/off control: a click flips isOn; the check mark graphic shows while it is on.

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return isOn_; }
    /// Sets the state; onValueChanged is raised when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    /// The check mark, enabled exactly while the toggle is on.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowMark();
    bool isOn_ = true;
    Ref<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
