#pragma once
// Raises events when a pointer goes down on the object, goes up after that press, or clicks it, so that
// scene wiring can bind methods to a control's press and release (a button held down). It takes no drags,
// so a list around it still scrolls.

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    Event<PointerEventData&>& pointerDown() { return down_; }
    Event<PointerEventData&>& pointerUp() { return up_; }
    Event<PointerEventData&>& pointerClick() { return click_; }

    void OnPointerDown(PointerEventData& d) override { down_.Invoke(d); }
    void OnPointerUp(PointerEventData& d) override { up_.Invoke(d); }
    void OnPointerClick(PointerEventData& d) override { click_.Invoke(d); }

private:
    Event<PointerEventData&> down_, up_, click_;
};

}  // namespace engine
