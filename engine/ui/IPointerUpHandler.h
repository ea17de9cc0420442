#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by components that react to the pointer going up after they took its press; the event system calls them.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace engine
