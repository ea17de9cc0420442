#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by components that react to each move of a drag they take; the event system calls them.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
