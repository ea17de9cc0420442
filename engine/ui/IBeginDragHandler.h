#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by components that react to the start of a drag they take; the event system calls them.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
